// The state that lasts for a whole run of the utility. Records are not part of it: each action
// reads what it needs afresh, since other stations change them.
#pragma once

#include <string>
#include <string_view>

#include "common/config_file.h"
#include "common/random.h"
#include "maint/frame/color_table.h"

namespace talvern::grevman {

struct Utility {
  DisplayType VideoAdapter = DisplayType::ForcedMono;
  ScreenImage MainScreenImage;  // blank until the main screen is painted
  ConfigRec Config;
  std::string GamePath;  // ends in a separator, or is empty for the current folder
  Random Draws;
};

inline Attribute Attr(const Utility& utility, Color color) {
  return color.For(!IsColourDisplay(utility.VideoAdapter));
}

inline std::string GameFile(const Utility& utility, std::string_view name) {
  return std::string(utility.GamePath).append(name);
}

// No box keeps what lies under it: this is how they all go away.
inline void RestoreMainScreen(const Utility& utility) {
  RestoreScreen(utility.MainScreenImage);
}

}  // namespace talvern::grevman
