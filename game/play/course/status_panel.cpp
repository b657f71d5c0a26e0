/*
 * Turns the current player's state into eight short texts and prints each one padded to its
 * field's width, so that a shorter value wipes out a longer one. The meter tracks are blanked
 * first, ready for the next stroke.
 */
#include "game/play/course/status_panel.h"

#include "game/play/course/views.h"
#include "game/session/layout.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

std::string PreviousText(const Game& game) {
  std::string text;
  // One entry for each stored round in which this hole has a score: 4 and 5 strokes give "4,5".
  // Zero means not played and is skipped.
  for (const auto& round : game.HoleScores) {
    const int strokes = round[CurrentPlayer(game).Hole - 1];
    if (strokes > 0) text.append(text.empty() ? "" : ",").append(IntToText(strokes));
  }
  return text.empty() ? "None" : text;
}

std::string RoundText(const Game& game) {
  if (game.PracticeRound) return "Practice";  // its field of seven shows "Practic"
  return IntToText(CurrentPlayer(game).Round) + " of " + IntToText(game.Tourney.Rounds);
}

std::string WindText(const Game& game) {
  if (game.WindSpeed == 0) return "None";
  return IntToText(game.WindSpeed) + ' ' + CurrentHole(game).Wind;
}

}  // namespace

void ShowStatusPanel(Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  ClearMeterLines(game);
  SetColor(game, PANEL_PEN);
  PrintPadded(game, 8, 2, 49, ScoreText(player.ToPar));
  PrintPadded(game, 8, 3, 49, IntToText(player.Hole));
  PrintPadded(game, 8, 4, 49, IntToText(CurrentHole(game).Par));
  PrintPadded(game, 8, 5, 49, IntToText(player.Stroke));
  PrintPadded(game, 7, 2, 72, PreviousText(game));
  PrintPadded(game, 7, 3, 72, RoundText(game));
  PrintPadded(game, 7, 4, 72, WindText(game));
  PrintPadded(game, 7, 5, 72, IntToText(DistanceToPin(game)) + (player.OnGreen ? " ft" : " yds"));
}

void ClearMeterLines(Game& game) {
  // One full track of METER_STEPS cells covers a bar of any length. Only a monochrome display gets
  // a visible, shaded track.
  const std::string track = Repeated(game.MonoDisplay ? U'░'_cp : ' ', METER_STEPS);
  for (int row : {FLIGHT_BAR_ROW, POWER_BAR_ROW}) {
    PrintAt(game, row, METER_COL, {{BLACK, BLACK}, {GREY, BLACK}}, track);
  }
}

}  // namespace talvern::grevin
