// The guard on the data files.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Returns only when the tournament, the players and the course are all there, and the players file
// is complete and readable.
void CheckDataFiles(Game& game);

// Waits while another station copies or builds the players file, and rebuilds one that stays short.
void WaitForPlayersFile(Game& game);

enum class When { AtStartUp, InSession };

// Builds a file of free slots in place of a missing or damaged one, which is kept aside.
FileResult CreatePlayerFile(Game& game, When when);

}  // namespace talvern::grevin
