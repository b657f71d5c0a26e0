/*
 * Settles the end of a tournament: it ranks the players, words the list of winners and readies
 * every slot for the next one. The order drawn by DrawTieOrder goes into FindPlaces, and the slot
 * numbers from there serve both WinnersOf and ResetPlayersForTourney. FindPlaces has to come
 * before the reset, which clears the Finished flag it selects by.
 */
#include "maint/tourney/standings.h"

#include <algorithm>
#include <numeric>

namespace talvern::grevman {
namespace {

constexpr int EMPTY_PLACE_SCORE = 9999;

bool CanBePlaced(const PlayerRec& player) {
  return player.Finished && player.ToPar < EMPTY_PLACE_SCORE &&
         !HasUnscrambledBlankPassword(player);
}

bool WinsToss(Random& random) {
  Reseed(random);
  return RandomBelow(random, 100) < 50;
}

}  // namespace

bool HasUnscrambledBlankPassword(const PlayerRec& player) {
  return player.Password.Stored().IsBlank();
}

TieOrder DrawTieOrder(Random& random) {
  TieOrder order;
  std::iota(order.begin(), order.end(), 0);
  for (int slot = 1; slot < MAX_PLAYERS; ++slot) {
    // Slot 3 starts fourth and needs three wins in a row to reach the front.
    for (int at = slot; at > 0 && WinsToss(random); --at) std::swap(order[at], order[at - 1]);
  }
  return order;
}

Places FindPlaces(const Slots& slots, const TieOrder& tieOrder) {
  Places places;
  for (int slot : tieOrder) {
    if (CanBePlaced(slots[slot].Player)) places.push_back(slot);
  }
  // Stability keeps the tie order among equals: with slots 0 and 1 at -3, slot 2 at -5 and the
  // order 1, 0, 2, the places are 2, 1, 0.
  std::ranges::stable_sort(places, {}, [&](int slot) { return slots[slot].Player.ToPar; });
  if (places.size() > PRIZE_PLACES) places.resize(PRIZE_PLACES);
  return places;
}

WinnersRec WinnersOf(const TourneyRec& ended, const Slots& slots, const Places& places) {
  WinnersRec winners{.TourneyNumber = ended.TourneyNumber};
  // Places that nobody takes keep this text.
  winners.WinnerText.fill("(nobody!)");
  for (std::size_t place = 0; place < places.size(); ++place) {
    const PlayerRec& player = slots[places[place]].Player;
    winners.WinnerText[place] = player.PlayerName.Trimmed() + " (" + ScoreText(player.ToPar) + ")";
    winners.WinnerPrize[place] = ended.Prize[place].Trimmed();
  }
  return winners;
}

void ResetPlayersForTourney(Slots& slots, const Places& places) {
  for (auto& [player, card] : slots) {
    StartOver(player);
    player.Finished = false;
    AddTo(player.TourneysPlayed);  // on purpose for every slot, played in or not
    if (HasUnscrambledBlankPassword(player)) player.Password = "";
    card = {};
  }
  for (int slot : places) AddTo(slots[slot].Player.TopFourCount);
  if (!places.empty()) AddTo(slots[places.front()].Player.TourneysWon);
}

}  // namespace talvern::grevman
