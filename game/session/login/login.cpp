/*
 * Settles which player slot the session plays on. A remote caller is looked up by the
 * CallerPassword that is already in Game, while a local player types a password or NEW. Both go
 * through one search of the roster, which keeps unreadable slots aside, so that they can be read
 * again before the password is refused for good. The slot that is found must still be claimed, and
 * the options menu runs last, told whether the visitor is new.
 */
#include "game/session/login/login.h"

#include <vector>

#include "game/session/guard.h"
#include "game/session/input.h"
#include "game/session/keyboard.h"
#include "game/session/login/claims.h"
#include "game/session/login/options_menu.h"
#include "game/session/login/sign_up.h"
#include "game/session/login/window.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

// The search for CallerPassword.
struct Search {
  std::optional<int> Slot;
  std::vector<int> Locked;  // slots that could not be read yet
};

// Stops at the first match, so Locked then holds just the unreadable slots before it. Without a
// match it holds every unreadable one, and the password may belong to any of these.
Search LookUp(Game& game) {
  CheckDataFiles(game);
  const Roster roster = ReadRoster(SharedFile(PLAYERS_FILE, OpenMode::Read));
  Search search;
  for (int slot = 0; slot < MAX_PLAYERS && !search.Slot; ++slot) {
    if (!roster[slot]) {
      search.Locked.push_back(slot);
    } else if (HasPassword(*roster[slot], game.CallerPassword)) {
      search.Slot = slot;
    }
  }
  return search;
}

// Takes each slot that reads from the search, and stops at the one with CallerPassword.
void WaitForLockedSlots(Game& game, Search& search) {
  search.Slot = RescanLockedSlots(game, search.Locked, [&](int, const PlayerRec& player) {
    return HasPassword(player, game.CallerPassword);
  });
}

// The search merely read the slot. ClaimSlot tests it again under its lock, so a slot that matched
// a moment ago can still be refused here.
void LogInTo(Game& game, int slot) {
  const Claim outcome = ClaimSlot(game, slot);
  if (outcome == Claim::AlreadyOnLine) {
    TurnAwayAtOnce(game, {{11, 27, "Player is currently on-line."}, {13, 33, "Exiting Grevin..."}});
  }
  if (outcome != Claim::Granted) TurnAwayUnknown(game);
}

std::string AskPassword(Game& game) {
  ClearLoginWindow(game);
  PrintAt(game, 9, 33, WINDOW_PEN, "Password Entry");
  PrintAt(game, 11, 22, ASKING_PEN, "Enter your password or NEW:");
  PrintCaptions(game, WINDOW_PEN,
                {{14, 19, "If you do not have a password yet you can"},
                 {15, 19, "become a Grevin player by typing NEW."}});
  std::string password;
  while (password.empty()) password = TrimRight(InputField(game, 11, 50, PasswordText::WIDTH));
  CheckDataFiles(game);
  return Upper(password);
}

Visitor IdentifyLocalPlayer(Game& game) {
  // The answer comes back in capitals, so "new" counts too. A form left with an empty password
  // leads back to this question.
  while ((game.CallerPassword = AskPassword(game)) == "NEW") {
    if (SignUpLocalPlayer(game)) return Visitor::New;
  }
  Search search = LookUp(game);
  // With every slot read there is nothing to wait for, and the password is certainly wrong.
  if (!search.Slot && search.Locked.empty()) {
    TurnAwayAtOnce(game, {{11, 33, "INVALID PASSWORD!"}, {13, 33, "EXITING GREVIN..."}});
  }
  if (!search.Slot) WaitForLockedSlots(game, search);
  if (!search.Slot) TurnAwayUnknown(game);
  LogInTo(game, *search.Slot);
  return Visitor::Returning;
}

Visitor IdentifyCaller(Game& game) {
  Search search = LookUp(game);
  if (!search.Slot) {
    // Asked even if some slots were unreadable, as one of those may be the caller's. Answering N
    // leads to the wait for them.
    PrintAt(game, 12, 17, WARNING_PEN, "  Are you a new Grevin player (Y or N) ? : Y   ");
    LocateCursor(game, 12, 60);
    if (AwaitAnswer(game, "YN", 'Y') == 'Y') {
      SignUpCaller(game);
      return Visitor::New;
    }
    WaitForLockedSlots(game, search);
  }
  if (!search.Slot) TurnAwayUnknown(game);
  LogInTo(game, *search.Slot);
  return Visitor::Returning;
}

}  // namespace

void LoginPlayer(Game& game) {
  DrawLoginWindow(game);
  const Visitor visitor =
      game.Output.RemoteActive ? IdentifyCaller(game) : IdentifyLocalPlayer(game);
  RunOptionsMenu(game, visitor);
}

}  // namespace talvern::grevin
