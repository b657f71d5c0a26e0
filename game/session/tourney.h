#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// At start-up: reads the tournament, after creating a file that is missing or stays incomplete.
void LoadOrCreateTourney(Game& game);

// In mid-session: reads it again. Waits for an incomplete file, but never rebuilds it.
void ReloadTourney(Game& game);

}  // namespace talvern::grevin
