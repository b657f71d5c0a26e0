// The view pane: a window on the map or the green that keeps the ball in sight.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// A cell of the map, the green or the screen.
struct Spot {
  int Row = 0;
  int Col = 0;

  bool operator==(const Spot&) const = default;
  Spot operator+(Spot offset) const { return {Row + offset.Row, Col + offset.Col}; }
  void operator+=(Spot offset) { *this = *this + offset; }
};

// Rows and columns added, not measured across, with a row counting as two columns.
int ColumnsBetween(Spot one, Spot other);

Spot MapSpot(const PlayerRec& player);
void PutBallOnMap(PlayerRec& player, Spot cell);

// On the green's grid if the player is on the green, else on the map.
Spot BallSpot(const PlayerRec& player);
Spot TargetSpot(const Game& game);
char CellAt(const Game& game, Spot spot);

// Yards on the map, feet on the green.
int DistanceToPin(const Game& game);

// Over a slow line the rows are worth sending only when they must be.
enum class Redraw { IfMoved, Force };

void DrawMapView(Game& game, Redraw redraw);
void DrawGreenView(Game& game, Redraw redraw);
// Whichever of the two the ball is on.
void DrawView(Game& game, Redraw redraw);

// Makes the next draw start afresh.
void ForgetView(Game& game);

// Where a view drawn now would show the ball.
int MapViewColumn(const PlayerRec& player);
int GreenViewColumn(const PlayerRec& player);
Spot BallOnScreen(const PlayerRec& player);

bool IsInPane(Spot screen);

void DrawRestingBall(Game& game, Spot screen);

}  // namespace talvern::grevin
