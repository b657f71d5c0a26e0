#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// From an empty screen to a logged-in player with the play screen drawn and the course loaded.
void InitializeGame(Game& game);

}  // namespace talvern::grevin
