#pragma once

#include "maint/frame/utility.h"

namespace talvern::grevman {

// The main menu's tournament maintenance.
void MaintainTourney(Utility& utility);

}  // namespace talvern::grevman
