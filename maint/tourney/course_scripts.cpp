/*
 * Checks that a course script exists, opens it for others to read, and builds its index when the
 * operator asks for one. The request goes from the form to the check of the script, then, if an
 * index file is already there, past a wait for a station that may be building it, and last to the
 * build with its progress bar. A notice at one of these steps ends the request; NO_NOTICE lets it
 * go on.
 */
#include "maint/tourney/course_scripts.h"

#include <algorithm>

#include "common/course_index.h"
#include "common/course_script.h"
#include "common/waiting.h"

namespace talvern::grevman {
namespace {

constexpr auto FORM_COURSE_INDEX = FORM_COURSE_RECORD;

Notice ScriptBeingEdited() {
  return {TRY_AGAIN_LATER,
          {"Sorry, but someone is currently editing that ",
           "course script file.  You will not be able to ",
           "create an index file for that course until   ",
           "no one is editing that course script file.   ",
           "However, when playing Grevin and a course    ",
           "index is not up-to-date, the index file will ",
           "automatically be created.                    "}};
}

// Gives a notice if another station has built an index that is current meanwhile.
Outcome WaitForIndexBuild(const Utility& utility, const std::string& script,
                          const std::string& index) {
  // An index of full size is not being built by anybody, so the request goes on at once and builds
  // it anew, current or not.
  if (FileSize(index) == INDEX_FILE_BYTES) return NO_NOTICE;
  ShowNotice(utility, Notice{.Status = "Please wait until the course index file is fully built.",
                             .Text = {"Just a moment.  Apparently, another person is ",
                                      "currently building this index.  Let's wait for",
                                      "a maximum of 60 seconds for the file to be    ", "built."},
                             .WaitsForKey = false});
  if (PollForSize(index, INDEX_FILE_BYTES, INDEX_WAIT_POLLS)) {
    // The file has reached its full size during the wait. If it matches the script the work is
    // done and the notice stops this build; if it does not, this station goes on and builds its
    // own.
    if (!IsIndexCurrent(script, index)) return NO_NOTICE;
    return Notice{
        "Press a key to return to the menu.",
        {"The course index file you were about to", "create has just been built by another  ",
         "person.                                "}};
  }
  // The size was still wrong when the polls ran out, so the file is taken for a broken leftover.
  // The notice only informs: after it the build goes ahead.
  ShowNotice(utility, Notice{"A new course index file will be created.",
                             {"The course index file is apparently corrupted.",
                              "Press a key to build a new one.               "}});
  return NO_NOTICE;
}

void ShowIndexProgress(const Utility& utility, int holesScanned) {
  using ColorTable::INDEX_PROGRESS;
  constexpr Rect BOX{10, 29, 13, 53};
  constexpr int BAR_WIDTH = 21;
  // A script may have more blocks than a course has holes.
  const float share = Real(std::min(holesScanned, HOLES_PER_ROUND)) / Real(HOLES_PER_ROUND);
  ShowLinesBox(utility, {"BUILDING COURSE INDEX"}, BOX, INDEX_PROGRESS);
  PrintAt(BOX.Top + 2, BOX.Left + 2, Repeated(U'█'_cp, Round(share * Real(BAR_WIDTH))),
          Attr(utility, INDEX_PROGRESS.Active));
  ShowScreenNow();
}

}  // namespace

// Tests only that the file exists. A script that is there but held by an editor passes, and is
// found out by whoever opens it.
Outcome RefuseIfNoScript(const Utility& utility, const std::string& course) {
  if (FileExists(ScriptFile(course, utility.GamePath))) return NO_NOTICE;
  return Refusal("Unable to locate the entered course script file.  Press a key to continue.",
                 Upper(course) + ".SCR NOT FOUND!");
}

DosFile OpenScript(const Utility& utility, std::string_view course) {
  return DosOpen(ScriptFile(course, utility.GamePath));
}

Outcome IndexCourseScript(const Utility& utility) {
  auto form = FORM_COURSE_INDEX;
  // Leaving the form and entering a blank name both end the action quietly.
  if (!EditForm(utility, form, ColorTable::INDEX_FORM) || form[0].Value.IsBlank()) return NO_NOTICE;
  const std::string course = form[0].Value.Trimmed();
  if (Outcome refusal = RefuseIfNoScript(utility, course)) return refusal;

  const std::string script = ScriptFile(course, utility.GamePath);
  const std::string index = IndexFile(course, utility.GamePath);
  // Without an index file there is no build to wait for, so both checks are passed over. A script
  // that is being edited is then reported by the build itself, with the same notice.
  if (FileExists(index)) {
    if (LibErrorFlag(OpenScript(utility, course))) return ScriptBeingEdited();
    if (Outcome builtByAnother = WaitForIndexBuild(utility, script, index)) return builtByAnother;
  }
  RestoreMainScreen(utility);
  ShowStatus(utility,
             "Please wait while the index file for the course script file is being built.");
  // Draws the empty bar before the build starts, as the later ones come only when the build calls
  // back.
  ShowIndexProgress(utility, 0);
  const FileResult built =
      BuildCourseIndex(script, index, [&](int holes) { ShowIndexProgress(utility, holes); });
  return NoticeOfFailure(built, "You may not index that course script file.", ScriptBeingEdited());
}

}  // namespace talvern::grevman
