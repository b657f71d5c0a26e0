// The picture that everything else is drawn over.
#pragma once

#include "maint/frame/utility.h"

namespace talvern::grevman {

struct MainMenuItem {
  std::string_view Label;
  char HotKey = 0;  // a letter of the label
  std::string_view Help;
};

inline constexpr std::array<MainMenuItem, 5> MAIN_MENU{{
    {"     PLAYER MAINTENANCE     ", 'P',
     "Press Enter to add, view, edit, or delete players or start a new player file."},
    {"   TOURNAMENT MAINTENANCE   ", 'T',
     "Press Enter to edit or view tournament information or start a new tournament."},
    {"     COURSE MAINTENANCE     ", 'C',
     "Press Enter to maintain the available courses database or index a course file."},
    {"       CONFIGURATION        ", 'F', "Press Enter to change the configuration file."},
    {"            EXIT            ", 'X', "Press Enter or Esc to exit this program."},
}};

// With no item selected.
void DrawMainScreen(const Utility& utility);

// Items count from 0.
void HighlightMainItem(const Utility& utility, int item);

}  // namespace talvern::grevman
