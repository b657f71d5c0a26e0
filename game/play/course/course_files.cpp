/*
 * Gets the current course's script and index ready, then reads the index. CheckCourseFiles ends
 * the session if the script is missing, waits for files in use and has an index rebuilt that is
 * incomplete or out of date. RebuildCourseIndex keeps the stamps of its last build in the game and
 * builds nothing while both still match.
 */
#include "game/play/course/course_files.h"

#include "common/course_script.h"
#include "game/session/file_waits.h"
#include "game/session/guard.h"

namespace talvern::grevin {
namespace {

constexpr std::string_view WAITING_FOR_INDEX = "WAITING FOR COURSE INDEX FILE UNLOCK.";

// Whether the index is complete, after waiting for a station that may be building it.
bool WaitForIndex(Game& game, const std::string& index) {
  const std::int64_t size = FileSize(index);
  // A negative size gives false at once and the full size true; only another size is waited on, as
  // it may be a build in progress.
  if (size < 0 || size == INDEX_FILE_BYTES) return size == INDEX_FILE_BYTES;
  ShowNotice(game, WAITING_FOR_INDEX);
  const bool completed = PollForSize(index, INDEX_FILE_BYTES, INDEX_WAIT_POLLS);
  ClearGameMessage(game);
  return completed;
}

void WaitForScript(Game& game, std::string_view message) {
  const auto open = [&] { return DosOpen(ScriptFile(game.CurrentCourseFile)).Handle.Opened(); };
  (void)WaitForFile(game, message, open, 1s);
}

}  // namespace

void CheckCourseFiles(Game& game) {
  const std::string script = ScriptFile(game.CurrentCourseFile);
  const std::string index = IndexFile(game.CurrentCourseFile);
  if (!FileExists(script)) {
    ShowNoticeFor(game, "CAN'T FIND THE COURSE FILE!  GOODBYE!", 10.0f);
    EndSession();
  }
  const bool complete = WaitForIndex(game, index);
  CheckDataFiles(game);
  WaitForScript(game, WAITING_FOR_SCRIPT);
  // An incomplete index goes straight to the rebuild without being compared with its script.
  if (!complete || !IsIndexCurrent(script, index)) RebuildCourseIndex(game);
}

void RebuildCourseIndex(Game& game) {
  const std::string script = ScriptFile(game.CurrentCourseFile);
  const std::string index = IndexFile(game.CurrentCourseFile);
  WaitForScript(game, "WAITING FOR COURSE SCRIPT FILE UNLOCK.");
  // An index written in the same minute as its script looks stale however often it is built.
  const std::string scriptStamp = StampOfScript(script);
  if (scriptStamp == game.ScriptStamp && StampOfIndex(index) == game.IndexStamp) return;

  ShowNotice(game, " REBUILDING COURSE SCRIPT FILE INDEX.");
  if (!BuildCourseIndex(script, index)) return;  // the next check tries again
  // This stamp was read before the build, so a script changed meanwhile will not match it next
  // time.
  game.ScriptStamp = scriptStamp;
  game.IndexStamp = StampOfIndex(index);
  ShowNotice(game, "               HAVE FUN!             ");
}

CourseIndex LoadCourseIndex(Game& game) {
  // The check is part of each attempt, so an index that went out of date during the wait is dealt
  // with before it is read.
  const auto checkAndRead = [&] {
    CheckCourseFiles(game);
    return ReadRecord<CourseIndex>(SharedFile(IndexFile(game.CurrentCourseFile), OpenMode::Read));
  };
  return *WaitForFile(game, WAITING_FOR_INDEX, checkAndRead, 1s);
}

}  // namespace talvern::grevin
