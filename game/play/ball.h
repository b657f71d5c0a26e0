// Showing a ball in motion, one cell a step. Outside the pane nothing is drawn.
#pragma once

#include "game/play/course/views.h"

namespace talvern::grevin {

// How long a message about a stroke stays up.
inline constexpr float COMMENT_SECONDS = 2.0f;

void DrawMovingBall(Game& game, Spot screen, char glyph);

// Puts back the ground under the ball.
void EraseBall(Game& game, Spot screen);

// Prints one cell of the current view at a place on the screen.
void DrawGround(Game& game, Spot screen, Spot ground);

}  // namespace talvern::grevin
