/*
 * Lets the operator list, add, edit and delete the records of the available courses. Lists are
 * read without holding anything; a record is held only once it has been chosen, and stays held
 * until it is saved or given up. Adding and editing share one form, which takes the script's
 * filename and looks up the course's name in the script. Editing and deleting share the steps of
 * testing access, picking and holding, and differ only in the change that they hand over.
 */
#include "maint/tourney/course_records.h"

#include "common/course_script.h"
#include "maint/frame/held_files.h"
#include "maint/frame/lists.h"
#include "maint/tourney/course_scripts.h"
#include "maint/tourney/courses_upkeep.h"

namespace talvern::grevman {
namespace {

// A record that could not be read still gets a row, with a text in place of its names, so that it
// does not drop out of the list.
std::string CourseText(const std::optional<CourseRec>& course) {
  if (!course) return Padded(" (course record being edited)", COURSE_REC_BYTES + 1);
  return std::string(" ")
      .append(course->CourseFile.View())
      .append(" ")
      .append(course->CourseName.View());
}

Lines ListCourses(const Utility& utility, std::string_view status) {
  ShowProgress(utility,
               "Please wait while the available courses information is being initialized.");
  const Courses courses = PeekCourses(utility);
  Lines list;
  // One row for each slot, blank ones included, so the row that is picked is also the index of the
  // record. Leaving a row out would make ChangePickedCourse hold the wrong record.
  for (int index = 0; index < MAX_COURSES; ++index) {
    list.push_back(ListNumber(index) + CourseText(courses[index]));
  }
  // Replaces the progress text, now that the slow part is over, with the words that go with the
  // finished list.
  ShowStatus(utility, status);
  return list;
}

HeldRecord<CourseRec> HoldCourse(const Utility& utility, int index) {
  return {GameFile(utility, COURSES_FILE), CourseRange(index)};
}

Outcome CheckCourseFile(const Utility& utility, const std::string& course) {
  if (!course.empty()) return RefuseIfNoScript(utility, course);
  return Refusal("The filename of the course is required.",
                 "Please enter the filename of the course script file.");
}

// Only the script's name is typed; the course's name always comes from the script.
Outcome EditAndSave(const Utility& utility, HeldRecord<CourseRec>& record,
                    std::string_view instruction, const std::string& denial) {
  auto form = FORM_COURSE_RECORD;
  // Kept apart from the form, whose field the operator types over, so that the check can put it
  // back.
  const FixedText<40> stored = form[0].Value = record->CourseFile.Trimmed();
  // Outlives the check on purpose: the field is set back to the stored name each time, so the
  // accepted name is found only here. With PINE stored and OAK typed, the field reads PINE again
  // and this holds OAK.
  std::string course;
  const auto check = [&] {
    course = std::exchange(form[0].Value, stored).Trimmed();  // a refused name is not shown again
    return CheckCourseFile(utility, course);
  };
  // At Esc the held record has not been altered yet, so there is nothing to undo.
  if (!EditFormUntilValid(utility, form, instruction, check)) return NO_NOTICE;
  // Opened only after the check has passed, so the name is looked up for the script that was
  // accepted. If none is found, the record is saved with "(unknown)" as the course's name.
  DosFile script = OpenScript(utility, course);
  *record = {course, FindCourseName(script).value_or("(unknown)")};
  return NoticeOfFailure(record.Save(), denial);
}

// Has the operator pick a record, and holds it for the change.
Outcome ChangePickedCourse(const Utility& utility, std::string_view prompt,
                           const std::string& denial, auto change) {
  if (Outcome refusal = TestCoursesWriteAccess(utility, denial)) return refusal;
  // Nothing is held while the operator scrolls, so another station may take the picked record
  // meanwhile. That shows up at the hold below and gives a notice instead of a change.
  const std::optional<int> index = PickFromScrollList(utility, ListCourses(utility, prompt));
  if (!index) return NO_NOTICE;
  HeldRecord<CourseRec> record = HoldCourse(utility, *index);
  if (!record) return RecordBeingModified();
  return change(record);
}

}  // namespace

Outcome ViewCourses(const Utility& utility) {
  const std::string_view status =
      "The available course records are shown above.  Press Page Up/Down to scroll.";
  ViewScrollList(utility, ListCourses(utility, status));
  return NO_NOTICE;
}

Outcome AddCourse(const Utility& utility) {
  const std::string denial = "You may not add a new course record.";
  if (Outcome refusal = TestCoursesWriteAccess(utility, denial)) return refusal;
  ShowProgress(utility, "Please wait while the next available record slot is being obtained.");
  const Courses courses = PeekCourses(utility);
  for (int index = 0; index < MAX_COURSES; ++index) {
    // A slot that could not be read is not skipped, as it may be blank; the hold below settles it.
    if (courses[index] && !courses[index]->CourseFile.IsBlank()) continue;
    HeldRecord<CourseRec> record = HoldCourse(utility, index);
    // A record held elsewhere only moves the search on, but another failure ends it with a
    // refusal.
    if (!record && record.Taken() != FileStatus::Held) return AccessRefusal(denial);
    // Looks at the held record again, because another station may have filled the slot since the
    // list was read. If slots 0 to 2 are filled, 3 is held elsewhere and 4 is blank, the new
    // course goes into 4.
    if (!record || !record->CourseFile.IsBlank()) continue;
    RestoreMainScreen(utility);
    return EditAndSave(utility, record,
                       "Enter the new availalble course record or press the Esc key to cancel.",
                       denial);
  }
  return Refusal("A maximum of 99 courses is allowed.  Press a key to continue.",
                 "NO MORE COURSES ARE ALLOWED!");
}

Outcome EditCourse(const Utility& utility) {
  const std::string denial = "You may not edit course records.";
  const auto edit = [&](HeldRecord<CourseRec>& record) {
    return EditAndSave(
        utility, record,
        "Enter the information for the available course record or press Esc to cancel.", denial);
  };
  return ChangePickedCourse(
      utility, "Highlight the course record to edit, then press the Enter key.", denial, edit);
}

Outcome DeleteCourse(const Utility& utility) {
  const std::string denial = "You may not delete course records.";
  // The record is blanked where it stands and no other record moves up. AddCourse finds the slot
  // again by its blank filename.
  const auto erase = [&](HeldRecord<CourseRec>& record) {
    *record = {};
    return NoticeOfFailure(record.Save(), denial);
  };
  return ChangePickedCourse(
      utility, "Highlight the course record to delete, then press the Enter key.", denial, erase);
}

}  // namespace talvern::grevman
