#pragma once

#include "maint/frame/utility.h"

namespace talvern::grevman {

// The main menu's player maintenance.
void MaintainPlayers(Utility& utility);

}  // namespace talvern::grevman
