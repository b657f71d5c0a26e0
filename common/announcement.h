// The page that tells of the current tournament, in the game and in the utility.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/tourney_file.h"

namespace talvern {

// Lines of at most 34 characters. The longest announcement fills all of them.
using Announcement = std::array<std::string, 22>;

// An empty course name is left out of the welcome. The information lines keep their indentation.
Announcement BuildTourneyInfoLines(const TourneyRec& tourney, std::string_view courseName);

}  // namespace talvern
