#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

inline constexpr char MAY_NOT_EDIT_PLAYERS[] = "You may not edit players.";

// Asks whether the players there are should have the configuration's limits too, and gives them.
Outcome OfferNewLimits(const Utility& utility);

}  // namespace talvern::grevman
