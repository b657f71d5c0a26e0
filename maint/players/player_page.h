#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

// Shows a player's statistics, and follows a game in progress until a key is pressed.
Outcome ViewPlayer(const Utility& utility);

}  // namespace talvern::grevman
