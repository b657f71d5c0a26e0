/*
 * Makes the leader board from freshly read slots, ranking by one number for each entry; the stable
 * sort keeps equal numbers in slot order.
 */
#include "game/session/leaders.h"

#include <algorithm>

#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr int WORST_LISTED_SCORE = 300;

// A stroke is worth five rounds, and a round more than 18 holes: at even par, round 2, hole 1
// gives 41 and round 1, hole 18 gives 38.
int RankKey(const LeaderRec& entry) {
  return -100 * entry.ToPar + 20 * entry.Round + entry.Hole;
}

LeaderRec EntryFor(const Game& game, int slot) {
  const PlayerRec& player = game.Slots[slot];
  LeaderRec entry{player.PlayerName, player.Round, player.ToPar, player.Hole};
  // A practice round is played in the slot itself, so the place in the tournament comes from the
  // saved values.
  if (game.PracticeRound && slot == game.CurrentSlot) {
    entry = {player.PlayerName, game.SavedRound, game.SavedToPar, game.SavedHole};
  }
  entry.ToPar = std::min(entry.ToPar, WORST_LISTED_SCORE);
  return entry;
}

}  // namespace

LeaderList BuildLeaderList(Game& game, std::optional<int> roundJustPlayed) {
  RefreshPlayers(game);
  LeaderList leaders;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    const PlayerRec& player = game.Slots[slot];
    if (IsFreeSlot(player) || player.TourneyNumber != game.CurrentTourneyNumber) continue;
    LeaderRec& entry = leaders.emplace_back(EntryFor(game, slot));
    if (roundJustPlayed && slot == game.CurrentSlot) {
      entry.Round = *roundJustPlayed;
      entry.Hole = HOLES_PER_ROUND;
    }
  }
  std::ranges::stable_sort(leaders, std::greater{}, RankKey);
  return leaders;
}

}  // namespace talvern::grevin
