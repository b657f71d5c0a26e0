/*
 * Looks up one tournament's winners by reading from the oldest record on, and appends new ones.
 */
#include "common/winners_file.h"

namespace talvern {

std::optional<WinnersRec> FindWinners(const SharedFile& file, long tourneyNumber) {
  const std::int64_t size = *file.Size();
  for (std::int64_t offset = 0; offset < size; offset += WINNERS_REC_BYTES) {
    const Result<WinnersRec> winners = ReadRecord<WinnersRec>(file, offset);
    if (winners && winners->TourneyNumber == tourneyNumber) return *winners;
  }
  return std::nullopt;
}

FileResult AppendWinners(SharedFile& file, const WinnersRec& winners) {
  const Result<std::int64_t> size = file.Size();
  if (!size) return size;
  // At 400 bytes, 400 % 188 is 24, so the record goes to offset 376.
  return file.Extend(*size - *size % WINNERS_REC_BYTES, Encode(winners));
}

}  // namespace talvern
