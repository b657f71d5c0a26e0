// The actions on the records of COURSES.GRV.
#pragma once

#include "maint/frame/notices.h"

namespace talvern::grevman {

Outcome ViewCourses(const Utility& utility);
Outcome AddCourse(const Utility& utility);
Outcome EditCourse(const Utility& utility);
// Asks no question, on purpose: the script stays, and the record is soon added again.
Outcome DeleteCourse(const Utility& utility);

}  // namespace talvern::grevman
