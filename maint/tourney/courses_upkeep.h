// COURSES.GRV as a whole: seeing that it is there and complete, and starting a new one.
#pragma once

#include <array>

#include "common/courses_file.h"
#include "maint/frame/notices.h"

namespace talvern::grevman {

// Both wait while another station builds the file, and the first creates a missing one. False if it
// cannot be worked on, which the operator then knows.
[[nodiscard]] bool PrepareCoursesFile(const Utility& utility);
[[nodiscard]] bool WaitForCoursesBuild(const Utility& utility);

// The refusal, if this station may not change the file.
Outcome TestCoursesWriteAccess(const Utility& utility, const std::string& denial);

// Every record; empty where it cannot be read.
using Courses = std::array<std::optional<CourseRec>, MAX_COURSES>;
Courses PeekCourses(const Utility& utility);

Outcome StartNewCoursesFile(const Utility& utility);

}  // namespace talvern::grevman
