#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

enum class Visitor { New, Returning };

// The second half of the login: limits, the choice of what to play, and a first session's pages.
void RunOptionsMenu(Game& game, Visitor visitor);

}  // namespace talvern::grevin
