/*
 * Looks after the available courses file as a whole: creates it when it is missing, waits while
 * another station builds it, reads every record at once, and replaces it with an empty file on
 * request. The record actions rely on the reading and on the write test from here. A record that
 * cannot be read is left empty in the result, and the request for a new file takes such a gap as a
 * sign that somebody is at work.
 */
#include "maint/tourney/courses_upkeep.h"

#include <algorithm>

#include "common/data_files.h"
#include "maint/frame/build_wait.h"
#include "maint/frame/held_files.h"
#include "maint/frame/snapshot.h"

namespace talvern::grevman {
namespace {

constexpr char MAY_NOT_START_FILE[] = "You may not start a new available courses file.";

Notice CoursesFileInUse() {
  return {"You may not start a new courses file until everyone is done using it.",
          {"Sorry, but someone is using the", "available courses file."}};
}

void ShowCreation(const Utility& utility) {
  ShowProgress(utility, "Please wait while the available courses file is being created.",
               "CREATING NEW AVAILABLE COURSES FILE...");
}

FileResult CreateCoursesFile(const Utility& utility) {
  ShowCreation(utility);
  return RebuildDataFile(GameFile(utility, COURSES_FILE), EmptyCoursesFile());
}

// Handed both to the wait that may create the file and to the one at the menu, so the two agree on
// the complete size and on the texts.
BuiltFile CoursesBuild() {
  return {
      .Name = COURSES_FILE,
      .CompleteSize = COURSES_FILE_BYTES,
      .Create = CreateCoursesFile,
      .CreateDenial = MAY_NOT_START_FILE,
      .InUse = CoursesFileInUse(),
      .BeingBuilt = {.Status = "Please wait until the new available courses file is fully built.",
                     .Text = {"Just a moment.  Apparently, another person is",
                              "starting a new courses file.  Let's wait for ",
                              "a maximum of 30 seconds for the file to be   ", "built."},
                     .WaitsForKey = false},
      .Corrupted = {.Status = "A new available courses file will be created.",
                    .Text = {"The available courses file is apparently   ",
                             "corrupted.  Press a key to build a new one."}},
      .BuiltAfterAll = {
          .Status = "Press a key to continue.",
          .Text = {"HOLD THE PHONE!  The courses file has", "finally been built.  It sure took    ",
                   "long enough, though.                 "}}};
}

}  // namespace

bool PrepareCoursesFile(const Utility& utility) {
  ShowProgress(utility, "One moment please...", "READING AVAILABLE COURSES FILE...");
  return CreateOrWaitForBuild(utility, CoursesBuild());
}

// Shows no progress text of its own, unlike PrepareCoursesFile, and is also what the course menu
// is given to call.
bool WaitForCoursesBuild(const Utility& utility) {
  return WaitForBuild(utility, CoursesBuild());
}

Outcome TestCoursesWriteAccess(const Utility& utility, const std::string& denial) {
  SharedFile file(GameFile(utility, COURSES_FILE));
  // Writes a blank record in the marker's place, so access is proved by a real write and no course
  // is changed by it.
  return NoticeOfFailure(file.Write(CoursesMarkerRecord.Offset, Encode(CourseRec{})), denial);
}

Courses PeekCourses(const Utility& utility) {
  const SharedFile file(GameFile(utility, COURSES_FILE), OpenMode::Read);
  Courses courses;
  for (int index = 0; index < MAX_COURSES; ++index) {
    // Each record is read by itself, so one that fails leaves only its own entry empty and the
    // others are still filled in. If the file cannot be read at all, every entry stays empty.
    const Result<CourseRec> course = ReadRecord<CourseRec>(file, CourseRange(index).Offset);
    if (course) courses[index] = *course;
  }
  return courses;
}

Outcome StartNewCoursesFile(const Utility& utility) {
  if (Outcome refusal = TestCoursesWriteAccess(utility, MAY_NOT_START_FILE)) return refusal;
  // The negation is true for an empty entry, that is for a record that could not be read. A blank
  // record that was read is not empty in this sense and does not stand in the way.
  if (std::ranges::any_of(PeekCourses(utility), std::logical_not())) return CoursesFileInUse();
  if (!Confirm(utility,
               {"Press Y then Enter to start a new courses file or press the Esc key to cancel.",
                "Starting a new courses file deletes all current available course records.",
                "Start a new available courses file (Y or N) ? :"})) {
    return NO_NOTICE;
  }
  ShowCreation(utility);
  // Opened alone only after the answer, so other stations are not shut out while the operator
  // thinks. Somebody may have come in since the look above, which is why the in-use notice is
  // passed along here as well.
  SharedFile file = OpenAlone(GameFile(utility, COURSES_FILE));
  return NoticeOfFailure(ReplaceOrKeepContents(file, EmptyCoursesFile()), MAY_NOT_START_FILE,
                         CoursesFileInUse());
}

}  // namespace talvern::grevman
