#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Finds out who is playing and what: on return a slot is claimed and the tournament or a practice
// course is chosen. Every refusal ends the session.
void LoginPlayer(Game& game);

}  // namespace talvern::grevin
