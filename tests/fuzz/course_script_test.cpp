// Damaged course scripts and indexes, read by both programs.
#include <filesystem>

#include "common/course_index.h"
#include "common/course_script.h"
#include "tests/fuzz/fuzz.h"
#include "tests/fuzz/sessions.h"
#include "tests/game/fixture.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

// Keywords, odd values and lines of map and green, as a course's author might get them wrong. The
// mutator makes long lines of its own.
const std::vector<std::string> SCRIPT_WORDS = {"BEGIN HOLE 1",
                                               "BEGIN HOLE 18",
                                               "BEGIN HOLE 99",
                                               "BEGIN HOLE -5",
                                               "BEGIN HOLE",
                                               "END HOLE",
                                               "BEGIN GLOBAL VARIABLES",
                                               "END GLOBAL VARIABLES",
                                               "BEGIN TOURNAMENT",
                                               "BEGIN DESCRIPTION",
                                               "END DESCRIPTION",
                                               "BEGIN VARIABLES",
                                               "END VARIABLES",
                                               "BEGIN LANDSCAPE",
                                               "END LANDSCAPE",
                                               "BEGIN GREEN",
                                               "END GREEN",
                                               "REM",
                                               "PAR 4",
                                               "PAR 99999",
                                               "PAR -3",
                                               "PAR",
                                               "WIND DIRECTION: E",
                                               "WIND DIRECTION:",
                                               "NAME OF COURSE:",
                                               "Name of course: X",
                                               "DRIVER DISTANCE: 99999",
                                               "PWEDGE DISTANCE: -40",
                                               "    LLLLLLLLLLLLLLLLL",
                                               "    F",
                                               "    GGGGGGGG",
                                               "    OOOO",
                                               "\x1a",
                                               "L                                  F",
                                               "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG"};

// The two real scripts: the course that comes with the game and the tests' own.
std::vector<std::string> SeedScripts() {
  const TempFolder folder;
  WriteCourse(COURSE);
  // Both scripts are returned as strings, so they outlive the temporary folder in which the second
  // one was written.
  return {ReadFile(SourcePath("courses/HOLLYMER.SCR")), ReadFile(ScriptFile(COURSE))};
}

std::string DamagedScript(FuzzCase fuzz, const std::vector<std::string>& seeds) {
  Mutator& random = fuzz.Random;
  // The seed is drawn from the case's own generator before the script is picked. A second mutator
  // is made because this one has to know the script's keywords.
  return Mutator(random.Below(1 << 30), SCRIPT_WORDS).Mutate(random.Pick(seeds));
}

// Every section of every hole reads, and what it gives stays inside the grids.
void ExpectEveryHoleReads(DosFile& script, const CourseIndex& index) {
  // The checks are EXPECTs, so one section that fails does not keep the others from being read.
  ClubDistances distances{};
  (void)FindCourseName(script);
  EXPECT_TRUE(ReadClubDistances(script, index.Globals, distances));
  for (int entry = 0; entry < HOLES_PER_ROUND; ++entry) {
    SCOPED_TRACE(entry + 1);
    // These are made anew for each hole, so nothing read for the hole before can hide a section
    // that gave nothing.
    HoleRec hole;
    MapGrid map;
    GreenGrid green;
    Description text;
    EXPECT_TRUE(ReadDescription(script, index.Descriptions[entry], text));
    // The variables are read before the map and the green because both of those are handed the
    // same record.
    EXPECT_TRUE(ReadVariables(script, index.Variables[entry], hole));
    EXPECT_TRUE(ReadLandscape(script, index.Landscapes[entry], hole, map));
    EXPECT_TRUE(ReadGreen(script, index.Greens[entry], hole, green));
    EXPECT_LE(hole.MapRowCount, MAX_MAP_ROWS);
    EXPECT_LE(hole.GreenRowCount, MAX_GREEN_ROWS);
    // Without a width there is no green, and so no cup to look for. Otherwise the cup's row and
    // column must be inside the grid and hold the cup's mark.
    if (hole.GreenWidth > 0) {
      EXPECT_EQ(green.At(hole.CupRow, hole.CupCol), CUP);
    }
  }
}

void ReadScript(const std::string& script) {
  WriteFile("X.SCR", script);
  // However damaged the script is, an index must be built, and at its full size, before it can be
  // decoded. Each ASSERT leaves this function, so a bad index is not used any further.
  ASSERT_TRUE(BuildCourseIndex("X.SCR", "X.NDX"));
  const std::string index = ReadFile("X.NDX");
  ASSERT_EQ(std::ssize(index), INDEX_FILE_BYTES);
  DosFile file = DosOpen("X.SCR");
  ExpectEveryHoleReads(file, Decode<CourseIndex>(index));
}

TEST(CourseScripts, AnyScriptGetsAnIndexAndEverySectionReads) {
  // The seeds are read once and shared, since every case starts from one of the same two scripts.
  const std::vector<std::string> seeds = SeedScripts();
  Fuzz(
      "scripts", 300, [&](FuzzCase fuzz) { return DamagedScript(fuzz, seeds); },
      [](const std::string& script, FuzzCase) { ReadScript(script); });
}

TEST(CourseScripts, AnIndexOfAnyOffsetsReadsEverySection) {
  const std::string script = ReadFile(SourcePath("courses/HOLLYMER.SCR"));
  std::string index;
  {
    // The folder is needed just to build one good index. The block ends its life before the cases
    // start, and the index is kept in memory.
    const TempFolder folder;
    WriteFile("X.SCR", script);
    ASSERT_TRUE(BuildCourseIndex("X.SCR", "X.NDX"));
    index = ReadFile("X.NDX");
  }
  const auto damage = [&](FuzzCase fuzz) {
    // No words are given here, but the places where the index's fields start are, so that damage
    // can be aimed at whole offsets.
    Mutator random(fuzz.Random.Below(1 << 30), {}, FieldStarts<CourseIndex>());
    std::string damaged = random.Mutate(index);
    damaged.resize(INDEX_FILE_BYTES);  // a short or long index is never read
    return damaged;
  };
  // The script itself stays whole in these cases; what is wrong is where reading starts. The
  // damaged index is decoded straight from memory, so no index file is written.
  Fuzz("indexes", 300, damage, [&](const std::string& damaged, FuzzCase) {
    WriteFile("X.SCR", script);
    DosFile file = DosOpen("X.SCR");
    ExpectEveryHoleReads(file, Decode<CourseIndex>(damaged));
  });
}

// The tournament's course is damaged: the game loads a hole of it and plays, or says why not; the
// utility indexes it and takes its name.
void PlayDamagedCourse(const std::string& script, FuzzCase fuzz) {
  LayOutFolder();
  PlayerRec alice = StoredPlayer(0);
  // Below gives 0 to 17, so the player stands on any of holes 1 to 18 and different parts of the
  // damaged script get loaded.
  alice.Hole = 1 + fuzz.Random.Below(HOLES_PER_ROUND);
  StorePlayer(0, alice);
  WriteFile(ScriptFile(COURSE), script);
  // The index's time has to be taken before the index is removed on the next line, since
  // last_write_time throws for a file that does not exist. The script ends up a day older than
  // that index was.
  fs::last_write_time(ScriptFile(COURSE), fs::last_write_time(IndexFile(COURSE)) - 24h);
  // With the old index gone, offsets into the whole script cannot be used on the damaged one.
  fs::remove(IndexFile(COURSE));
  // Taken after the damage is done, so the test's own changes are not counted as writes by the
  // program.
  const Files before = ReadFolder();
  // Cases 3, 7, 11 and so on go to the utility, the others to the game.
  if (fuzz.Number % 4 == 3) {
    Station utility = StartUtility();
    // The text is split after the escape because a hex escape takes in every hex digit that
    // follows: unsplit, the c and b of the next part would become part of it.
    Drive(utility, Typed("cfTESTLINK\r  \x1b"
                         "cbTESTLINK\r a  "));
    Drive(utility, RandomKeys(fuzz.Random, 40, UTILITY_KEYS));
    // The utility has to end before the folder is read, or a write still to come would be missed.
    ExpectEndsOnHangUp(utility);
    return ExpectOnlyAllowedWrites(before, ReadFolder(), UtilityMayWrite());
  }
  Station game = StartGame();
  Drive(game, Typed("secret\r1"));
  PlayOnAndHangUp(game, fuzz.Random);
  ExpectOnlyAllowedWrites(before, ReadFolder(), GameMayWrite(before));
}

TEST(CourseScripts, ADamagedCourseIsPlayedOrRefusedByTheGameAndIndexedByTheUtility) {
  const std::vector<std::string> seeds = SeedScripts();
  // Far fewer cases than above, as each one lays out a folder and runs a whole program.
  Fuzz(
      "courses", 40, [&](FuzzCase fuzz) { return DamagedScript(fuzz, seeds); }, PlayDamagedCourse);
}

}  // namespace
}  // namespace talvern::testing
