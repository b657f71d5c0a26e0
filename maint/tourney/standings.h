// The rules for the end of a tournament: who is placed, and what becomes of the players.
#pragma once

#include <array>
#include <vector>

#include "common/players_file.h"
#include "common/random.h"
#include "common/tourney_file.h"
#include "common/winners_file.h"

namespace talvern::grevman {

using Slots = std::array<SlotRec, MAX_PLAYERS>;
using TieOrder = std::array<int, MAX_PLAYERS>;
// The slots of the prize winners, the best first.
using Places = std::vector<int>;

// A password field that was never scrambled. Read as it is, it would make a free slot look taken.
bool HasUnscrambledBlankPassword(const PlayerRec& player);

// Not an even shuffle, on purpose: each slot passes those before it for as long as it wins a toss.
TieOrder DrawTieOrder(Random& random);

// Only those who have finished are placed. Of equal scores, the first in the tie order is better.
Places FindPlaces(const Slots& slots, const TieOrder& tieOrder);

WinnersRec WinnersOf(const TourneyRec& ended, const Slots& slots, const Places& places);

// Credits the places, and puts everybody on the first tee with an empty card.
void ResetPlayersForTourney(Slots& slots, const Places& places);

}  // namespace talvern::grevman
