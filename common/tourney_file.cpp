/*
 * Supplies the default tournament, reads values out of a stored one and restores a damaged file,
 * for which the default serves as the replacement.
 */
#include "common/tourney_file.h"

#include "common/data_files.h"
#include "common/dates.h"

namespace talvern {

TourneyRec DefaultTourney() {
  return {.TourneyNumber = 1,
          .TourneyName = "Electronic Open",
          .Sponsor = "Quillmere",
          .Rounds = MAX_ROUNDS,
          .InfoLine = {"Have Fun!", "", "Beat your friends and foes!"},
          .CourseFile = "HOLLYMER",
          .CourseName = Repeated('\0', decltype(TourneyRec::CourseName)::WIDTH),
          .StartStamp = StampText(LocalTime())};
}

int ShortTourneyNumber(const TourneyRec& tourney) {
  // Keeps the sign of the 16-bit form: 40000 becomes -25536.
  return static_cast<std::int16_t>(tourney.TourneyNumber);
}

bool IsPastLastRound(const TourneyRec& tourney, int round) {
  // A stored count of 0 is taken as 1, so round 2 is already past the last.
  return round > std::clamp(tourney.Rounds, 1, MAX_ROUNDS);
}

FileResult RebuildTourneyFile(std::string_view name) {
  // Exclusive, because a utility that is still starting a tournament has the file open.
  SharedFile file(name, OpenMode::Exclusive);
  const Result<std::int64_t> size = file.Size();
  // Held means that another program is using the file, so it is left untouched.
  if (size == FileStatus::Held) return size;
  if (size && *size == TOURNEY_REC_BYTES) return file.Extend(TOURNEY_REC_BYTES, TourneyEndMark);
  // The rebuild goes by name, so this exclusive hold is given up first.
  file.Close();
  return RebuildDataFile(name, Encode(DefaultTourney()).append(TourneyEndMark));
}

}  // namespace talvern
