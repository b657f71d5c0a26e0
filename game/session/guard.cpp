/*
 * Stops the game when a data file is missing, and holds it while the players file cannot be read
 * to its end. A players file of the wrong size is first given time to grow, since another station
 * may be writing it, and is then rebuilt with free slots. The login claims run these checks again
 * before each opening of the file.
 */
#include "game/session/guard.h"

#include "common/course_script.h"
#include "common/data_files.h"
#include "game/session/file_waits.h"

namespace talvern::grevin {
namespace {

constexpr int PLAYERS_WAIT_POLLS = 45;

bool HasExpectedPlayersSize() {
  return FileSize(PLAYERS_FILE) == PLAYERS_FILE_BYTES;
}

[[noreturn]] void StopForMissingFile(Game& game, std::string_view message) {
  ShowNoticeFor(game, message, 10.0f);
  EndSession();
}

}  // namespace

void CheckDataFiles(Game& game) {
  if (!FileExists(TOURNEY_FILE)) StopForMissingFile(game, " THE TOURNEY.GRV FILE IS GONE!  BYE! ");
  if (!FileExists(PLAYERS_FILE)) StopForMissingFile(game, " THE PLAYERS.GRV FILE IS GONE!  BYE! ");
  if (!game.CurrentCourseFile.empty() && !FileExists(ScriptFile(game.CurrentCourseFile))) {
    StopForMissingFile(game, "    THE COURSE FILE IS GONE!  BYE!   ");
  }
  WaitForPlayersFile(game);
}

void WaitForPlayersFile(Game& game) {
  // The probe fails while the utility copies the file, until that is over or the rebuild begins.
  (void)WaitForFile(game, ONE_MOMENT, [] {
    // A failed read is retried while the size is right. On a file of another size the failure is
    // dropped, which ends this wait and leaves the matter to the size check below.
    const FileResult probe = SharedFile(PLAYERS_FILE, OpenMode::Read).Read(TailRecord);
    return probe || HasExpectedPlayersSize() ? probe : FileResult{};
  });
  if (HasExpectedPlayersSize()) return;

  ShowNotice(game, WAITING_FOR_PLAYERS);
  if (!PollForSize(PLAYERS_FILE, PLAYERS_FILE_BYTES, PLAYERS_WAIT_POLLS)) {
    (void)WaitForFile(
        game, WAITING_FOR_PLAYERS, [&] { return CreatePlayerFile(game, When::InSession); }, 1s);
  }
  ClearGameMessage(game);
}

FileResult CreatePlayerFile(Game& game, When when) {
  if (when == When::AtStartUp) {
    ClearScreen(game);
    PrintAt(game, 11, 8, "No PLAYERS.GRV file was found.  A new players file will be created.");
    return CreateDataFile(PLAYERS_FILE, EmptyPlayersFile());
  }
  ShowNotice(game, "     CREATING NEW PLAYER FILE...     ");
  return RebuildDataFile(PLAYERS_FILE, EmptyPlayersFile());
}

}  // namespace talvern::grevin
