#include "maint/players/player_changes.h"

#include "maint/frame/held_files.h"
#include "maint/players/player_list.h"
#include "maint/players/players_upkeep.h"

namespace talvern::grevman {
namespace {

SlotRec DeletedSlot(const PlayerRec& player) {
  return {.Player = {.Round = 0,
                     .Hole = 0,
                     .Stroke = 0,
                     .BallMapCol = 0.0f,
                     .BallMapRow = 0.0f,
                     .BallGreenCol = player.BallGreenCol,
                     .BallGreenRow = player.BallGreenRow,
                     .Colour = player.Colour}};
}

Notice StatusReversed(const PlayerRec& player) {
  const std::string status = "The player's on-line/off-line status has been reversed.";
  if (IsOnLine(player)) {
    return {status,
            {"The player is now indicated as being on-line.",
             "If the player is actually NOT currently      ",
             "playing, the player will not be able to play ",
             "again until his or her on-line status is set ", "to off-line."}};
  }
  return {status,
          {"The player is now indicated as being off-line.",
           "If the player IS actually currently playing,  ",
           "the player will go back to on-line status     ",
           "after the player makes the next shot or quits."}};
}

}  // namespace

Outcome DeletePlayer(const Utility& utility) {
  const std::string denial = "You may not delete players.";
  if (Outcome refusal = TestPlayersWriteAccess(utility, denial)) return refusal;
  const std::optional<int> slot =
      ListPlayerPositions(utility, "Highlight the player to delete, then press the Enter key.");
  if (!slot) return NO_NOTICE;
  HeldRecord<SlotRec> held(GameFile(utility, PLAYERS_FILE), SlotRange(*slot));
  if (!held) return RecordBeingModified();
  const PlayerRec& player = held->Player;
  if (Outcome refusal = RefuseIfOnLine(player)) return refusal;
  if (player.PlayerName.IsBlank() && player.Password.IsBlank()) {
    return Refusal("The selected player has already been deleted.  Press a key to continue.",
                   "PLAYER IS ALREADY DELETED!");
  }

  ShowLinesBox(utility, {std::string("NAME: ").append(player.PlayerName.View())}, {5, 29, 8, 53},
               ColorTable::PLAYER_SUMMARY);
  if (!Confirm(utility, {"Press Y then Enter to delete this player or press the Esc key to cancel.",
                         "Deleting a player makes the position available for another player.",
                         "Delete this player (Y or N) ? :"})) {
    return NO_NOTICE;
  }
  *held = DeletedSlot(player);
  return NoticeOfFailure(held.Save(), denial);
}

Outcome TogglePlayerOnline(const Utility& utility) {
  const std::string denial = "You may not change the on-line status of players.";
  if (Outcome refusal = TestPlayersWriteAccess(utility, denial)) return refusal;
  const std::optional<int> slot = ListPlayerPositions(
      utility, "Highlight the player to change the status of, then press the Enter key.");
  if (!slot) return NO_NOTICE;
  HeldRecord<PlayerRec> player(GameFile(utility, PLAYERS_FILE), SlotRange(*slot));
  if (!player) return RecordBeingModified();
  player->OnLine = player->OnLine == Presence::OffLine ? Presence::OnLine : Presence::OffLine;
  return NoticeOfFailure(player.Save(), denial).value_or(StatusReversed(*player));
}

}  // namespace talvern::grevman
