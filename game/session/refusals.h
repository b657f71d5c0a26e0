// The reasons why the game will not start, each told in a box on the local screen.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

[[noreturn]] void RefuseWithoutShare(Game& game);
[[noreturn]] void RefuseWithoutAccess(Game& game);
[[noreturn]] void RefuseWithoutDropFile(Game& game);
[[noreturn]] void RefuseWithoutPort(Game& game);
[[noreturn]] void RefuseWithoutTerminal(Game& game);

}  // namespace talvern::grevin
