// A course's index: where each section of its script begins, so that a hole loads with four seeks.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "common/dos_files.h"
#include "common/golf.h"
#include "common/record.h"

namespace talvern {

inline constexpr int INDEX_FILE_BYTES = 299;
inline constexpr int INDEX_WAIT_POLLS = 60;

// Each entry is the offset of the line after the section's keyword, or 0 if there is none.
struct CourseIndex {
  using ByHole = std::array<long, HOLES_PER_ROUND>;

  long Globals = 0;
  long Tournament = 0;
  ByHole Descriptions{};
  ByHole Variables{};
  ByHole Landscapes{};
  ByHole Greens{};
  std::array<char, 3> Spare{};

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.Globals, r.Tournament, r.Descriptions, r.Spare[0], r.Variables, r.Spare[1],
          r.Landscapes, r.Spare[2], r.Greens);
  }
};
static_assert(RECORD_BYTES<CourseIndex> == INDEX_FILE_BYTES);

// Told how many hole blocks have been scanned so far.
using ScanProgress = std::function<void(int)>;

// Empty if the script cannot be read to its end.
std::optional<CourseIndex> ScanScript(DosFile& script, const ScanProgress& progress = {});

// Scans the script and writes the index in one piece. After a failed scan it writes nothing.
FileResult BuildCourseIndex(std::string_view scriptName, std::string_view indexName,
                            const ScanProgress& progress = {});

// Whether the index was written after its script: later, to the minute, than the script was last
// written, and later than the script was last put in place, which a restore cannot set back.
bool IsIndexCurrent(std::string_view scriptName, std::string_view indexName);

// What a station notes of a script and its index after it has built the index: while neither
// stamp moves, it need not build it again. The script's holds the moment it was put in place, which
// a restore moves. The index's is its directory line alone, to the minute, so that another station
// that builds the index again within that minute does not set this one off.
std::string StampOfScript(std::string_view scriptName);
std::string StampOfIndex(std::string_view indexName);

}  // namespace talvern
