#include "maint/tourney/changeover.h"

#include <algorithm>

#include "common/data_files.h"
#include "common/stats_file.h"
#include "maint/frame/snapshot.h"
#include "maint/tourney/standings.h"

namespace talvern::grevman {
namespace {

constexpr ByteRange ALL_SLOTS{0, TailRecord.Offset};

// A file with what it held before the changeover.
struct KeptFile {
  SharedFile& File;
  std::string Before;
};

struct Changeover {
  KeptFile Tourney;
  KeptFile Winners;
  KeptFile Players;
  KeptFile Stats;
};

FileResult ProveAccessAndKeep(Changeover& files) {
  for (KeptFile* kept : {&files.Tourney, &files.Winners, &files.Players, &files.Stats}) {
    if (const FileResult access = TestWriteAccess(kept->File); !access) return access;
    Result<std::string> snapshot = TakeSnapshot(kept->File);
    if (!snapshot) return snapshot;
    kept->Before = *snapshot;
  }
  return {};
}

// In one write over the old record and mark. Cut short first, the file would tell the other
// stations to wait, and to rebuild it with the defaults if this station were killed meanwhile; the
// record's lock keeps them waiting as it is.
FileResult WriteNewTourney(SharedFile& file, const TourneyRec& tourney) {
  const FileResult written = Overwrite(file, Encode(tourney).append(TourneyEndMark));
  return written ? file.Sync() : written;
}

// The results are on the disk before the scores that they come from are wiped.
FileResult RecordWinners(SharedFile& file, const WinnersRec& winners) {
  const FileResult appended = AppendWinners(file, winners);
  return appended ? file.Sync() : appended;
}

// In one write, so that a station that dies has reset everybody or nobody.
FileResult WriteAllSlots(SharedFile& file, const Slots& slots) {
  const FileResult written = file.Write(ALL_SLOTS.Offset, Encode(slots));
  return written ? file.Sync() : written;
}

FileResult ResetTourneyStats(SharedFile& file) {
  return Overwrite(file, Repeated('\0', STATS_FILE_BYTES));
}

void TakeBack(Changeover& files) {
  // If the scores are gone for good, the winners' record is all that is left of them, and stays.
  if (!PutBack(files.Players.File, files.Players.Before)) return;
  for (KeptFile* kept : {&files.Stats, &files.Winners, &files.Tourney}) {
    PutBack(kept->File, kept->Before);
  }
}

}  // namespace

FileResult ChangeTourney(Utility& utility, HeldRecord<TourneyRec>& tourney,
                         const TourneyRec& next) {
  // With every slot locked, nobody can log in and write an old score over the reset.
  HeldRecord<Slots> slots(GameFile(utility, PLAYERS_FILE), ALL_SLOTS);
  if (!slots) return slots.Taken();
  if (std::ranges::any_of(*slots, IsOnLine, &SlotRec::Player)) return {FileStatus::Held};

  SharedFile stats = OpenOrCreate(GameFile(utility, TOURNEY_STATS_FILE));
  SharedFile winners = OpenOrCreate(GameFile(utility, WINNERS_FILE));
  Changeover files{{tourney.File()}, {winners}, {slots.File()}, {stats}};
  if (const FileResult ready = ProveAccessAndKeep(files); !ready) return ready;

  const Places places = FindPlaces(*slots, DrawTieOrder(utility.Draws));
  const WinnersRec results = WinnersOf(*tourney, *slots, places);
  ResetPlayersForTourney(*slots, places);

  // A station killed on the way leaves the first of these steps done. Done in this order, none of
  // them leaves old scores in a new tournament, nor files them under its number when the operator
  // starts it again: a second record of the same tournament's winners is never found by a reader.
  FileResult done = RecordWinners(winners, results);
  if (done) done = WriteAllSlots(slots.File(), *slots);
  if (done) done = WriteNewTourney(tourney.File(), next);
  if (done) done = ResetTourneyStats(stats);
  if (!done) TakeBack(files);
  return done;
}

}  // namespace talvern::grevman
