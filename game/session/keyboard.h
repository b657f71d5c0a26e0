// The game's one source of keys: the caller's line and the local keyboard alike.
#pragma once

#include <optional>

#include "game/session/game.h"

namespace talvern::grevin {

// Without waiting: a key of the local keyboard first, else the caller's next, in the order typed.
// Ends the session after a hang-up.
std::optional<Key> ReadKey(Game& game);

// Drops the keys typed ahead, the caller's as well as the local keyboard's. In the game it stands
// for the library's routine of the same name, which knows only the local keyboard.
void ClearKeyBuffer(Game& game);

// Sleeps until a key comes, with the watchdog running.
Key AwaitKey(Game& game);

// Until one of these keys comes, in either case, or Enter, which stands for the usual answer.
char AwaitAnswer(Game& game, std::string_view answers, char usual);

// After a message: half a minute without a key counts as Enter.
Key AwaitMessageKey(Game& game);

// Lets a last word be read: until a fresh key comes or the time is over, with no watchdog.
void AwaitPartingKey(Game& game, Duration limit);

}  // namespace talvern::grevin
