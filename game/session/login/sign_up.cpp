/*
 * Turns a name and password into a claimed slot. The form serves both a new local player and one
 * who changes identity; the two differ only in the claim function that is handed to it. The form's
 * own check of the password is just an early answer, because the claim decides again and can send
 * the player back to the start. A remote caller skips the form and is asked for nothing but the
 * kind of display.
 */
#include "game/session/login/sign_up.h"

#include <functional>

#include "game/session/input.h"
#include "game/session/keyboard.h"
#include "game/session/login/claims.h"
#include "game/session/login/window.h"
#include "game/session/output.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

struct FormField {
  int Row;
  std::string_view Label;
  int Width;
};

constexpr int LABEL_COL = 18;
// Each label is 25 characters long, so from column 18 it ends at 42, and one blank separates it
// from the field.
constexpr int FIELD_COL = 44;
constexpr FormField PASSWORD{10, "Enter your new password :", 10};
constexpr FormField CONFIRMATION{12, "Enter password again    :", 10};
constexpr FormField NAME{14, "Enter your player's name:", 15};

// Shown when another player has the password. It does not say so, because at login a password
// alone picks the player.
constexpr std::string_view PASSWORD_IN_USE = "   Please enter a password difficult to guess.  ";
constexpr std::string_view NAME_IN_USE = "   That name is already in use!  Enter again.   ";

[[noreturn]] void TurnAwayForLackOfRoom(Game& game) {
  TurnAway(game, WARNING_PEN,
           {{10, 22, "Sorry, there is no player slot free."},
            {12, 23, "Please ask the operator for one."}});
}

// The lack of a slot is tested first, so it is the reason given when both apply. Any setting but
// 'N' lets new players in.
void CheckNewPlayerIsWelcome(Game& game) {
  if (!game.FreeSlotFound) TurnAwayForLackOfRoom(game);
  if (game.Config.AllowNewPlayers != 'N') return;
  TurnAway(
      game, WARNING_PEN,
      {{10, 21, "Sorry, at the present time new players"}, {12, 28, "are not allowed to play."}});
}

void BlankField(Game& game, const FormField& field) {
  PrintAt(game, field.Row, FIELD_COL, FIELD_PEN, Blanks(field.Width));
}

// The label blinks while its field is being filled in and is printed again in the window's pen
// afterwards. Answers come back in capitals without trailing blanks, so later comparisons need not
// care about letter case.
std::string Ask(Game& game, const FormField& field, decltype(InputLine) input) {
  PrintAt(game, field.Row, LABEL_COL, ASKING_PEN, field.Label);
  const std::string answer = input(game, field.Row, FIELD_COL, field.Width);
  PrintAt(game, field.Row, LABEL_COL, WINDOW_PEN, field.Label);
  return Upper(TrimRight(answer));
}

// Every reason is 48 characters long, the inner width of the window, so it fully covers the
// invitation or the reason before it.
void Reject(Game& game, std::string_view reason, std::initializer_list<FormField> fields) {
  for (const FormField& field : fields) BlankField(game, field);
  PrintAt(game, 16, 16, WARNING_PEN, reason);
}

// What is wrong with a password that was typed twice, if anything.
std::string_view ObjectionTo(Game& game, const std::string& password, const std::string& again) {
  // NEW is reserved because the login takes it as the wish to sign up. The two simple tests come
  // before the reading of the other slots, which can take long and can even end the session.
  if (password == "NEW") return "You can not use NEW as a password.  Enter again.";
  if (password != again) return "   Password confirmation failed.  Enter again.  ";
  ReadAllOtherPlayers(game);
  return IsPasswordTaken(game, password) ? PASSWORD_IN_USE : "";
}

// Empty if the player gives up.
std::string AskPassword(Game& game) {
  for (;;) {
    std::string password = Ask(game, PASSWORD, InputField);
    if (PasswordText(password).IsBlank()) return "";
    // The second entry is an argument of this call, so it is typed before any test is made. Even
    // NEW is refused only after it was entered twice.
    const std::string_view objection =
        ObjectionTo(game, password, Ask(game, CONFIRMATION, InputField));
    if (objection.empty()) return password;
    Reject(game, objection, {PASSWORD, CONFIRMATION});
  }
}

using Claimer = std::function<Claim(const std::string& name, const std::string& password)>;

// Asks for names until one is not taken, and gives the outcome of claiming it.
Claim AskName(Game& game, const std::string& password, const Claimer& claim) {
  for (;;) {
    const std::string name = Ask(game, NAME, InputLine);
    if (name.empty()) {
      Reject(game, "      Please enter the name of your player.     ", {NAME});
      continue;
    }
    const Claim outcome = claim(name, password);
    // Only a taken name is settled here, by asking for another. Every other outcome goes back to
    // RunForm with the password it concerns.
    if (outcome != Claim::NameTaken) return outcome;
    Reject(game, NAME_IN_USE, {NAME});
  }
}

// Returns true once the claim is granted and false if the password is left empty. Running out of
// slots ends the session, and any other refusal blanks all three fields and begins again with the
// password.
bool RunForm(Game& game, std::string_view invitation, const Claimer& claim) {
  ClearLoginWindow(game);
  for (const FormField& field : {PASSWORD, CONFIRMATION, NAME}) {
    PrintAt(game, field.Row, LABEL_COL, WINDOW_PEN, field.Label);
    BlankField(game, field);
  }
  PrintAt(game, 16, 22, {{LIGHT_CYAN, MAGENTA}, {WHITE, BLACK}}, invitation);
  for (;;) {
    const std::string password = AskPassword(game);
    if (password.empty()) return false;
    // A player who changes identity already has a CurrentSlot and needs no free one.
    if (!game.CurrentSlot && !game.FreeSlotFound) TurnAwayForLackOfRoom(game);
    const Claim outcome = AskName(game, password, claim);
    if (outcome == Claim::Granted) return true;
    if (outcome == Claim::NoFreeSlot) TurnAwayForLackOfRoom(game);
    // Somebody took the password while the name was being typed.
    Reject(game, PASSWORD_IN_USE, {PASSWORD, CONFIRMATION, NAME});
  }
}

}  // namespace

bool SignUpLocalPlayer(Game& game) {
  CheckNewPlayerIsWelcome(game);
  return RunForm(game, "You are invited to join in the fun!",
                 [&](const std::string& name, const std::string& password) {
                   return ClaimFreeSlot(game, name, password, !game.MonoDisplay);
                 });
}

void SignUpCaller(Game& game) {
  CheckNewPlayerIsWelcome(game);
  // The slot of such a caller would count as free.
  if (IsFreeSlot({.Password = game.CallerPassword}) || TrimBoth(game.CallerName).empty()) {
    TurnAwayUnknown(game);
  }
  PrintAt(game, 12, 17, WARNING_PEN, "   (C)olor or (M)ono displays (C or M) ? : C   ");
  LocateCursor(game, 12, 60);
  const bool colour = AwaitAnswer(game, "CM", 'C') == 'C';
  const Claim outcome = ClaimFreeSlot(game, game.CallerName, game.CallerPassword, colour);
  if (outcome == Claim::NoFreeSlot) TurnAwayForLackOfRoom(game);
  // A caller's name and password come from the board and cannot be retyped here, so a taken
  // password ends the session instead of asking again.
  if (outcome != Claim::Granted) TurnAwayUnknown(game);
}

// The result is not needed: if the player gives up, the identity stays as it was and the menu
// comes back.
void ChangeNameAndPassword(Game& game) {
  RunForm(game, "Enter your new name and password...",
          [&](const std::string& name, const std::string& password) {
            return ClaimIdentity(game, name, password);
          });
}

}  // namespace talvern::grevin
