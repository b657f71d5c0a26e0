/*
 * Gives a player a slot in the players file, marked there as on line, and settles who gets it when
 * several stations try at once. A claim opens the file, locks the slot and writes it through
 * Occupy, which is also where the game takes the slot over. A lock in the way makes WaitForFile
 * start the whole step again, while an answer such as PasswordTaken ends the wait. Claims on a
 * name or password take the roster lock before a slot's lock and hold it until the write is done.
 */
#include "game/session/login/claims.h"

#include <algorithm>

#include "common/data_files.h"
#include "game/session/file_waits.h"
#include "game/session/guard.h"
#include "game/session/login/window.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr Duration LOCKED_SLOT_WAIT = 30s;

bool IsSameText(std::string_view one, std::string_view other) {
  return Upper(TrimRight(one)) == Upper(TrimRight(other));
}

bool AnyOtherPlayer(const Game& game, auto matches) {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    // Before the login CurrentSlot is empty and differs from every index, so no slot is left out.
    if (slot != game.CurrentSlot && matches(game.Slots[slot])) return true;
  }
  return false;
}

// Tries the step, each time on a freshly opened file, until no lock is in its way.
Claim RunClaim(Game& game, auto step) {
  return *WaitForFile(game, WAITING_FOR_PLAYERS, [&]() -> Result<Claim> {
    CheckDataFiles(game);
    SharedFile players(PLAYERS_FILE);
    return step(players);
  });
}

// Runs the step if nobody has the name or the password, and lets nobody take them meanwhile. The
// check goes by the file as it is now, every slot of it.
Claim RunIdentityClaim(Game& game, std::string_view name, std::string_view password, auto step) {
  for (;;) {
    const Claim outcome = RunClaim(game, [&](SharedFile& players) -> Result<Claim> {
      const RangeLock roster(players, ROSTER_RANGE);
      if (!roster) return roster.Taken();
      // A slot that could not be read might hold the same password, so the step does not run on a
      // partial list.
      if (!ReadOtherPlayers(game, players).empty()) return Claim::Unchecked;
      if (IsPasswordTaken(game, password)) return Claim::PasswordTaken;
      if (!game.Output.RemoteActive && IsNameTaken(game, name)) return Claim::NameTaken;
      return step(players);
    });
    if (outcome != Claim::Unchecked) return outcome;
    ReadAllOtherPlayers(game);  // with the roster free, as its holder waits for nothing
  }
}

// The slot must be locked. Round and hole will index the card, so a damaged value is brought in
// range.
Result<Claim> Occupy(Game& game, SharedFile& players, int slot, SlotRec contents) {
  PlayerRec& player = contents.Player;
  player.OnLine = Presence::OnLine;
  player.Round = std::clamp(player.Round, 1, MAX_ROUNDS + 1);
  player.Hole = std::clamp(player.Hole, 1, HOLES_PER_ROUND);
  player.Stroke = std::max(player.Stroke, 1);
  // The file comes first: if the write fails, the game's own state stays as it was and the claim
  // can be tried again.
  if (const FileResult written = WriteSlot(players, slot, contents); !written) return written;
  game.CurrentSlot = slot;
  game.Slots[slot] = player;
  game.HoleScores = contents.Card;
  game.SavedTimeLimit = player.TimeLimit;
  game.SavedSessionsPerDay = player.SessionsPerDay;
  return Claim::Granted;
}

}  // namespace

std::optional<int> RescanLockedSlots(
    Game& game, std::vector<int>& locked,
    const std::function<bool(int slot, const PlayerRec& player)>& isSought) {
  if (locked.empty()) return std::nullopt;
  if (game.Output.RemoteActive) {
    PrintCaptions(game, WARNING_PEN,
                  {{12, 17, "       CHECKING PREVIOUSLY LOCKED RECORDS.     "},
                   {15, 17, "     WE'LL WAIT FOR NO MORE THAN 30 SECONDS.   "}});
  } else {
    ShowNotice(game, "         ONE MOMENT PLEASE...        ");
  }
  CheckDataFiles(game);
  // Set after CheckDataFiles, whose own waits would otherwise use up the 30 seconds.
  const Instant deadline = Now() + LOCKED_SLOT_WAIT;
  std::optional<int> sought;
  const auto isSettled = [&] {
    const SharedFile players(PLAYERS_FILE, OpenMode::Read);
    std::erase_if(locked, [&](int slot) {
      const Result<PlayerRec> player = ReadPlayer(players, slot);
      // The test is not called again once a slot has matched, but slots that can be read still
      // leave the list.
      if (player && !sought && isSought(slot, *player)) sought = slot;
      return static_cast<bool>(player);
    });
    // The time is checked after a pass, so there is at least one. An empty result with slots still
    // in the list means that time ran out.
    return sought || locked.empty() || Now() > deadline;
  };
  RetryUntil(isSettled, [] {});
  return sought;
}

void ReadAllOtherPlayers(Game& game) {
  std::vector<int> locked = LoadPlayerSlots(game);
  if (locked.empty()) return;
  RescanLockedSlots(game, locked, [&](int slot, const PlayerRec& player) {
    KeepOtherPlayer(game, slot, player);
    // Answering false for each slot keeps the scan going until the list is empty or the time is
    // up.
    return false;
  });
  if (!locked.empty()) TurnAwayUnknown(game);
  ClearGameMessage(game);
}

bool HasPassword(const PlayerRec& player, std::string_view password) {
  // A free slot matches no password, whatever its record still holds.
  return !IsFreeSlot(player) && IsSameText(player.Password.View(), password);
}

bool IsPasswordTaken(const Game& game, std::string_view password) {
  return AnyOtherPlayer(game, [&](const PlayerRec& other) { return HasPassword(other, password); });
}

bool IsNameTaken(const Game& game, std::string_view name) {
  return AnyOtherPlayer(
      game, [&](const PlayerRec& other) { return IsSameText(other.PlayerName.View(), name); });
}

Claim ClaimSlot(Game& game, int slot) {
  return RunClaim(game, [&](SharedFile& players) -> Result<Claim> {
    const RangeLock lock(players, SlotRange(slot));
    if (!lock) return lock.Taken();
    const Result<SlotRec> stored = ReadSlot(players, slot);
    if (!stored) return FileResult(stored);
    // Checked under the lock, since the slot may have changed after the game last read it.
    if (!HasPassword(stored->Player, game.CallerPassword)) return Claim::NoSuchPlayer;
    if (IsOnLine(stored->Player)) return Claim::AlreadyOnLine;
    return Occupy(game, players, slot, *stored);
  });
}

Claim ClaimFreeSlot(Game& game, std::string_view name, std::string_view password, bool colour) {
  return RunIdentityClaim(game, name, password, [&](SharedFile& players) -> Result<Claim> {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (!IsFreeSlot(game.Slots[slot])) continue;
      const RangeLock lock(players, SlotRange(slot));
      if (lock.Taken() == FileStatus::Held) continue;  // the operator is adding a player there
      if (!lock) return lock.Taken();
      const Result<PlayerRec> stored = ReadPlayer(players, slot);
      if (!stored) return FileResult(stored);
      // Someone may have filled the slot just before this lock was granted, so the record read
      // under it decides.
      if (!IsFreeSlot(*stored)) continue;

      PlayerRec player = NewPlayer(*stored, name, password);
      player.FirstDate = game.Today;
      player.TimeLimit = game.Config.TimeLimit;
      player.SessionsPerDay = game.Config.SessionsPerDay;
      player.Colour = colour;
      return Occupy(game, players, slot, {player});
    }
    // Slots passed over as held count as not free here, so the claim ends rather than waits for
    // them.
    return Claim::NoFreeSlot;
  });
}

Claim ClaimIdentity(Game& game, std::string_view name, std::string_view password) {
  return RunIdentityClaim(game, name, password, [&](SharedFile& players) -> Result<Claim> {
    // Needs a claimed slot, as value() throws on an empty one. That slot is left out of the search
    // for duplicates, so the player may keep the old name or password.
    const int slot = game.CurrentSlot.value();
    const RangeLock lock(players, SlotRange(slot));
    if (!lock) return lock.Taken();
    SlotRec renamed = SlotToStore(game);
    renamed.Player.PlayerName = name;
    renamed.Player.Password = password;
    return Occupy(game, players, slot, renamed);
  });
}

}  // namespace talvern::grevin
