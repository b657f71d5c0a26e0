// The utility from start to end.
#pragma once

#include <string_view>

#include "maint/frame/utility.h"

namespace talvern::grevman {

// The items of the main menu that belong to the layers above this one.
struct Maintenance {
  void (*Players)(Utility&);
  void (*Tourney)(Utility&);
  void (*Courses)(Utility&);
};

// Returns, with the screen cleared, when the operator leaves or hangs up. A command tail that
// begins with /B or MONO asks for monochrome.
void RunUtility(std::string_view commandTail, const Maintenance& maintenance);

}  // namespace talvern::grevman
