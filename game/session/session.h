// The frame around a session, with its single exit.
#pragma once

#include <functional>

#include "game/session/game.h"

namespace talvern::grevin {

// Runs the session until it returns or is ended, saves and releases the player, clears the screens
// and gives the program's exit status.
int RunSession(Game& game, const std::function<void()>& session);

}  // namespace talvern::grevin
