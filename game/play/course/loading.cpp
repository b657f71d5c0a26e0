#include "game/play/course/loading.h"

#include "common/course_script.h"
#include "game/play/course/course_files.h"
#include "game/play/course/hole_stats.h"
#include "game/session/file_waits.h"
#include "game/session/keyboard.h"

namespace talvern::grevin {
namespace {

constexpr int WIND_SPEEDS = 30;

// Index and script are taken together, so that all sections come from one version of the course.
void ReadScript(Game& game, auto readSections) {
  const auto attempt = [&] {
    const CourseIndex index = LoadCourseIndex(game);
    DosFile script = DosOpen(ScriptFile(game.CurrentCourseFile));
    return readSections(script, index);
  };
  WaitForFile(game, WAITING_FOR_SCRIPT, attempt, 1s);
}

// A stored position may be damaged, or the hole may have been redrawn under it.
bool LiesOnHole(const Game& game) {
  const PlayerRec& player = CurrentPlayer(game);
  if (player.OnGreen) return GreenGrid::Holds(player.BallGreenRow, player.BallGreenCol);
  return game.MapRows.At(Round(player.BallMapRow), Round(player.BallMapCol)) != OUT_OF_BOUNDS;
}

void PlaceBall(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  if (player.Stroke > 1 && LiesOnHole(game)) {
    player.BallMapCol = Real(Round(player.BallMapCol));
    player.BallMapRow = Real(Round(player.BallMapRow));
    return;
  }
  player.BallMapCol = Real(CurrentHole(game).TeeCol);
  player.BallMapRow = Real(CurrentHole(game).TeeRow);
  player.OnGreen = false;
}

}  // namespace

void LoadCourseGlobals(Game& game) {
  if (!game.PracticeRound) game.CurrentCourseFile = game.Tourney.CourseFile.Trimmed();
  ReadScript(game, [&](DosFile& script, const CourseIndex& index) {
    bool read = ReadClubDistances(script, index.Globals, game.ClubDistance);
    for (int hole = 0; hole < HOLES_PER_ROUND; ++hole) {
      read = read && ReadVariables(script, index.Variables[hole], game.Holes[hole]);
    }
    return read;
  });
}

void LoadHole(Game& game) {
  HoleRec& hole = CurrentHole(game);
  const int entry = CurrentPlayer(game).Hole - 1;
  game.PrevMapRows = game.MapRows;
  game.PrevGreenRows = game.GreenRows;
  ReadScript(game, [&](DosFile& script, const CourseIndex& index) {
    return ReadDescription(script, index.Descriptions[entry], game.HoleText) &&
           ReadVariables(script, index.Variables[entry], hole) &&
           ReadLandscape(script, index.Landscapes[entry], hole, game.MapRows) &&
           ReadGreen(script, index.Greens[entry], hole, game.GreenRows);
  });
  Reseed(game.Dice);
  game.WindSpeed = RandomBelow(game.Dice, WIND_SPEEDS);
  LoadHoleStats(game);

  if (!IsPlayable(hole)) {
    ShowNotice(game, "   NEXT HOLE IS INVALID!  GOODBYE!   ");
    AwaitPartingKey(game, 10s);
    EndSession();
  }
  PlaceBall(game);
}

}  // namespace talvern::grevin
