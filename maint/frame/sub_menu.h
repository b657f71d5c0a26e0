// The menu of each kind of maintenance.
#pragma once

#include <functional>
#include <vector>

#include "maint/frame/notices.h"

namespace talvern::grevman {

inline constexpr char MENU_INSTRUCTION[] =
    "Use the up and down arrow keys to select the desired function, then press Enter.";

struct SubMenuItem {
  std::string Label;
  std::function<Outcome(Utility&)> Action;
};

// Adds the exit item, and runs until that or Esc is chosen. An action runs only if `makeReady`,
// which does its own explaining, gives true.
void RunSubMenu(Utility& utility, const std::vector<SubMenuItem>& items,
                bool (*makeReady)(const Utility&));

}  // namespace talvern::grevman
