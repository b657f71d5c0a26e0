// Damaged data files, read and then used by both programs.
#include "common/course_index.h"
#include "common/course_script.h"
#include "common/courses_file.h"
#include "common/winners_file.h"
#include "tests/fuzz/fuzz.h"
#include "tests/fuzz/sessions.h"
#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

struct Target {
  std::string File;
  std::vector<std::size_t> Fields;
  int RecordBytes = 0;  // a case damages one record of the file, or the whole of a small one
  int Records = 1;
};

// The players file twice, since a player's record is read in more ways than any other.
const std::vector<Target> TARGETS = {
    {CONFIG_FILE, FieldStarts<ConfigRec>()},
    {PLAYERS_FILE, FieldStarts<SlotRec>(), PLAYER_SLOT_BYTES, 4},
    {TOURNEY_FILE, FieldStarts<TourneyRec>()},
    {PLAYERS_FILE, FieldStarts<SlotRec>(), PLAYER_SLOT_BYTES, 2},
    {COURSES_FILE, FieldStarts<CourseRec>(), COURSE_REC_BYTES, 3},
    {TOURNEY_STATS_FILE, FieldStarts<std::array<StatsRec, HOLES_PER_ROUND>>()},
    {CourseStatsFile(COURSE), FieldStarts<std::array<StatsRec, HOLES_PER_ROUND>>()},
    {IndexFile(COURSE), FieldStarts<CourseIndex>()},
    {WINNERS_FILE, FieldStarts<WinnersRec>()},
};

// Which file, and how it is damaged. The first line of the input names it.
std::string DamagedFolderFile(FuzzCase fuzz) {
  const Target& target = TARGETS[fuzz.Number % TARGETS.size()];
  const TempFolder folder;
  LayOutFolder();
  std::string bytes = ReadFile(target.File);
  Mutator damage(fuzz.Random.Below(1 << 30), {}, target.Fields);
  if (target.RecordBytes == 0 || fuzz.Random.OneIn(8)) {
    bytes = damage.Mutate(bytes);
  } else {
    const std::size_t offset =
        std::size_t{1} * target.RecordBytes * fuzz.Random.Below(target.Records);
    bytes.replace(offset, target.RecordBytes,
                  damage.Mutate(bytes.substr(offset, target.RecordBytes)));
  }
  return target.File + '\n' + bytes;
}

// The game logs in and goes through its pages, plays a few strokes and presses keys; or the
// utility goes through its lists and forms.
void UseDamagedFile(const std::string& input, FuzzCase fuzz) {
  LayOutFolder();
  const std::size_t end = input.find('\n');
  WriteFile(input.substr(0, end), After(input, end + 1));
  const Files before = ReadFolder();
  if (fuzz.Number % 3 == 2) {
    Station utility = StartUtility();
    for (std::string_view tour : {"pa1\r   \x1b\x1b", "ta   \x1b\x1b", "ca   \x1b\x1b", "o\x1b"}) {
      Drive(utility, Typed(tour));
    }
    Drive(utility, RandomKeys(fuzz.Random, 100, UTILITY_KEYS));
    ExpectEndsOnHangUp(utility);
    return ExpectOnlyAllowedWrites(before, ReadFolder(), UtilityMayWrite());
  }
  Station game = StartGame();
  const bool practises = fuzz.Random.OneIn(3);
  Drive(game, Typed(practises ? "secret\r21" : "secret\r1"));
  Drive(game, Typed("t s yyn l n yyy p yyn d h yyyyyyyy  "));
  PlayOnAndHangUp(game, fuzz.Random);
  ExpectOnlyAllowedWrites(before, ReadFolder(), GameMayWrite(before));
}

TEST(DataFiles, ADamagedFileIsRebuiltRefusedOrUsedWithoutHarmByBothPrograms) {
  Fuzz("data-files", 100, DamagedFolderFile, UseDamagedFile);
}

}  // namespace
}  // namespace talvern::testing
