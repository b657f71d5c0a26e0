// Adding and editing a player. The slot stays locked for as long as the form is open.
#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

Outcome AddPlayer(const Utility& utility);
Outcome EditPlayer(const Utility& utility);

}  // namespace talvern::grevman
