/*
 * Collects one stroke from the player through nested loops, each of which handles one step back.
 * The option menu runs first, then the club, the aim and the flight meter fill one Swing in turn.
 * An entry that is escaped returns false, and the loop around it decides which question comes
 * next. The power meter comes last, once everything else is settled.
 */
#include "game/play/stroke_entry.h"

#include <algorithm>

#include "game/pages/pages.h"
#include "game/play/aim.h"
#include "game/play/course/aiming_aids.h"
#include "game/play/course/status_panel.h"
#include "game/play/meters.h"
#include "game/play/replay.h"
#include "game/session/input.h"
#include "game/session/layout.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

constexpr int LABEL_COL = 41;

// A label blinks while its field is being asked for.
void DrawLabel(Game& game, int row, std::string_view label, bool asking) {
  constexpr Pen ASKING_PEN{{BLINK + WHITE, MAGENTA}, {BLINK + WHITE, BLACK}};
  PrintAt(game, row, LABEL_COL, asking ? ASKING_PEN : ENTRY_LINE_PEN, label);
}

void DrawAnswer(Game& game, int row, std::string_view label, std::string_view answer) {
  DrawLabel(game, row, label, false);
  PrintAt(game, row, ENTRY_COL, FIELD_PEN, answer);
}

char AskOption(Game& game) {
  ShowGameMessage(game, "   Enter a selection from the menu. ");
  PrintAt(game, OPTION_ROW, 65, {{BLINK + WHITE, RED}, {BLINK + WHITE, BLACK}}, " OPTION: ");
  const char option = InputChoice(game, "DHILNPQRSTXZ", 'X', OPTION_ROW, 74);
  PrintAt(game, OPTION_ROW, 65, MENU_PEN, " OPTION:");
  // A single char has no terminator, so the view is given its length.
  PrintAt(game, OPTION_ROW, 74, FIELD_PEN, {&option, 1});
  return option;
}

void ShowPage(Game& game, char option) {
  switch (option) {
    case 'D': return ShowHoleDescription(game);
    case 'H': return ShowInstructions(game);
    case 'L': return ShowLeaderBoard(game);
    case 'N': return ShowPlayerList(game);
    case 'P': return ShowPlayerStats(game);
    case 'S': return ShowScoreCards(game);
    case 'T': return ShowTourneyInfo(game, Afterwards::Return);
    // Only Z should arrive here, as RunOptionMenu handles I, Q, R and X itself. A new letter in
    // AskOption's list without a case of its own would also open this page.
    default: return ShowProductInfo(game);
  }
}

void RedrawEverything(Game& game) {
  RedrawScreen(game);
  if (CurrentPlayer(game).OnGreen) {
    DrawPuttMeter(game);
  } else {
    DrawMapView(game, Redraw::Force);
  }
  ShowStatusPanel(game);
}

void RunOptionMenu(Game& game) {
  // Set once a page has covered the course. X must then redraw the view even if it has not moved,
  // while R repaints everything and so clears the flag.
  for (bool menuPageShown = false;;) {
    switch (const char option = AskOption(game)) {
      case 'X': return DrawView(game, menuPageShown ? Redraw::Force : Redraw::IfMoved);
      // The menu has no result of its own, so EnterStroke learns of the quit from this flag.
      case 'Q': game.QuitRequested = true; return;
      case 'I':
        // With no stroke recorded yet, the choice does nothing and the menu asks again.
        if (game.Last.ReplayReady) ShowInstantReplay(game);
        break;
      case 'R':
        RedrawEverything(game);
        menuPageShown = false;
        break;
      default: ShowPage(game, option); menuPageShown = true;
    }
  }
}

Entry<int> AskClub(Game& game) {
  ShowGameMessage(game, "  Enter club selection or press Esc. ");
  const std::string_view usual = ClubNames[DefaultClub(game.ClubDistance, DistanceToPin(game))];
  for (;;) {
    DrawLabel(game, CLUB_ROW, "CLUB:", true);
    const Entry<std::string> code = InputClubCode(game, "DR3W5W2I3I4I5I6I7I8I9IPWSWHE",
                                                  "D123456789PSH", usual, CLUB_ROW, ENTRY_COL);
    // An unknown code makes find return the end, so the index is not below CLUB_COUNT. The help is
    // then shown and the question asked again.
    const auto club = std::ranges::find(ClubNames, code.Value) - ClubNames.begin();
    if (club < CLUB_COUNT) return {static_cast<int>(club), code.EscapePressed};
    ShowClubSelectionHelp(game);
  }
}

// The entries give false for Esc. On the green there is no choice of club.
bool EnterClub(Game& game, Swing& swing) {
  const PlayerRec& player = CurrentPlayer(game);
  const char lie = CellAt(game, BallSpot(player));
  // A plain putt keeps Club at 0 and ClubCode empty, and true lets the aim follow.
  if (player.OnGreen && !IsChipLie(lie)) return true;
  // A chip's club follows from the lie, without a question. PlayPutt does not read it: it serves
  // the entry line and the target marks.
  const Entry<int> club = player.OnGreen
                              ? Entry<int>{lie == GREENSIDE_SAND ? SAND_WEDGE : PITCHING_WEDGE}
                              : AskClub(game);
  swing.Club = club.Value;
  swing.ClubCode = ClubNames[club.Value];
  // Drawn after Esc as well, so that the label stops blinking before the player is taken back.
  DrawAnswer(game, CLUB_ROW, "CLUB:", swing.ClubCode);
  return !club.EscapePressed;
}

bool EnterAim(Game& game, Swing& swing) {
  ShowGameMessage(game, AIM_MESSAGE);
  DrawLabel(game, AIM_ROW, "AIM :", true);
  // The default is worked out anew from ball to target each time, so an angle typed before an Esc
  // at the meter is not offered again.
  const Entry<int> aim = InputNumber(
      game, {.Maximum = 359,
             .Default = ComputeDefaultAim(BallSpot(CurrentPlayer(game)), TargetSpot(game)),
             .Row = AIM_ROW,
             .Col = ENTRY_COL,
             .Zoom = [&] { ZoomOut(game); },
             .Help = [&] { DrawAimCompass(game); }});
  swing.AimAngle = aim.Value;
  DrawAnswer(game, AIM_ROW, "AIM :", Padded(IntToText(aim.Value), 3));
  // The marks depend on the club, which is why EnterClub must have filled the swing before this.
  if (!aim.EscapePressed) DrawTargetMarks(game, swing.Club);
  return !aim.EscapePressed;
}

// Esc at the meter goes back to the aim.
bool EnterAimAndFlight(Game& game, Swing& swing) {
  while (EnterAim(game, swing)) {
    const Entry<int> flight = RunFlightMeter(game);
    swing.FlightCount = flight.Value;
    if (!flight.EscapePressed) return true;
    // Wiped only on the way back to the aim. A flight that was accepted leaves the lines alone.
    ClearMeterLines(game);
  }
  return false;
}

// Esc at the aim goes back to the club, or past it where there is none to choose.
bool EnterClubAimAndFlight(Game& game, Swing& swing) {
  while (EnterClub(game, swing)) {
    if (EnterAimAndFlight(game, swing)) return true;
    // On the green EnterClub asks nothing, so another round would land on the aim again and Esc
    // could never reach the menu.
    if (CurrentPlayer(game).OnGreen) break;
  }
  return false;
}

}  // namespace

std::optional<Swing> EnterStroke(Game& game) {
  Swing swing;
  // An Esc that gets past the first entry comes back to the option menu, so pages and the replay
  // can be seen again before the stroke.
  do {
    RunOptionMenu(game);
    if (game.QuitRequested) return std::nullopt;
  } while (!EnterClubAimAndFlight(game, swing));
  // Outside the loop, so from here there is no way back to the earlier entries.
  swing.PowerCount = RunPowerMeter(game);
  return swing;
}

}  // namespace talvern::grevin
