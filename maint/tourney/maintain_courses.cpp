/*
 * Runs the menu of course maintenance: it makes sure of the courses file first, hands each choice
 * to its action, and checks the file again at the end.
 */
#include "maint/tourney/maintain_courses.h"

#include "maint/frame/sub_menu.h"
#include "maint/tourney/course_records.h"
#include "maint/tourney/course_scripts.h"
#include "maint/tourney/courses_upkeep.h"

namespace talvern::grevman {

void MaintainCourses(Utility& utility) {
  // No message is needed here, as PrepareCoursesFile has already told the operator why the file
  // cannot be worked on.
  if (!PrepareCoursesFile(utility)) return;
  RunSubMenu(utility,
             {{"A) VIEW AVAILABLE COURSES RECORDS      ", ViewCourses},
              {"B) ADD AN AVAILABLE COURSES RECORD     ", AddCourse},
              {"C) EDIT AN AVAILABLE COURSES RECORD    ", EditCourse},
              {"D) DELETE AN AVAILABLE COURSES RECORD  ", DeleteCourse},
              {"E) START A NEW AVAILABLE COURSES FILE  ", StartNewCoursesFile},
              {"F) INDEX AN EXISTING COURSE SCRIPT FILE", IndexCourseScript}},
             WaitForCoursesBuild);
  // The game never builds this file, so it is not left behind incomplete.
  (void)WaitForCoursesBuild(utility);
}

}  // namespace talvern::grevman
