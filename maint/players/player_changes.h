// The changes to one player that need no form.
#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

Outcome DeletePlayer(const Utility& utility);

// How the operator releases a player whose game ended without clearing the flag.
Outcome TogglePlayerOnline(const Utility& utility);

}  // namespace talvern::grevman
