#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Once a session: the clubs' distances and every hole's par.
void LoadCourseGlobals(Game& game);

// The player's current hole, with a new wind. An invalid hole ends the session.
void LoadHole(Game& game);

}  // namespace talvern::grevin
