/*
 * Keeps a pane-sized window over one of two grids, the map or the finer green, and converts
 * between grid cells and screen cells. The player's OnGreen flag decides which position, target
 * and column width apply. A draw works out the window's corner from the ball alone and compares it
 * with the corner kept in the game, so that the rows are sent again only when it changes or the
 * caller forces it.
 */
#include "game/play/course/views.h"

#include <algorithm>
#include <cstdlib>

#include "game/session/output.h"

namespace talvern::grevin {
namespace {

// The ball is never shown lower than the last row, nor right of this column until the edge is in
// view.
constexpr int BALL_VIEW_COL = 21;

Spot GreenSpot(const PlayerRec& player) {
  return {player.BallGreenRow, player.BallGreenCol};
}

// Rows count from 0 and columns from 1, hence the added 1. A ball in column 50 puts the left edge
// at 50 - 21 + 1 = 30, so it shows in the pane's 21st column; in column 10 the edge stays at 1.
// Close to the right border the window stops and the ball moves across it instead.
Spot WindowCorner(Spot ball) {
  const int top = std::max(ball.Row - (PANE_ROWS - 1), 0);
  if (ball.Col + PANE_COLS / 2 > MAP_ROW_CHARS) return {top, MAP_ROW_CHARS - PANE_COLS + 1};
  return {top, std::max(ball.Col - BALL_VIEW_COL, 0) + 1};
}

// Only the right side is clamped. A ball above row 0 or left of column 1 gets a screen cell
// outside the pane, which IsInPane then rejects.
Spot OnScreen(Spot ball) {
  const Spot corner = WindowCorner(ball);
  return {ball.Row - corner.Row + PANE_TOP,
          std::min(ball.Col - corner.Col + PANE_LEFT, PANE_RIGHT)};
}

void DrawWindow(Game& game, const auto& grid, Spot ball, Redraw redraw) {
  const Spot corner = WindowCorner(ball);
  const bool moved = corner != Spot{game.ViewTop, game.ViewLeft};
  // HoldViewRows suppresses the rows for a single draw, and Force overrides it. The new corner is
  // recorded even when no rows are sent, so a later draw compares against this one.
  if (redraw == Redraw::Force || (moved && !game.HoldViewRows)) {
    // From the bottom up: a caller sees the hole unroll from the ball.
    for (int row = PANE_ROWS - 1; row >= 0; --row) {
      std::string cells;
      for (int col = 0; col < PANE_COLS; ++col)
        cells += grid.At(corner.Row + row, corner.Col + col);
      LocateCursor(game, PANE_TOP + row, PANE_LEFT);
      PrintMapRow(game, cells);
    }
  }
  game.ViewTop = corner.Row;
  game.ViewLeft = corner.Col;
  game.HoldViewRows = false;
  DrawRestingBall(game, OnScreen(ball));
}

}  // namespace

// Three rows and four columns apart give 2 * 3 + 4 = 10.
int ColumnsBetween(Spot one, Spot other) {
  return 2 * std::abs(one.Row - other.Row) + std::abs(one.Col - other.Col);
}

Spot MapSpot(const PlayerRec& player) {
  return {Round(player.BallMapRow), Round(player.BallMapCol)};
}

void PutBallOnMap(PlayerRec& player, Spot cell) {
  player.BallMapRow = Real(cell.Row);
  player.BallMapCol = Real(cell.Col);
}

Spot BallSpot(const PlayerRec& player) {
  return player.OnGreen ? GreenSpot(player) : MapSpot(player);
}

Spot TargetSpot(const Game& game) {
  const HoleRec& hole = CurrentHole(game);
  return CurrentPlayer(game).OnGreen ? Spot{hole.CupRow, hole.CupCol}
                                     : Spot{hole.PinRow, hole.PinCol};
}

char CellAt(const Game& game, Spot spot) {
  return CurrentPlayer(game).OnGreen ? game.GreenRows.At(spot.Row, spot.Col)
                                     : game.MapRows.At(spot.Row, spot.Col);
}

int DistanceToPin(const Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  const int columnWidth = player.OnGreen ? GREEN_COL_FEET : MAP_COL_YARDS;
  return ColumnsBetween(BallSpot(player), TargetSpot(game)) * columnWidth;
}

void DrawMapView(Game& game, Redraw redraw) {
  DrawWindow(game, game.MapRows, MapSpot(CurrentPlayer(game)), redraw);
}

// A negative green row means the ball has no place on the green's grid. The player is then put
// back on the map and nothing is drawn, so OnGreen may have changed when this returns.
void DrawGreenView(Game& game, Redraw redraw) {
  PlayerRec& player = CurrentPlayer(game);
  if (player.BallGreenRow < 0) {
    player.OnGreen = false;
    return;
  }
  DrawWindow(game, game.GreenRows, GreenSpot(player), redraw);
}

void DrawView(Game& game, Redraw redraw) {
  (CurrentPlayer(game).OnGreen ? DrawGreenView : DrawMapView)(game, redraw);
}

// A corner's row is never below 0, so -1 matches none and the next draw counts as moved.
void ForgetView(Game& game) {
  game.ViewTop = game.ViewLeft = -1;
}

// This and GreenViewColumn ignore OnGreen, so a caller can ask about either view whichever grid
// the ball is on.
int MapViewColumn(const PlayerRec& player) {
  return OnScreen(MapSpot(player)).Col;
}

int GreenViewColumn(const PlayerRec& player) {
  return OnScreen(GreenSpot(player)).Col;
}

Spot BallOnScreen(const PlayerRec& player) {
  return {OnScreen(BallSpot(player)).Row,
          player.OnGreen ? GreenViewColumn(player) : MapViewColumn(player)};
}

bool IsInPane(Spot screen) {
  return screen.Row >= PANE_TOP && screen.Row <= PANE_BOTTOM && screen.Col >= PANE_LEFT &&
         screen.Col <= PANE_RIGHT;
}

void DrawRestingBall(Game& game, Spot screen) {
  if (IsInPane(screen)) PrintAt(game, screen.Row, screen.Col, RESTING_BALL_PEN, ".");
}

}  // namespace talvern::grevin
