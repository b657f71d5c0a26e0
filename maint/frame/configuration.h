// The utility's own CONFIG.GRV, in the folder it is started from, and the game folder it names.
#pragma once

#include "maint/frame/utility.h"

namespace talvern::grevman {

// Sets Config and GamePath. False if the operator would not wait for another station's edit to end:
// without the file there is no telling which game folder is meant.
[[nodiscard]] bool ReadConfig(Utility& utility);

void EditConfiguration(Utility& utility);

}  // namespace talvern::grevman
