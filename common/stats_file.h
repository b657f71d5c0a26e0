// TRNYSTAT.GRV and each course's .STA file: how each of the 18 holes has been played.
#pragma once

#include "common/golf.h"
#include "common/record.h"

namespace talvern {

inline constexpr char TOURNEY_STATS_FILE[] = "TRNYSTAT.GRV";
inline constexpr int STATS_REC_BYTES = 14;
inline constexpr int STATS_FILE_BYTES = HOLES_PER_ROUND * STATS_REC_BYTES;

struct StatsRec {
  float AvgStrokes = 0.0f;  // 0 until the hole has been played
  int Eagles = 0;
  int Birdies = 0;
  int Pars = 0;
  int Bogies = 0;
  int Others = 0;

  bool operator==(const StatsRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.AvgStrokes, r.Eagles, r.Birdies, r.Pars, r.Bogies, r.Others);
  }
};
static_assert(RECORD_BYTES<StatsRec> == STATS_REC_BYTES);

// What a writer locks, for hole 1 to 18.
constexpr ByteRange StatsRange(int hole) {
  return RecordRange<StatsRec>(hole - 1);
}

// Creates the file, all zeros, if it is missing.
FileResult EnsureStatsFile(std::string_view name);

// Bytes that the file lacks read as zeros.
Result<StatsRec> ReadStats(const SharedFile& file, int hole);

// Counts one more playing of the hole, under its record's lock, and gives the new record.
Result<StatsRec> AddToStats(std::string_view name, int hole, int strokes, int par);

}  // namespace talvern
