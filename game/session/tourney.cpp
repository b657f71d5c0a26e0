#include "game/session/tourney.h"

#include "common/dos_files.h"
#include "game/session/file_waits.h"

namespace talvern::grevin {
namespace {

bool IsComplete() {
  return FileSize(TOURNEY_FILE) == TOURNEY_FILE_BYTES;
}

Result<TourneyRec> ReadTourney() {
  if (!IsComplete()) return FileResult{FileStatus::TooShort};
  return ReadRecord<TourneyRec>(SharedFile(TOURNEY_FILE, OpenMode::Read));
}

void Adopt(Game& game, const TourneyRec& tourney) {
  game.Tourney = tourney;
  game.CurrentTourneyNumber = ShortTourneyNumber(tourney);
}

void ShowWait(Game& game) {
  ShowWaitingScreen(game, 16, "Waiting for the tournament file to be unlocked...");
}

// The play screen is not up yet, so these waits take the whole screen.
auto WaitAtStartUp(Game& game, auto attempt, Duration pause) {
  return RetryFileOperation(
      game, attempt, [&] { ShowWait(game); }, [&] { ClearScreen(game); }, pause);
}

}  // namespace

void LoadOrCreateTourney(Game& game) {
  bool needsBuilding = !FileExists(TOURNEY_FILE);
  if (needsBuilding) {
    ClearScreen(game);
    PrintAt(game, 11, 8, "No TOURNEY.GRV file was found.  A new tourney file will be created.");
  } else if (!IsComplete()) {
    ShowWait(game);
    needsBuilding = !PollForSize(TOURNEY_FILE, TOURNEY_FILE_BYTES, TOURNEY_WAIT_POLLS);
    ClearScreen(game);
  }
  const auto rebuild = [] { return RebuildTourneyFile(TOURNEY_FILE); };
  if (needsBuilding) (void)WaitAtStartUp(game, rebuild, 1s);
  Adopt(game, *WaitAtStartUp(game, ReadTourney, RETRY_PAUSE));
}

void ReloadTourney(Game& game) {
  WaitForFile(game, " WAITING FOR TOURNEY FILE UNLOCK...  ", IsComplete, 1s);
  Adopt(game, *WaitForFile(game, "  WAITING FOR TOURNEY FILE UNLOCK... ", ReadTourney, 1s));
}

}  // namespace talvern::grevin
