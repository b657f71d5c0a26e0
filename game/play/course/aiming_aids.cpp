/*
 * Draws two temporary pictures over the course: a view at half scale and a ring of direction
 * labels around the ball. The half-scale view waits for a key, adds the ring, waits again and then
 * has DrawView repaint everything. The ring on its own puts back only the cells under its labels.
 * Both end by showing AIM_MESSAGE again.
 */
#include "game/play/course/aiming_aids.h"

#include <algorithm>
#include <vector>

#include "game/play/course/views.h"
#include "game/session/keyboard.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

// DrawAimCompass unpacks the three fields by position, so their order and number matter there.
struct Label {
  std::string_view Text;
  Spot Offset;        // of its left end from the ball
  int RoomBelow = 0;  // rows it wants free under it
};

constexpr Label COMPASS[] = {
    {"0", {-6, 0}},      {"22", {-6, 3}},    {"45", {-3, 4}},   {"67", {-2, 11}},
    {"90", {0, 6}},      {"112", {2, 11}},   {"135", {3, 5}},   {"157", {6, 3}},
    {"180", {6, -1}, 2}, {"202", {6, -5}},   {"225", {3, -6}},  {"247", {2, -11}},
    {"270", {0, -7}},    {"292", {-2, -12}}, {"315", {-3, -6}}, {"337", {-6, -5}}};

// Shows the labels that fit the pane until a key comes, and gives them.
std::vector<Label> ShowCompass(Game& game, Spot centre) {
  std::vector<Label> shown;
  SetColor(game, BRIGHT_PEN);
  for (const Label& label : COMPASS) {
    const Spot start = centre + label.Offset;
    // A label is shown whole or not at all. For "180" the end also lies two rows lower, so it is
    // dropped when fewer than two rows are free beneath it.
    const Spot end = start + Spot{label.RoomBelow, Length(label.Text) - 1};
    if (!IsInPane(start) || !IsInPane(end)) continue;
    PrintAt(game, start.Row, start.Col, label.Text);
    shown.push_back(label);
  }
  ShowGameMessage(game, " PRESS A KEY WHEN READY TO CONTINUE. ");
  AwaitMessageKey(game);
  ClearGameMessage(game);
  return shown;
}

// Gives whether the target is among the cells shown.
bool DrawEverySecondCell(Game& game, int rowCount) {
  constexpr int FIRST_COL = 3;
  ShowGameMessage(game, "     Zoom out for a better look.     ");
  const int lastLine = Round(Real(rowCount) / 2.0f);
  bool targetShown = false;
  for (int line = 0; line < PANE_ROWS; ++line) {
    if (line > lastLine) {
      PrintAt(game, PANE_TOP + line, PANE_LEFT, UNSEEN_PEN, Blanks(PANE_COLS));
      continue;
    }
    std::string cells;
    for (int col = 0; col < PANE_COLS; ++col) {
      // Only even rows and odd columns from 3 on are seen, so a target anywhere else is missed,
      // and ZoomOutGreen then has to draw the cup itself.
      const Spot spot{2 * line, FIRST_COL + 2 * col};
      cells += CellAt(game, spot);
      targetShown = targetShown || spot == TargetSpot(game);
    }
    LocateCursor(game, PANE_TOP + line, PANE_LEFT);
    PrintMapRow(game, cells);
  }
  return targetShown;
}

Spot KeptInPane(Spot screen) {
  return {std::clamp(screen.Row, PANE_TOP, PANE_BOTTOM),
          std::clamp(screen.Col, PANE_LEFT, PANE_RIGHT)};
}

void FinishZoom(Game& game, float ballScreenRow, float ballScreenCol) {
  // The ball is rounded down to a cell, while the compass below is centred on the nearest one:
  // green column 21 gives 11.5, so 11 for the ball and 12 for the centre.
  DrawRestingBall(game, KeptInPane({Floor(ballScreenRow), Floor(ballScreenCol)}));
  ShowPrompt(game, "  PRESS A KEY TO GET THE DIRECTION.  ", 20);
  AwaitMessageKey(game);
  ClearPrompt(game);
  ShowCompass(game, KeptInPane({Round(ballScreenRow), Round(ballScreenCol)}));
  DrawView(game, Redraw::Force);
  ShowGameMessage(game, AIM_MESSAGE);
}

}  // namespace

void ZoomOutMap(Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  DrawEverySecondCell(game, CurrentHole(game).MapRowCount);
  // The half keeps the row off a tie: rows 10 and 11 give 7.25 and 7.75, both drawn on 7 but
  // rounded to 7 and 8 for the compass.
  FinishZoom(game, (player.BallMapRow + 0.5f) / 2.0f + 2.0f, player.BallMapCol / 2.0f + 1.0f);
}

void ZoomOutGreen(Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  const HoleRec& hole = CurrentHole(game);
  // Where green row 2i is drawn, on screen row i + 2.
  const auto zoomedRow = [](int row) { return Real(row) / 2.0f + 2.0f; };
  const auto zoomedCol = [](int col) { return Real(col) / 2.0f + 1.0f; };
  if (!DrawEverySecondCell(game, hole.GreenRowCount)) {
    const Spot cup = KeptInPane({Round(zoomedRow(hole.CupRow)), Round(zoomedCol(hole.CupCol))});
    PrintAt(game, cup.Row, cup.Col, ON_GRASS_PEN, "o");
  }
  FinishZoom(game, zoomedRow(player.BallGreenRow), zoomedCol(player.BallGreenCol));
}

void ZoomOut(Game& game) {
  (CurrentPlayer(game).OnGreen ? ZoomOutGreen : ZoomOutMap)(game);
}

void DrawAimCompass(Game& game) {
  const Spot ball = BallSpot(CurrentPlayer(game));
  const Spot centre = BallOnScreen(CurrentPlayer(game));
  for (const auto& [text, offset, room] : ShowCompass(game, centre)) {
    std::string covered;
    for (int i = 0; i < Length(text); ++i) {
      // View and screen match cell for cell here, so the offset that placed a label also finds the
      // ground under it.
      covered += CellAt(game, ball + offset + Spot{0, i});
    }
    LocateCursor(game, centre.Row + offset.Row, centre.Col + offset.Col);
    PrintMapRow(game, covered);
  }
  ShowGameMessage(game, AIM_MESSAGE);
}

}  // namespace talvern::grevin
