#pragma once

#include "game/play/rules.h"
#include "game/session/game.h"

namespace talvern::grevin {

// A gimmie ends the hole too, with one more putt counted.
enum class PuttResult { Missed, Gimmie, Holed };

// One putt, or a chip from the fringe or the sand, with the stroke and the putt counted. Once the
// hole is over, the player's stroke number is the strokes taken.
PuttResult PlayPutt(Game& game, const Swing& swing, Take take);

}  // namespace talvern::grevin
