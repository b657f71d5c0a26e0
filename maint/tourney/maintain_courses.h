#pragma once

#include "maint/frame/utility.h"

namespace talvern::grevman {

// The main menu's course maintenance.
void MaintainCourses(Utility& utility);

}  // namespace talvern::grevman
