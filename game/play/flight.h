// A ball in the air: over the map, and over the green's finer grid once it has come near the pin.
#pragma once

#include "game/play/course/views.h"
#include "game/play/rules.h"

namespace talvern::grevin {

struct Flight {
  Swing Stroke;  // with the aim as it was struck
  Take Mode = Take::Live;
  int ShotDistance = 0;

  float Travelled = 0.0f;
  Spot BallScreen;
  Spot LastSafe;  // the last cell of the map on which a ball could be dropped
  bool BallOffMap = false;
  bool ReachedGreen = false;
  bool HitTree = false;
};

// Flies the player's ball until it comes down.
void FlyShot(Game& game, Flight& flight);

// If the ball is off the green and its place on the map lies within the green's grid, sets its
// place on that grid and gives true.
bool MapBallToGreen(PlayerRec& player, const HoleRec& hole);

// The cell of the map under the ball, even while it is over the green.
char TerrainUnderBall(const Game& game);

constexpr bool SwallowsBall(char terrain) {
  return terrain == WATER || terrain == HAZARD || terrain == HOUSES;
}

}  // namespace talvern::grevin
