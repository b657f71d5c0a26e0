#include "game/session/slots.h"

#include "game/session/file_waits.h"
#include "game/session/guard.h"

namespace talvern::grevin {

std::vector<int> LoadPlayerSlots(Game& game) {
  if (game.PracticeRound) return {};
  CheckDataFiles(game);
  return ReadOtherPlayers(game, SharedFile(PLAYERS_FILE, OpenMode::Read));
}

std::vector<int> ReadOtherPlayers(Game& game, const SharedFile& players) {
  const Roster roster = ReadRoster(players);
  std::vector<int> locked;
  game.FreeSlotFound = false;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (slot == game.CurrentSlot) continue;
    if (roster[slot]) {
      KeepOtherPlayer(game, slot, *roster[slot]);
    } else {
      locked.push_back(slot);
    }
  }
  return locked;
}

void KeepOtherPlayer(Game& game, int slot, const PlayerRec& player) {
  game.Slots[slot] = player;
  if (IsFreeSlot(player)) game.FreeSlotFound = true;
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
