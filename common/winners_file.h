// WINNERS.GRV: one record for each tournament that has ended, oldest first.
#pragma once

#include <optional>

#include "common/golf.h"
#include "common/record.h"

namespace talvern {

inline constexpr char WINNERS_FILE[] = "WINNERS.GRV";
inline constexpr int WINNERS_REC_BYTES = 188;

struct WinnersRec {
  long TourneyNumber = 0;
  std::array<FixedText<23>, PRIZE_PLACES> WinnerText;  // name and score
  std::array<FixedText<23>, PRIZE_PLACES> WinnerPrize;

  bool operator==(const WinnersRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.TourneyNumber, r.WinnerText, r.WinnerPrize);
  }
};
static_assert(RECORD_BYTES<WinnersRec> == WINNERS_REC_BYTES);

// The first record of that tournament.
std::optional<WinnersRec> FindWinners(const SharedFile& file, long tourneyNumber);

// Writes behind the last whole record, so that a torn one does not shift those after it.
FileResult AppendWinners(SharedFile& file, const WinnersRec& winners);

}  // namespace talvern
