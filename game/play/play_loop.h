#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// A whole session, from the start-up to the exit. Gives the program's exit status.
int RunGame(Game& game);

// Plays on from where the logged-in player stands, until they quit or finish the tournament.
void PlayHoles(Game& game);

}  // namespace talvern::grevin
