#include "game/play/course/hole_stats.h"

#include "common/course_script.h"
#include "game/session/file_waits.h"

namespace talvern::grevin {
namespace {

// Only a lock is waited for. Statistics that cannot be read or written do not hold up play.
StatsRec WaitForRecord(Game& game, const std::string& file) {
  Result<StatsRec> stats;
  WaitForFile(game, "  WAITING FOR STATS FILE UNLOCK...   ", [&] {
    stats = ReadStats(SharedFile(file, OpenMode::Read), CurrentPlayer(game).Hole);
    return stats != FileStatus::Held;
  });
  return *stats;
}

// Gives whether nothing is due any more.
bool TryToCount(Game& game, HoleTally& tally) {
  const auto count = [&](bool& due, const std::string& file, StatsRec& copy) {
    if (!due) return;
    const Result<StatsRec> stats = AddToStats(file, tally.Hole, tally.Strokes, tally.Par);
    if (stats) copy = *stats;
    due = stats == FileStatus::Held;
  };
  count(tally.DueToCourse, CourseStatsFile(game.CurrentCourseFile), game.CourseStats);
  count(tally.DueToTourney, TOURNEY_STATS_FILE, game.TourneyStats);
  return !tally.DueToCourse && !tally.DueToTourney;
}

}  // namespace

void EnsureStatsFiles(const Game& game) {
  (void)EnsureStatsFile(CourseStatsFile(game.CurrentCourseFile));
  (void)EnsureStatsFile(TOURNEY_STATS_FILE);
}

void LoadHoleStats(Game& game) {
  EnsureStatsFiles(game);
  game.CourseStats = WaitForRecord(game, CourseStatsFile(game.CurrentCourseFile));
  game.TourneyStats = WaitForRecord(game, TOURNEY_STATS_FILE);
}

void CountHole(Game& game, HoleTally& tally) {
  WaitForFile(game, "   WAITING FOR STATS FILE UNLOCK...  ",
              [&] { return TryToCount(game, tally); });
}

void CountHoleOnExit(Game& game, HoleTally& tally) {
  // Short, because the player's own save is still to come.
  RetryFor(EXIT_PATIENCE / 4, [&] { return TryToCount(game, tally); });
}

}  // namespace talvern::grevin
