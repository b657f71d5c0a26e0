// CONFIG.GRV: the operator's settings.
#pragma once

#include "common/record.h"

namespace talvern {

inline constexpr char CONFIG_FILE[] = "CONFIG.GRV";
inline constexpr ByteRange CONFIG_RANGE{0, 86};

struct ConfigRec {
  char BbsMode = 'N';          // only 'Y' runs the game as a door
  char AllowNewPlayers = 'Y';  // only 'N' refuses them
  int TimeLimit = 0;           // this and the next are for new players; 0 is no limit
  int SessionsPerDay = 0;
  FixedText<40> FilesPath;  // the game folder, as the utility finds it
  FixedText<40> DropFilePath = "C:\\WILDCAT";

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.BbsMode, r.AllowNewPlayers, r.TimeLimit, r.SessionsPerDay, r.FilesPath, r.DropFilePath);
  }
};
static_assert(RECORD_BYTES<ConfigRec> == CONFIG_RANGE.Length);

// One try at the file in the current folder. If it is missing, or short with nobody at work on it,
// it is given the defaults.
Result<ConfigRec> LoadOrCreateConfig();

}  // namespace talvern
