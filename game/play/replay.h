#pragma once

#include "game/play/rules.h"
#include "game/session/game.h"

namespace talvern::grevin {

// Just before a stroke is played. The stroke itself adds what chance decides.
void KeepForReplay(Game& game, const Swing& swing);

// Plays the last stroke again and comes back to the live view.
void ShowInstantReplay(Game& game);

}  // namespace talvern::grevin
