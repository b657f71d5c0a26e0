// Course scripts and their indexes.
#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>

#include "common/course_index.h"
#include "common/course_script.h"
#include "platform/clock.h"
#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

using ::testing::FieldsAre;

std::string Times(int count, std::string_view text) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

// Counts processor time instead of elapsed time, so that waiting and other programs' load stay out
// of the cost comparison below.
Duration ProcessorTimeOfThisThread() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Rows count from 0 but columns from 1, so this reads columns 1 to count.
std::string Cells(const auto& grid, int row, int count) {
  std::string cells;
  for (int col = 1; col <= count; ++col) cells += grid.At(row, col);
  return cells;
}

// The records live through a whole test, so a second Landscape or Green call reads over the
// results of the first. Landscape has to come before Green where a cup is missing, because the cup
// is then placed from the pin that Landscape found.
class Script : public InFolder {
 protected:
  // "HEAD" and its line end take six bytes. It can't be 0, since that offset stands for a section
  // that isn't there.
  static constexpr long START = 6;

  // A script whose section starts at START.
  DosFile& Section(const std::string& text) {
    WriteFile("A.SCR", "HEAD\r\n" + text);
    // Replaces the file opened before, so a reference from an earlier call is dead after this.
    return script_.emplace(DosOpen("A.SCR"));
  }
  void Landscape(const std::string& text) {
    ASSERT_TRUE(ReadLandscape(Section(text), START, hole_, map_));
  }
  void Green(const std::string& text) {
    ASSERT_TRUE(ReadGreen(Section(text), START, hole_, green_));
  }

  std::optional<DosFile> script_;
  HoleRec hole_;
  MapGrid map_;
  GreenGrid green_;
};

// REM anywhere in a line makes it a comment here, even inside "Bremen", so that line is passed
// over and "Next" is found. One character after the colon is skipped whatever it is, which costs
// "Pine" its P. An empty name differs from none at all.
TEST_F(Script, NameIsTheFirstThatIsNoComment) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Name of Course:   Pine Hills\r\nNAME OF COURSE: Other", "Pine Hills"},
      {"Name of Course:Pine Hills", "ine Hills"},
      {"Name of Course: Bremen\nName of Course: Next", "Next"},
      {"rem end global variables\nName of Course: Late", "Late"},
      {"end global variables\nName of Course: Late", std::nullopt},
      {"NAME OF COURSE:", ""}};
  for (const auto& [text, name] : cases) EXPECT_EQ(FindCourseName(Section(text)), name) << text;
}

// The folder is put in front as given. A name that is empty or holds a path, a drive or a wildcard
// gives an empty file name.
TEST_F(Script, FileNamesStayInTheFolder) {
  EXPECT_EQ(ScriptFile("PINE", "C:\\GOLF\\"), "C:\\GOLF\\PINE.SCR");
  EXPECT_EQ(IndexFile("PINE"), "PINE.NDX");
  EXPECT_EQ(CourseStatsFile("PINE"), "PINE.STA");
  for (const char* name : {"", "../A", "..\\A", "C:A", "*"}) EXPECT_EQ(IndexFile(name), "") << name;
}

// Values that don't count leave the 7 in place; 0.4 is among them because it rounds to 0. Halves
// go to the even number, so 90.5 gives 90 and 61.5 gives 62, and 99999 stops at 32767. REM hides
// nothing in this section: the later 250 replaces the 200.
TEST_F(Script, OnlyDistancesAboveZeroCount) {
  ClubDistances yards;
  yards.fill(7);
  ASSERT_TRUE(ReadClubDistances(Section("Driver Distance: 200\nREM DRIVER DISTANCE: 250\n"
                                        "3 WOOD DISTANCE: 0\n5 WOOD DISTANCE: -5\n"
                                        "2 IRON DISTANCE: far\n3 IRON DISTANCE: 0.4\n"
                                        "9 IRON DISTANCE: 99999\n"
                                        "PWEDGE DISTANCE: 90.5 SWEDGE DISTANCE: 61.5\n"
                                        "end global variables\n4 IRON DISTANCE: 1\n"),
                                START, yards));
  EXPECT_EQ(yards, (ClubDistances{250, 7, 7, 7, 7, 7, 7, 7, 7, 7, 32767, 90, 62}));
}

// Four characters of margin go and 36 of the remaining 40 stay. A line shorter than the margin
// still takes up a row, as an empty one. The second read must also clear what the first left
// behind, and "Remember" is no comment although it begins with REM.
TEST_F(Script, DescriptionLosesItsMarginAndExcess) {
  Description text;
  ASSERT_TRUE(ReadDescription(Section(Times(14, "1234" + Times(40, "x") + "\n")), START, text));
  EXPECT_EQ(text[12], Times(36, "x"));
  ASSERT_TRUE(ReadDescription(Section("ab\n    Remember\nend description\n    No"), START, text));
  EXPECT_EQ(text, (Description{"", "Remember"}));
}

// Trailing blanks are dropped before the last character is taken. "PAR 10" therefore ends in 0 and
// gives par 0, and "NW" gives W. A wind line that ends in its colon gives N.
TEST_F(Script, VariablesGoByTheLastCharacter) {
  const std::tuple<const char*, int, char> cases[] = {
      {"Par = 5  \nwind direction: s", 5, 'S'},
      {"PAR 10\nWIND DIRECTION: NW", 0, 'W'},
      {"PAR x\nWIND DIRECTION:", 0, 'N'},
      {"WIND DIRECTION E\nPAR 3\nend variables\nPAR 4", 3, 'E'}};
  for (const auto& [text, par, wind] : cases) {
    // A new record for each case, so that no value can carry over from the case before.
    HoleRec hole;
    ASSERT_TRUE(ReadVariables(Section(text), START, hole));
    EXPECT_THAT(std::pair(hole.Par, hole.Wind), FieldsAre(par, wind)) << text;
  }
}

// The first row has 15 characters once trimmed, so its frame stands in columns 1 and 17. An empty
// line is a row of nothing but "o", while a REM line is no row. A row of 100 characters is cut to
// 79 between its frame columns, and 60 rows are cut to 50.
TEST_F(Script, LandscapeRowsAreTrimmedFramedAndTranslated) {
  Landscape("  . b;st^xhcoglf?  \nrem no row\n\n" + Times(100, "T") + "\nend landscape\nT");
  EXPECT_EQ(Cells(map_, 0, 17), "o\xB1\xB2\xB1\xB0.\x0F\xF7\xFA\xE3\xF0o\xDB\xFE\xE2?o");
  EXPECT_EQ(Cells(map_, 1, 80), Times(80, "o"));
  EXPECT_EQ(Cells(map_, 2, 81), "o" + Times(79, "\x0F") + "o");
  EXPECT_EQ(hole_.MapRowCount, 3);
  Landscape(Times(60, "T\n"));
  EXPECT_EQ(hole_.MapRowCount, 50);
}

// The frame takes column 1, so a row's first character is in column 2. The last F is the third
// character of row 1, hence pin (1, 4), and the last L gives tee (3, 4). Without an F the pin goes
// to the middle of the green: rows 0 to 2 and columns 2 to 4 give (1, 3).
TEST_F(Script, LastTeeAndPinCountAndAMissingPinIsCentred) {
  Landscape("F.G\nGGFG\nL\nL.L");
  EXPECT_THAT(std::tie(hole_.TeeRow, hole_.TeeCol, hole_.PinRow, hole_.PinCol),
              FieldsAre(3, 4, 1, 4));
  EXPECT_THAT(std::tie(hole_.GreenTop, hole_.GreenLeft, hole_.GreenBottom, hole_.GreenRight),
              FieldsAre(0, 2, 1, 5));
  Landscape("GGG\nGGG\nGGG");
  EXPECT_THAT(std::tie(hole_.PinRow, hole_.PinCol), FieldsAre(1, 3));
}

// The first four characters are margin; blanks after them are part of the green. Row 2 therefore
// has its cup in column 3, and this later cup replaces the one in row 0. A line shorter than the
// margin still makes a row.
TEST_F(Script, GreenKeepsCaseAndLeadingBlanks) {
  Green("1234 ><^vFfSsO  \nrem no row\n12\n      o\nend green\n    o");
  // The literal is split because an f right after \xB2 would be read as another hex digit.
  EXPECT_EQ(Cells(green_, 0, 11),
            " ><^v\xB2"
            "f\xDB\xDBo\xB2");
  EXPECT_EQ(Cells(green_, 1, 80), Times(80, "\xB2"));
  EXPECT_THAT(std::tie(hole_.GreenRowCount, hole_.CupRow, hole_.CupCol), FieldsAre(3, 2, 3));
}

// The pin is in the bottom right corner of its green, so in a green of two rows by three columns
// the cup lands in that corner too, at (1, 3), and is drawn into the grid. Of 50 rows 41 are kept.
TEST_F(Script, MissingCupIsPlacedFromThePinInsideTheGrid) {
  Landscape("GGG\nGGF");
  Green(Times(50, Times(40, "F") + "\n"));
  EXPECT_THAT(std::tie(hole_.GreenRowCount, hole_.CupRow, hole_.CupCol), FieldsAre(41, 10, 21));
  Green("    FFF\n    FFF");
  EXPECT_THAT(std::tie(hole_.CupRow, hole_.CupCol), FieldsAre(1, 3));
  EXPECT_EQ(green_.At(1, 3), 'o');
}

// Par must be 3 to 5. "FL" has a pin and a tee but no green, and a grid of blanks counts as none.
// A missing cup does no harm, since reading the green places one.
TEST_F(Script, HoleNeedsParTeeGreenAndGrid) {
  const std::tuple<int, const char*, const char*, bool> cases[] = {
      {3, "GL", "    o", true},  {5, "GL", "    F", true},          {2, "GL", "    o", false},
      {6, "GL", "    o", false}, {4, "G", "    o", false},          {4, "FL", "    o", false},
      {4, "GL", "", false},      {4, "GL", "1234\n      \n", false}};
  // The same record serves all cases, so each read must also clear what the case before had found.
  for (const auto& [par, landscape, green, playable] : cases) {
    hole_.Par = par;
    Landscape(landscape);
    Green(green);
    EXPECT_EQ(IsPlayable(hole_), playable) << par << ' ' << landscape << ' ' << green;
  }
}

TEST_F(Script, SectionAtOffsetZeroIsEmpty) {
  DosFile& script = Section("    GL PAR 4");
  Description text;
  EXPECT_TRUE(ReadDescription(script, 0, text) && ReadVariables(script, 0, hole_) &&
              ReadLandscape(script, 0, hole_, map_) && ReadGreen(script, 0, hole_, green_));
  EXPECT_EQ(text, Description{});
  EXPECT_THAT(std::tie(hole_.Par, hole_.MapRowCount, hole_.GreenRowCount), FieldsAre(0, 0, 0));
}

// Each line has ten bytes and the section starts at 6, so byte 400 lies in the fortieth row. The
// rows before it must not reach the map or the record: the single row "GL", with its tee in column
// 3, has to survive.
TEST_F(Script, FailedReadChangesNothing) {
  Landscape("GL");
  DosFile& script = Section(Times(40, "TTTTTTTTT\n"));
  const OtherStation other("A.SCR", {400, 1});
  EXPECT_FALSE(ReadLandscape(script, START, hole_, map_));
  EXPECT_EQ(hole_.MapRowCount, 1);
  EXPECT_EQ(map_.At(0, 3), TEE);
}

using Index = InFolder;

// The offsets are those of the byte after the keyword's line, so they differ between the two line
// ends. The first BEGIN GREEN of a hole counts, even behind REM, and a later one doesn't replace
// it. END HOLE does not end the hole: hole 18 still gets its variables after it. Numbers 19 and 0
// leave no hole current, so what follows them isn't credited to hole 7.
TEST_F(Index, HoldsTheOffsetAfterEachKeywordThatCounts) {
  for (const char* lineEnd : {"\r\n", "\n"}) {
    std::string text;
    const auto add = [&](std::initializer_list<const char*> lines) {
      for (const char* line : lines) text.append(line).append(lineEnd);
      return static_cast<long>(text.size());
    };
    CourseIndex expected;
    expected.Globals = add({"begin global variables"});
    expected.Tournament = add({"Begin Tournament"});
    expected.Greens[17] = add({"REM BEGIN TOURNAMENT", "begin hole 18  ", "REM BEGIN GREEN"});
    expected.Variables[17] = add({"begin green", "end hole", "BEGIN VARIABLES"});
    expected.Descriptions[6] =
        add({"END HOLE", "BEGIN GREEN", "BEGIN HOLE 07", "BEGIN DESCRIPTION"});
    expected.Landscapes[6] = add({"BEGIN LANDSCAPE"});
    add({"END HOLE", "BEGIN HOLE 19", "BEGIN VARIABLES", "END HOLE", "BEGIN HOLE 0",
         "BEGIN GREEN"});
    WriteFile("A.SCR", text);
    // An old index full of other bytes, none of which may be left after the build.
    WriteFile("A.NDX", Times(400, "?"));

    std::vector<int> progress;
    EXPECT_TRUE(
        BuildCourseIndex("A.SCR", "A.NDX", [&](int blocks) { progress.push_back(blocks); }));
    EXPECT_EQ(ReadFile("A.NDX"), Encode(expected));
    EXPECT_EQ(progress, (std::vector{1, 2, 3, 4}));
  }
}

TEST_F(Index, IsCurrentOnlyIfWrittenAfterItsScriptWasWrittenAndPutInPlace) {
  namespace fs = std::filesystem;
  using namespace std::chrono_literals;
  // The script is put in place now, as any copy does, whatever time of writing it is given.
  const auto now = fs::file_time_type::clock::now();
  // Rounded down to a full minute, so that 10 and 20 seconds later surely fall within the same
  // one.
  const fs::file_time_type minute = std::chrono::floor<std::chrono::minutes>(now - 1h);
  const std::pair<fs::file_time_type, fs::file_time_type> stale[] = {
      {now - 24h, now - 1h},          // a script restored with its old time
      {now - 1h, now - 24h},          // a script written after the index
      {minute + 10s, minute + 20s}};  // both in one minute
  for (const auto& [scriptWritten, indexWritten] : stale) {
    WriteFile("A.NDX", Blanks(INDEX_FILE_BYTES));
    fs::last_write_time("A.NDX", indexWritten);
    WriteFile("A.SCR", "REM\r\nREM\r\nREM\r\nBEGIN GLOBAL VARIABLES\r\n");
    // This sets the time of writing but not the time of the file's last change, which stays at the
    // present. That is how a restored script can be told from an old one.
    fs::last_write_time("A.SCR", scriptWritten);
    EXPECT_FALSE(IsIndexCurrent("A.SCR", "A.NDX"));
    // An index written a minute after the script was put in place.
    fs::last_write_time("A.NDX", now + 1min);
    EXPECT_TRUE(IsIndexCurrent("A.SCR", "A.NDX"));
  }
  EXPECT_FALSE(IsIndexCurrent("A.SCR", "B.NDX"));
}

// 50 pairs of lines make 1100 bytes, so the lock on byte 1000 stops the scan near its end, after
// progress has been reported. The callback looks for an index during the scan, and the last call
// looks again after the failure.
TEST_F(Index, NothingIsWrittenDuringAScanOrAfterAFailedOne) {
  EXPECT_TRUE(BuildCourseIndex("A.SCR", "A.NDX") == FileStatus::Missing);
  WriteFile("A.SCR", Times(50, "BEGIN HOLE 1\nEND HOLE\n"));
  const OtherStation other("A.SCR", {1000, 1});
  const auto expectNoIndex = [](int) { EXPECT_FALSE(std::filesystem::exists("A.NDX")); };
  EXPECT_TRUE(BuildCourseIndex("A.SCR", "A.NDX", expectNoIndex) == FileStatus::Held);
  expectNoIndex(0);
}

// Every station that holds a file open adds to the cost of each look at its locks, so a build
// that took the script's gate for every line cost a crowd of stations seconds.
TEST_F(Index, CostsLittleMoreWhileManyStationsHoldTheScript) {
  std::string text;
  for (int hole = 1; hole <= HOLES_PER_ROUND; ++hole) {
    text += "BEGIN HOLE " + std::to_string(hole) + "\r\nBEGIN LANDSCAPE\r\n";
    text += Times(100, std::string(60, '.') + "\r\n") + "END LANDSCAPE\r\nEND HOLE\r\n";
  }
  WriteFile("A.SCR", text);
  const auto cost = [] {
    // The least of three runs, because a disturbance can only add to the cost.
    Duration least = Duration::max();
    for (int run = 0; run < 3; ++run) {
      const Duration before = ProcessorTimeOfThisThread();
      EXPECT_TRUE(BuildCourseIndex("A.SCR", "A.NDX"));
      least = std::min(least, ProcessorTimeOfThisThread() - before);
    }
    return least;
  };
  const Duration alone = cost();
  std::vector<SharedFile> stations;
  for (int station = 0; station < 800; ++station) stations.emplace_back("A.SCR");
  // A ratio instead of a time, so the speed of the machine doesn't matter. The stations must stay
  // open until the second measurement is done.
  EXPECT_LT(cost(), 3 * alone);
}

}  // namespace
}  // namespace talvern::testing
