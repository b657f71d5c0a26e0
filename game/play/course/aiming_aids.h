// What a player can call up while aiming. Each leaves the view as it found it.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Every second row and column, and then the compass around the ball.
void ZoomOutMap(Game& game);
void ZoomOutGreen(Game& game);
// Whichever of the two the ball is on.
void ZoomOut(Game& game);

// Sixteen directions around the ball in the view.
void DrawAimCompass(Game& game);

inline constexpr std::string_view AIM_MESSAGE = " Enter direction to aim or press Esc.";

}  // namespace talvern::grevin
