#pragma once

#include "game/play/rules.h"
#include "game/session/game.h"

namespace talvern::grevin {

// One shot on the map, from the swing to the ball at rest, with its stroke and any penalties
// counted. A ball that ends on the green leaves the player OnGreen, with that view drawn.
void PlayShot(Game& game, const Swing& swing, Take take);

}  // namespace talvern::grevin
