// TOURNEY.GRV: the current tournament, then one byte that completes the file's size.
#pragma once

#include "common/golf.h"
#include "common/record.h"

namespace talvern {

inline constexpr char TOURNEY_FILE[] = "TOURNEY.GRV";
inline constexpr int TOURNEY_REC_BYTES = 806;
inline constexpr int TOURNEY_FILE_BYTES = TOURNEY_REC_BYTES + 1;
inline constexpr ByteRange TOURNEY_RANGE{0, TOURNEY_REC_BYTES};
inline constexpr std::string_view TourneyEndMark = "X";
inline constexpr int TOURNEY_WAIT_POLLS = 30;

struct TourneyRec {
  long TourneyNumber = 0;
  FixedText<34> TourneyName;
  FixedText<30> Sponsor;
  std::array<FixedText<23>, PRIZE_PLACES> Prize;
  std::array<char, 8> Reserved{};
  int Rounds = 0;
  FixedText<20> EndDate;  // free text, like the time: the operator ends a tournament by hand
  FixedText<8> EndTime;
  std::array<FixedText<34>, 3> InfoLine;
  FixedText<8> CourseFile;
  FixedText<30> CourseName;  // for the utility; the game asks the script
  FixedText<18> StartStamp;  // changes with every save, which is how players are told of one
  std::array<FixedText<25>, HOLES_PER_ROUND> HoleSponsor;

  bool operator==(const TourneyRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.TourneyNumber, r.TourneyName, r.Sponsor, r.Prize, r.Reserved, r.Rounds, r.EndDate,
          r.EndTime, r.InfoLine, r.CourseFile, r.CourseName, r.StartStamp, r.HoleSponsor);
  }
};
static_assert(RECORD_BYTES<TourneyRec> == TOURNEY_REC_BYTES);

// The tournament of a new file, stamped with the present time.
TourneyRec DefaultTourney();

// The low 16 bits of the number, which is what players' slots carry.
int ShortTourneyNumber(const TourneyRec& tourney);

// Whether a player in this round has played them all, whatever number of rounds is stored.
bool IsPastLastRound(const TourneyRec& tourney, int round);

// For a file that is missing or has stayed incomplete. One that lacks only its end mark gets that;
// any other is kept aside (see RebuildDataFile) and replaced by the default tournament.
FileResult RebuildTourneyFile(std::string_view name);

}  // namespace talvern
