#pragma once

#include <optional>
#include <vector>

#include "game/session/game.h"

namespace talvern::grevin {

struct LeaderRec {
  FixedText<15> PlayerName;
  int Round = 0;
  int ToPar = 0;
  int Hole = 0;
};

using LeaderList = std::vector<LeaderRec>;

// The players of the current tournament as they last saved, best first. At equal scores the one
// further on leads, and after that the lower slot.
//
// With a round just played, this station's player is still on its last hole.
LeaderList BuildLeaderList(Game& game, std::optional<int> roundJustPlayed = std::nullopt);

}  // namespace talvern::grevin
