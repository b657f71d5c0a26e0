#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Scores the hole that has just been finished and moves the player to the next tee. However the
// session ends from here on, the hole is counted once if it could be stored, and else not at all.
void HoleOut(Game& game);

}  // namespace talvern::grevin
