/*
 * Lets a practising player choose a course from a paged list and then a starting hole. The courses
 * file is read once, with waiting, before the list appears, and again without waiting for each
 * page. A course can be chosen only if its script file exists, and its index is rebuilt if that is
 * missing. The course ends up in CurrentCourseFile and the hole in the player's record.
 */
#include "game/session/login/practice.h"

#include <algorithm>

#include "common/course_script.h"
#include "common/courses_file.h"
#include "game/play/course/course_files.h"
#include "game/session/file_waits.h"
#include "game/session/input.h"

namespace talvern::grevin {
namespace {

using Courses = std::array<CourseRec, MAX_COURSES>;

constexpr std::string_view WAITING_FOR_COURSES = " WAITING FOR COURSES FILE UNLOCK...  ";

constexpr std::string_view TITLE[] = {
    "┌─┐┌─┐┐ ┌─┐┌─┐─┬─  ┌─┐┌─┐┐ ┌┌─┐┌─┐┌─┐"_cp,
    "└─┐├─ │ ├─ │   │   │  │ ││ │├\\┤└─┐├─ "_cp,
    "└─┘└─┘└─└─┘└─┘ └   └─┘└─┘└─┘└ └└─┘└─┘"_cp,
};

constexpr int FIRST_LIST_ROW = 6;
constexpr int LIST_LINES = MAX_COURSES + 3;  // a gap shows where the list starts over

Result<Courses> ReadCourses() {
  return ReadRecord<Courses>(SharedFile(COURSES_FILE, OpenMode::Read));
}

bool IsAvailable(const CourseRec& course) {
  return FileExists(ScriptFile(course.CourseFile.Trimmed()));
}

// A missing file gives blank courses at once, since waiting would not bring it. A file of the
// wrong size is waited for until it is complete, and the read after that is retried too, as
// another station may hold the file.
Courses LoadCourses(Game& game) {
  if (!FileExists(COURSES_FILE)) return {};
  const auto isComplete = [] { return FileSize(COURSES_FILE) == COURSES_FILE_BYTES; };
  WaitForFile(game, WAITING_FOR_COURSES, isComplete, 1s);
  return *WaitForFile(game, WAITING_FOR_COURSES, ReadCourses);
}

void DrawHeading(Game& game) {
  ShowGameMessage(game, " Choose the course to practice on... ");
  SetColor(game, Pen{{WHITE, BLACK}, {GREY, BLACK}});
  for (int row = PANE_TOP; std::string_view line : TITLE) PrintAt(game, row++, PANE_LEFT, line);
  PrintAt(game, 5, PANE_LEFT, {{BLACK, BROWN}, {BLACK, GREY}}, "▌"_cp);
  PrintAt(game, 5, PANE_LEFT + 1, {{WHITE, BROWN}, {BLACK, GREY}},
          " #          NAME OF COURSE          ");
}

// Gives the line with which the next page begins.
int DrawPage(Game& game, const Courses& courses, int line) {
  // The list is a ring: the line after LIST_LINES - 1 is 0. A page that reaches the end therefore
  // goes on with the three blank lines and then course 1.
  for (int row = FIRST_LIST_ROW; row < STATUS_ROW; ++row, line = (line + 1) % LIST_LINES) {
    std::string text;
    if (line < MAX_COURSES) {
      text = (RightAligned(IntToText(line + 1), 2) + "   ").append(courses[line].CourseName.View());
    }
    PrintAt(game, row, PANE_LEFT, {{BLACK, CYAN}, {BLACK, BLACK}}, "▌"_cp);
    PrintAt(game, row, PANE_LEFT + 1, {{BLACK, CYAN}, {WHITE, BLACK}}, Padded(text, PANE_COLS - 1));
  }
  return line;
}

int AskNumber(Game& game, std::string_view prompt, int col, int minimum, int maximum) {
  ShowPrompt(game, prompt, col);
  return InputNumber(game, {minimum, maximum, minimum, STATUS_ROW, col}).Value;
}

// Takes a copy, so that each page can replace it with a fresh reading. If that reading fails, the
// former courses stay in use. Entering 0 goes on to the next page, and a course without a script
// sends the player back to the top of the list.
CourseRec PickCourse(Game& game, Courses courses) {
  DrawHeading(game);
  for (int line = 0;;) {
    if (const Result<Courses> fresh = ReadCourses()) courses = *fresh;
    line = DrawPage(game, courses, line);
    const int number = AskNumber(game, "  PLAY WHICH COURSE (0 FOR MORE):    ", 36, 0, MAX_COURSES);
    if (number == 0) continue;
    if (IsAvailable(courses[number - 1])) return courses[number - 1];
    ShowGameMessage(game, "    THAT COURSE IS NOT AVAILABLE.    ");
    line = 0;
  }
}

}  // namespace

void ChoosePracticeCourse(Game& game) {
  const Courses courses = LoadCourses(game);
  // Tested before the list is shown, because PickCourse returns only with an available course.
  if (std::ranges::none_of(courses, IsAvailable)) {
    ShowNoticeFor(game, "THERE ARE NO COURSES AVAILABLE!  BYE!", 10.0f);
    EndSession();
  }
  // Must be set first, as the name of the index file is derived from it.
  game.CurrentCourseFile = PickCourse(game, courses).CourseFile.Trimmed();
  if (!FileExists(IndexFile(game.CurrentCourseFile))) RebuildCourseIndex(game);

  ShowGameMessage(game, "    Choose your starting hole...     ");
  // Overwrites the tournament hole, which the options menu has put in SavedHole.
  CurrentPlayer(game).Hole =
      AskNumber(game, "    START ON WHICH HOLE (1-18):      ", 34, 1, HOLES_PER_ROUND);
  ClearPrompt(game);
}

}  // namespace talvern::grevin
