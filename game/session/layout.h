// The play screen's fixed frame: title, view pane, status panel, message box, menu and meters.
#pragma once

#include <string_view>

#include "game/session/game.h"

namespace talvern::grevin {

inline constexpr int OPTION_ROW = 15;
inline constexpr int CLUB_ROW = 17;
inline constexpr int AIM_ROW = 18;
inline constexpr int ENTRY_COL = 47;  // of the club and the aim

// Each meter's legend is on the row above its bar.
inline constexpr int FLIGHT_BAR_ROW = 21;
inline constexpr int POWER_BAR_ROW = 23;
inline constexpr int METER_COL = 40;
inline constexpr int METER_STEPS = 39;
inline constexpr std::string_view FLIGHT_LEGEND = " Hook   Draw    Straight  Fade   Slice ";
inline constexpr std::string_view POWER_LEGEND = "E       1/4       1/2       3/4       F";

// In the colours of the display as it is now.
void BuildScreenLayout(Game& game);

void RedrawScreen(Game& game);

// Repairs what the login window covered.
void RedrawUnderWindow(Game& game);

}  // namespace talvern::grevin
