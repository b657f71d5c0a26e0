/*
 * Draws a moving ball and puts the ground back from the current view, skipping places outside the
 * pane.
 */
#include "game/play/ball.h"

#include "game/session/output.h"

namespace talvern::grevin {

void DrawMovingBall(Game& game, Spot screen, char glyph) {
  if (IsInPane(screen)) PrintAt(game, screen.Row, screen.Col, ON_GRASS_PEN, {&glyph, 1});
}

// Looks up the ground at the player's recorded position, so call it before that position changes.
void EraseBall(Game& game, Spot screen) {
  DrawGround(game, screen, BallSpot(CurrentPlayer(game)));
}

void DrawGround(Game& game, Spot screen, Spot ground) {
  if (!IsInPane(screen)) return;
  const char cell = CellAt(game, ground);
  LocateCursor(game, screen.Row, screen.Col);
  PrintMapRow(game, {&cell, 1});
}

}  // namespace talvern::grevin
