#pragma once

#include <optional>

#include "game/play/rules.h"
#include "game/session/game.h"

namespace talvern::grevin {

// The option menu, the club, the aim and the two meters, with Esc stepping back through them.
// Empty, with QuitRequested set, if the player quits instead.
std::optional<Swing> EnterStroke(Game& game);

}  // namespace talvern::grevin
