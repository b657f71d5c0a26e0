#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

enum class GreenStart { Arrival, Resumed };

// Putts until the hole is over, which gives true, or the player quits. A finished hole is not saved
// here: stored with the ball in the cup, it would be played on. HoleOut must follow at once.
bool PlayGreen(Game& game, GreenStart start);

}  // namespace talvern::grevin
