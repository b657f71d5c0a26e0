// Becoming a player, and becoming another. A player who cannot sign up is turned away.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// With the form. False if the player left it with an empty password.
bool SignUpLocalPlayer(Game& game);

// Under the name and password that the board gave.
void SignUpCaller(Game& game);

void ChangeNameAndPassword(Game& game);

}  // namespace talvern::grevin
