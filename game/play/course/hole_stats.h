// The current hole's records in the course's and the tournament's statistics.
#pragma once

#include <string>

#include "game/session/game.h"

namespace talvern::grevin {

void EnsureStatsFiles(const Game& game);

// Reads CourseStats and TourneyStats, creating missing files and waiting for locked records.
void LoadHoleStats(Game& game);

// A finished hole on its way into the statistics. It remembers where it has been counted.
struct HoleTally {
  int Hole = 0;
  int Strokes = 0;
  int Par = 0;
  bool DueToCourse = true;
  bool DueToTourney = true;
};

// Waits for locked records, with the watchdog running.
void CountHole(Game& game, HoleTally& tally);

// For a session that is ending: counts what is still due, waiting only a moment.
void CountHoleOnExit(Game& game, HoleTally& tally);

}  // namespace talvern::grevin
