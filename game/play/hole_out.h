#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Scores the hole that has just been finished and moves the player to the next tee. However the
// session ends from here on, the hole is stored and counted exactly once.
void HoleOut(Game& game);

}  // namespace talvern::grevin
