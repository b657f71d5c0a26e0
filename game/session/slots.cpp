#include "game/session/slots.h"

#include "game/session/file_waits.h"
#include "game/session/guard.h"

namespace talvern::grevin {

void LoadPlayerSlots(Game& game) {
  if (game.PracticeRound) return;
  CheckDataFiles(game);
  ReadOtherPlayers(game, SharedFile(PLAYERS_FILE, OpenMode::Read));
}

void ReadOtherPlayers(Game& game, const SharedFile& players) {
  const Roster roster = ReadRoster(players);
  game.FreeSlotFound = false;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!roster[slot] || slot == game.CurrentSlot) continue;
    game.Slots[slot] = *roster[slot];
    if (IsFreeSlot(game.Slots[slot])) game.FreeSlotFound = true;
  }
}

SlotRec SlotToStore(const Game& game) {
  SlotRec slot{CurrentPlayer(game), game.HoleScores};
  slot.Player.TimeLimit = game.SavedTimeLimit;
  slot.Player.SessionsPerDay = game.SavedSessionsPerDay;
  return slot;
}

FileResult StoreOwnSlot(const Game& game) {
  const int slot = game.CurrentSlot.value();
  SharedFile players(PLAYERS_FILE);
  const RangeLock lock(players, SlotRange(slot));
  return lock ? WriteSlot(players, slot, SlotToStore(game)) : lock.Taken();
}

void SavePlayerSlot(Game& game) {
  if (!game.CurrentSlot || game.PracticeRound) return;
  (void)WaitForFile(game, WAITING_FOR_PLAYERS, [&] {
    const FileResult stored = StoreOwnSlot(game);
    if (!stored && stored != FileStatus::Held) CheckDataFiles(game);
    return stored;
  });
}

bool StoreOnExit(const Game& game) {
  return game.PracticeRound || RetryFor(EXIT_PATIENCE, [&] { return StoreOwnSlot(game); });
}

void ReleaseSlotBeforeParting(Game& game) {
  if (!game.CurrentSlot || game.PracticeRound) return;
  CurrentPlayer(game).OnLine = Presence::OffLine;
  SavePlayerSlot(game);
  game.CurrentSlot.reset();
}

void SaveProgress(Game& game) {
  CheckDataFiles(game);
  SavePlayerSlot(game);
}

void RefreshPlayers(Game& game) {
  SaveProgress(game);
  LoadPlayerSlots(game);
}

}  // namespace talvern::grevin
