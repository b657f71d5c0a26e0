#include "maint/frame/new_limits.h"

#include "common/dos_files.h"
#include "common/players_file.h"
#include "maint/frame/held_files.h"

namespace talvern::grevman {
namespace {

// Held also for a player who is on-line, whose game would write the old limits back.
FileResult AssignLimits(const Utility& utility, int slot) {
  HeldRecord<PlayerRec> player(GameFile(utility, PLAYERS_FILE), SlotRange(slot));
  if (!player) return player.Taken();
  if (IsOnLine(*player)) return {FileStatus::Held};
  player->TimeLimit = utility.Config.TimeLimit;
  player->SessionsPerDay = utility.Config.SessionsPerDay;
  return player.Save();
}

Outcome PlayersPassedOver(int count) {
  const std::string status =
      "You may also change a player's time/session limit by editing the player.";
  if (count == 0) return NO_NOTICE;
  if (count == 1) {
    return Notice{
        status,
        {"One player was on-line.  This player will", "not have the new time/session limit.     "}};
  }
  return Notice{status,
                {"There were a total of " + IntToText(count) + " players on-line.",
                 "These players will not have the new", "time/session limit."}};
}

}  // namespace

Outcome OfferNewLimits(const Utility& utility) {
  RestoreMainScreen(utility);
  ShowStatus(utility,
             "Answer Y if you want the current players to have the new time/session limits.");
  if (!AskChoice(utility, "Should the current players have the new time/session limits? :",
                 ColorTable::QUESTION)) {
    return NO_NOTICE;
  }
  RestoreMainScreen(utility);
  ShowProgress(utility, "Please wait while the players are assigned the new time/session limits.");

  const std::string name = GameFile(utility, PLAYERS_FILE);
  if (!FileExists(name)) return NO_NOTICE;
  if (FileSize(name) != PLAYERS_FILE_BYTES) return AccessRefusal(MAY_NOT_EDIT_PLAYERS);
  const SharedFile keptOpen(name);  // so that nobody starts a new file halfway through
  if (!keptOpen.Opened()) return NoticeOfFailure(keptOpen.Opened(), MAY_NOT_EDIT_PLAYERS);
  int passedOver = 0;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    const FileResult assigned = AssignLimits(utility, slot);
    if (assigned == FileStatus::Held) {
      ++passedOver;
    } else if (!assigned) {
      return AccessRefusal(MAY_NOT_EDIT_PLAYERS);
    }
  }
  return PlayersPassedOver(passedOver);
}

}  // namespace talvern::grevman
