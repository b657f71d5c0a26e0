/*
 * Runs the menu between the claim of a slot and the start of play. Every pass through the menu
 * first brings the display, the time limit and the Finished flag in line with the player's record,
 * then acts on the option chosen. Choosing the tournament or a practice round ends the loop. Only
 * then is the session counted and dated, so leaving by the menu uses up none of the day's
 * sessions.
 */
#include "game/session/login/options_menu.h"

#include <algorithm>
#include <vector>

#include "game/pages/pages.h"
#include "game/session/input.h"
#include "game/session/layout.h"
#include "game/session/login/practice.h"
#include "game/session/login/sign_up.h"
#include "game/session/login/window.h"
#include "game/session/output.h"
#include "game/session/slots.h"
#include "game/session/watchdog.h"

namespace talvern::grevin {
namespace {

enum class Option { Tournament, Practice, ChangeIdentity, SwitchDisplay, Exit };

struct Item {
  Option Choice;
  std::string_view Text;
};

// The items depend on the player, so their numbers shift. A remote player who has finished sees
// practice as 1, the display as 2 and the exit as 3.
std::vector<Item> ItemsFor(const Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  std::vector<Item> items;
  if (!player.Finished) items.push_back({Option::Tournament, "Play in the current tournament"});
  items.push_back({Option::Practice, "Play a practice round"});
  if (!game.Output.RemoteActive) {  // a caller's identity is the board's business
    items.push_back({Option::ChangeIdentity, "Change your password and name"});
  }
  items.push_back({Option::SwitchDisplay,
                   player.Colour ? "Switch to monochrome displays" : "Switch to color displays"});
  items.push_back({Option::Exit, "Exit Grevin"});
  return items;
}

Option AskOption(Game& game) {
  const std::vector<Item> items = ItemsFor(game);
  PrintAt(game, 9, 35, WINDOW_PEN, "Options Menu");
  std::string keys;
  for (const Item& item : items) {
    const std::string number = IntToText(Length(keys) + 1);
    PrintAt(game, 11 + Length(keys), 17, (number + ") ").append(item.Text));
    keys += number;
  }
  PrintAt(game, 16, 17, ASKING_PEN, "Enter Option (1-" + IntToText(Length(keys)) + "):");
  // The keys run from '1' in the order of the items, so the key '2' gives items[1].
  return items[InputChoice(game, keys, '1', 16, 37) - '1'].Choice;
}

void Welcome(Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  const bool hasStarted = player.Round != 1 || player.Hole != 1 || player.Stroke != 1;
  const std::string text =
      (hasStarted ? "WELCOME BACK, " : "WELCOME, ") + player.PlayerName.Trimmed() + "!";
  // Centres the text around column 19 of the message. "WELCOME, ANNA!" has 14 characters, so 19 -
  // 7 = 12 blanks go before it.
  ShowGameMessage(game, Blanks(Round(19.0f - Real(Length(text)) / 2.0f)) + text);
}

// SessionsPerDay of 0 means no limit. With a limit of 3, a player with 2 sessions today gets in
// and one with 3 does not. The count starts again when LastDate is another day, so this must run
// before LastDate is set to today.
void CheckSessionsPerDay(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  if (player.LastDate.View() != game.Today) player.SessionsToday = 0;
  if (player.SessionsPerDay == 0 || player.SessionsToday < player.SessionsPerDay) return;
  TurnAway(game, WARNING_PEN,
           {{10, 26, "Sorry, you may not play Grevin"}, {12, 30, "again until tomorrow."}});
}

void EnterMenu(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  SwitchDisplay(game, !player.Colour);
  // A caller's limit is what the board has left for them, but at least 1.
  if (game.Output.RemoteActive) player.TimeLimit = ToWord(std::max(game.BbsMinutesLeft, 1L));
  Welcome(game);
  ClearLoginWindow(game);
  CheckSessionsPerDay(game);
  SaveProgress(game);
  // The order matters: a flag from another tournament is dropped first, then a player past the
  // last round is marked as finished whatever the first test did.
  if (player.TourneyNumber != game.Tourney.TourneyNumber) player.Finished = false;
  if (IsPastLastRound(game.Tourney, player.Round)) player.Finished = true;
}

void BeginPractice(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  game.PracticeRound = true;
  // Kept before StartOver resets the record for practice, since the tournament's standing would
  // otherwise be lost.
  game.SavedToPar = player.ToPar;
  game.SavedRound = player.Round;
  game.SavedHole = player.Hole;
  StartOver(player);
  game.HoleScores = {};
}

void ChooseWhatToPlay(Game& game) {
  for (;;) {
    EnterMenu(game);
    switch (AskOption(game)) {
      case Option::Tournament: return;
      case Option::Practice: return BeginPractice(game);
      case Option::ChangeIdentity: ChangeNameAndPassword(game); break;
      // EnterMenu has made MonoDisplay the opposite of Colour, so this assignment flips Colour.
      // The next pass then redraws the screen to suit.
      case Option::SwitchDisplay: CurrentPlayer(game).Colour = game.MonoDisplay; break;
      case Option::Exit: EndSession();
    }
  }
}

}  // namespace

void RunOptionsMenu(Game& game, Visitor visitor) {
  ChooseWhatToPlay(game);
  RedrawUnderWindow(game);

  PlayerRec& player = CurrentPlayer(game);
  // A first date of blanks and one that starts with a zero byte both count as never set.
  const bool isFirstSession = visitor == Visitor::New || player.FirstDate.IsBlank() ||
                              player.FirstDate.View().front() == '\0';
  AddTo(player.Sessions);
  AddTo(player.SessionsToday);
  player.LastDate = game.Today;
  if (isFirstSession) player.FirstDate = game.Today;
  SaveProgress(game);

  if (isFirstSession) {
    ShowProductInfo(game);
    ShowInstructions(game);
  }
  if (game.PracticeRound) ChoosePracticeCourse(game);
  ShowGameMessage(game, "         ENJOY PLAYING GREVIN!       ");
}

}  // namespace talvern::grevin
