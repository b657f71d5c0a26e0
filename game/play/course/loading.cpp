#include "game/play/course/loading.h"

#include "common/course_script.h"
#include "game/play/course/course_files.h"
#include "game/play/course/hole_stats.h"
#include "game/play/course/views.h"
#include "game/session/file_waits.h"
#include "game/session/keyboard.h"
#include "game/session/slots.h"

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

// A ball may rest on the fringe row that closes the green, which lies past the grid after a green
// of the greatest size.
bool LiesOnGreen(const HoleRec& hole, Spot ball) {
  if (ball.Row == hole.GreenRowCount) --ball.Row;
  return GreenGrid::Holds(ball.Row, ball.Col);
}

// A stored position may be damaged, or the hole may have been redrawn under it: then, as at the
// first stroke, the ball goes on the tee.
void PlaceBall(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  const Spot ball = BallSpot(player);
  const bool liesOnHole =
      player.OnGreen ? LiesOnGreen(CurrentHole(game), ball) : CellAt(game, ball) != OUT_OF_BOUNDS;
  if (player.Stroke > 1 && liesOnHole) return PutBallOnMap(player, MapSpot(player));
  player.OnGreen = false;
  PutBallOnMap(player, {CurrentHole(game).TeeRow, CurrentHole(game).TeeCol});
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
    ReleaseSlotBeforeParting(game);
    AwaitPartingKey(game, 10s);
    EndSession();
  }
  PlaceBall(game);
}

}  // namespace talvern::grevin
