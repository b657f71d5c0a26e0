#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Fills in the eight values at the top right, and empties the meters for a new stroke.
void ShowStatusPanel(Game& game);

void ClearMeterLines(Game& game);

}  // namespace talvern::grevin
