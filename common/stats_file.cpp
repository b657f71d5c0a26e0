/*
 * Keeps a running record for each hole. AddToStats first makes sure that the file exists, then
 * reads, changes and writes the record while holding its lock, so that two stations cannot both
 * start from the same old counts.
 */
#include "common/stats_file.h"

namespace talvern {

FileResult EnsureStatsFile(std::string_view name) {
  SharedFile file(name, OpenMode::CreateNew);
  if (file.Opened() == FileStatus::Exists) return {};
  // Writing the zeros could wipe out a hole that another station has counted meanwhile.
  return file.SetLength(STATS_FILE_BYTES);
}

Result<StatsRec> ReadStats(const SharedFile& file, int hole) {
  Result<std::string> bytes = file.ReadSome(StatsRange(hole));
  if (!bytes) return FileResult(bytes);
  // A file cut short may yield fewer than the 14 bytes that Decode needs.
  bytes->resize(STATS_REC_BYTES, '\0');
  return Decode<StatsRec>(*bytes);
}

Result<StatsRec> AddToStats(std::string_view name, int hole, int strokes, int par) {
  if (const FileResult present = EnsureStatsFile(name); !present) return present;
  SharedFile file(name);
  const RangeLock lock(file, StatsRange(hole));
  if (!lock) return lock.Taken();
  Result<StatsRec> stats = ReadStats(file, hole);
  if (!stats) return stats;
  stats->AvgStrokes = RunningAverage(stats->AvgStrokes, strokes);
  // A score without a counter still changes the average.
  if (int* counter = CounterFor(*stats, ClassifyScore(strokes, par))) AddTo(*counter);
  const FileResult written = file.Extend(StatsRange(hole).Offset, Encode(*stats));
  if (!written) return written;
  return stats;
}

}  // namespace talvern
