// Reading the players' slots and saving this station's own. In a practice round the loads and saves
// do nothing.
#pragma once

#include <vector>

#include "game/session/game.h"

namespace talvern::grevin {

// Refreshes the other players in Slots, and gives the slots that are locked, which stay as they
// were last read.
std::vector<int> LoadPlayerSlots(Game& game);
// The same from a file that is open already, with no check and no wait.
std::vector<int> ReadOtherPlayers(Game& game, const SharedFile& players);
// Takes in another player's slot as just read.
void KeepOtherPlayer(Game& game, int slot, const PlayerRec& player);

// The player as the file is to hold them: with their own limits, and with their card.
SlotRec SlotToStore(const Game& game);

// One try at storing it, record and card in one write under the slot's lock.
FileResult StoreOwnSlot(const Game& game);

// Waits for as long as the slot is locked. Does nothing before the login.
void SavePlayerSlot(Game& game);

// For a session that is ending: tries for a moment, and gives whether the slot now holds the player
// as in memory. A practice round has nothing to store.
bool StoreOnExit(const Game& game);

// Before a last word that stands for a while: stores the player off-line and lets go of the slot,
// so that the exit writes nothing over a login elsewhere. A practice round's visit is still the
// exit's to record.
void ReleaseSlotBeforeParting(Game& game);

// The save that follows every change during a session: checks the data files first.
void SaveProgress(Game& game);

// Stores the card, to which a hole has just been added, in one piece with the score it belongs to.
inline void SaveHoleScore(Game& game) {
  SaveProgress(game);
}

// Saves the own slot and reads all the others, for the pages that show them.
void RefreshPlayers(Game& game);

}  // namespace talvern::grevin
