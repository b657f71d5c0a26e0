#include "maint/players/player_form.h"

#include <utility>

#include "maint/frame/form_editor.h"
#include "maint/frame/held_files.h"
#include "maint/frame/new_limits.h"
#include "maint/players/player_list.h"
#include "maint/players/players_upkeep.h"

namespace talvern::grevman {
namespace {

constexpr std::array<FormFieldRec, 4> FORM_PLAYER{{
    {"PLAYER'S NAME OR HANDLE              :", 15, FieldKind::Upper,
     "Enter the name or handle of the player."},
    {"PLAYER'S PASSWORD                    :", 10, FieldKind::Secret,
     "Enter the password the player will be using."},
    {"TIME LIMIT PER SESSION (0=NO LIMIT)  :", 2, FieldKind::Numeric,
     "Enter the number of minutes player may play Grevin per session."},
    {"MAXIMUM SESSIONS PER DAY (0=NO LIMIT):", 2, FieldKind::Numeric,
     "Enter the number of times player may play Grevin per day."},
}};
enum PlayerField { NAME, PASSWORD, TIME_LIMIT, SESSIONS_PER_DAY };

constexpr char MAY_NOT_ADD_PLAYER[] = "You may not add a new player.";

// How long the checks wait for a player that another station holds before they give up.
constexpr Duration PATIENCE_FOR_OTHERS = 30s;

// One slot's edit.
struct PlayerEdit {
  HeldRecord<SlotRec>& Held;
  int Slot = 0;
  std::string_view Instruction;
  std::string Denial;
};

// The other players as the file holds them now. Held while another station holds one of them.
Result<Roster> ReadOtherPlayers(PlayerEdit& edit) {
  const Roster now = ReadRoster(edit.Held.File());
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (!now[slot] && slot != edit.Slot) return FileResult{FileStatus::Held};
  }
  return now;
}

// Gives the other stations a while to let go of the players that they hold, which the checks must
// see. The roster is not locked meanwhile, as its holder waits for nothing.
void AwaitOtherPlayers(const Utility& utility, PlayerEdit& edit) {
  bool announced = false;
  (void)RetryWhileHeld(
      [&]() -> FileResult {
        const FileResult others = ReadOtherPlayers(edit);
        if (others == FileStatus::Held && !std::exchange(announced, true)) {
          ShowProgress(utility, "One moment please...");
        }
        return others;
      },
      Now() + PATIENCE_FOR_OTHERS);
}

Outcome CheckIdentity(PlayerEdit& edit, const std::string& name, const std::string& password) {
  const std::string unacceptable =
      "The password entered is not acceptable.  Please enter a different password.";
  if (name.empty()) {
    return Refusal("The name or handle of the player is required.",
                   "Please enter the name of the player.");
  }
  const Result<Roster> now = ReadOtherPlayers(edit);
  if (!now) return RecordBeingModified();
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (slot == edit.Slot) continue;
    const PlayerRec& other = *(*now)[slot];
    if (other.PlayerName == name) {
      return Refusal("The name entered is already in use.  Please enter a different name.",
                     "Someone is already using that name!");
    }
    if (!password.empty() && other.Password == PasswordText(password)) {
      return Refusal(unacceptable, "Password is used by another player!");
    }
  }
  // At the game's login that word starts a sign-up.
  if (password == "NEW") return Refusal(unacceptable, "You can not use NEW as a password.");
  if (password.empty() && edit.Held->Player.Password.IsBlank()) {
    return Refusal("The password the player will use is required.",
                   "Please enter the password the player will use.");
  }
  return NO_NOTICE;
}

// The stored password is never shown: its field starts blank, and left so it keeps the password.
Outcome EditAndSave(const Utility& utility, PlayerEdit edit) {
  PlayerRec& player = edit.Held->Player;
  auto form = FORM_PLAYER;
  form[NAME].Value = player.PlayerName.View();
  form[TIME_LIMIT].Value = IntToText(player.TimeLimit);
  form[SESSIONS_PER_DAY].Value = IntToText(player.SessionsPerDay);

  Outcome failure;
  const auto saveIfValid = [&]() -> Outcome {
    for (FormFieldRec& field : form) field.Value = field.Value.Trimmed();
    const std::string name = form[NAME].Value.Trimmed();
    const std::string password = form[PASSWORD].Value.Trimmed();
    AwaitOtherPlayers(utility, edit);
    const RangeLock roster = TakeLock(edit.Held.File(), ROSTER_RANGE);
    if (!roster) return NoticeOfFailure(roster.Taken(), edit.Denial);
    if (Outcome refusal = CheckIdentity(edit, name, password)) return refusal;
    player.PlayerName = name;
    if (!password.empty()) player.Password = password;
    player.TimeLimit = TextToInt(form[TIME_LIMIT].Value.View());
    player.SessionsPerDay = TextToInt(form[SESSIONS_PER_DAY].Value.View());
    failure = NoticeOfFailure(edit.Held.Save(), edit.Denial);
    return NO_NOTICE;
  };
  return EditFormUntilValid(utility, form, edit.Instruction, saveIfValid) ? failure : NO_NOTICE;
}

SlotRec Newcomer(const PlayerRec& freeSlot, const ConfigRec& config) {
  PlayerRec player = NewPlayer(freeSlot, "", "");
  player.TimeLimit = config.TimeLimit;
  player.SessionsPerDay = config.SessionsPerDay;
  player.Colour = true;
  return {player};
}

}  // namespace

Outcome AddPlayer(const Utility& utility) {
  if (Outcome refusal = TestPlayersWriteAccess(utility, MAY_NOT_ADD_PLAYER)) return refusal;
  ShowProgress(utility, "Please wait while the next available player position is being obtained.");
  const Roster roster = PeekRoster(utility);
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (roster[slot] && !roster[slot]->Password.IsBlank()) continue;
    HeldRecord<SlotRec> held(GameFile(utility, PLAYERS_FILE), SlotRange(slot));
    if (!held && held.Taken() != FileStatus::Held) return AccessRefusal(MAY_NOT_ADD_PLAYER);
    if (!held || !held->Player.Password.IsBlank()) continue;
    *held = Newcomer(held->Player, utility.Config);
    RestoreMainScreen(utility);
    return EditAndSave(
        utility,
        {held, slot, "Enter the information for the new player or press the Esc key to cancel.",
         MAY_NOT_ADD_PLAYER});
  }
  return Refusal("All 99 player positions are taken.  Press a key to continue.",
                 "NO MORE PLAYERS ARE ALLOWED!");
}

Outcome EditPlayer(const Utility& utility) {
  if (Outcome refusal = TestPlayersWriteAccess(utility, MAY_NOT_EDIT_PLAYERS)) return refusal;
  const std::optional<int> slot =
      ListPlayerPositions(utility, "Highlight the player to edit, then press the Enter key.");
  if (!slot) return NO_NOTICE;
  HeldRecord<SlotRec> held(GameFile(utility, PLAYERS_FILE), SlotRange(*slot));
  if (!held) return RecordBeingModified();
  if (Outcome refusal = RefuseIfOnLine(held->Player)) return refusal;
  if (Outcome refusal = RefuseIfDeleted(held->Player)) return refusal;
  return EditAndSave(
      utility, {held, *slot, "Enter the information for the player or press the Esc key to cancel.",
                MAY_NOT_EDIT_PLAYERS});
}

}  // namespace talvern::grevman
