// The course that comes with the game is edited by hand. These catch the slips that spoil play.
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "common/course_index.h"
#include "common/course_script.h"
#include "common/numbers.h"
#include "common/text.h"
#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Le;

struct Hole {
  HoleRec Rec;
  Description Text;
  MapGrid Map;
  GreenGrid Green;
};

// Writes the script into the test's folder, indexes it and reads all the holes before each test,
// so the tests work on parsed holes and not on text. A hole that cannot be read or played ends the
// set-up there.
class Hollymer : public InFolder {
 protected:
  void SetUp() override {
    WriteFile("HOLLYMER.SCR", source_);
    DosFile script = DosOpen("HOLLYMER.SCR");
    index_ = ScanScript(script).value();
    name_ = FindCourseName(script);
    for (int i = 0; i < HOLES_PER_ROUND; ++i) {
      Hole& hole = holes_[i];
      // The order matters: ReadLandscape and ReadGreen are handed the record that ReadVariables
      // has filled, and && stops at the first section that fails.
      ASSERT_TRUE(ReadDescription(script, index_.Descriptions[i], hole.Text) &&
                  ReadVariables(script, index_.Variables[i], hole.Rec) &&
                  ReadLandscape(script, index_.Landscapes[i], hole.Rec, hole.Map) &&
                  ReadGreen(script, index_.Greens[i], hole.Rec, hole.Green));
      ASSERT_TRUE(IsPlayable(hole.Rec)) << "hole " << i + 1;
    }
  }

  void ForEachHole(auto check) {
    for (int i = 0; i < HOLES_PER_ROUND; ++i) {
      SCOPED_TRACE("hole " + IntToText(i + 1));
      check(holes_[i], i);
    }
  }

  const std::string source_ = ReadFile(SourcePath("courses/HOLLYMER.SCR"));
  std::optional<std::string> name_;
  CourseIndex index_;
  std::array<Hole, HOLES_PER_ROUND> holes_;
};

int Yards(const HoleRec& hole) {
  // A row counts for twice as many yards as a column, and the two distances are added, not taken
  // as a diagonal.
  return MAP_COL_YARDS *
         (2 * std::abs(hole.TeeRow - hole.PinRow) + std::abs(hole.TeeCol - hole.PinCol));
}

// The row or column of the map under one of the green's.
int OnMap(int place, int cup, int pin) {
  // About ten and a half places of the green make one of the map: 5 places from the cup is still
  // the pin's own row or column, 6 places is the next.
  return pin + Round(Real(place - cup) / 10.5f);
}

TEST_F(Hollymer, IsAPar72WithLengthsThatSuitThePars) {
  constexpr int SHORTEST[] = {126, 336, 532};
  constexpr int LONGEST[] = {210, 434, 588};
  int par = 0;
  ForEachHole([&](const Hole& hole, int) {
    par += hole.Rec.Par;
    // Par 3 gives index 0, par 4 index 1 and par 5 index 2 in both tables.
    const int kind = hole.Rec.Par - 3;
    EXPECT_THAT(Yards(hole.Rec), AllOf(Ge(SHORTEST[kind]), Le(LONGEST[kind])));
  });
  EXPECT_EQ(par, 72);
  EXPECT_EQ(name_, "Hollymer Golf Club");
}

TEST_F(Hollymer, CupsAreInViewAndAwayFromTheEdge) {
  ForEachHole([](const Hole& hole, int) {
    const HoleRec& rec = hole.Rec;
    EXPECT_EQ(hole.Map.At(rec.PinRow, rec.PinCol), PIN);
    EXPECT_LE(rec.CupRow, 21);
    for (int side : {-1, 1}) {
      // The places one row above and below the cup, and two columns to either side, have to be
      // level.
      EXPECT_EQ(hole.Green.At(rec.CupRow + side, rec.CupCol), LEVEL);
      EXPECT_EQ(hole.Green.At(rec.CupRow, rec.CupCol + 2 * side), LEVEL);
    }
  });
}

TEST_F(Hollymer, NoPenaltyLiesUnderAGreen) {
  ForEachHole([](const Hole& hole, int) {
    const HoleRec& rec = hole.Rec;
    for (int row = 0; row <= rec.GreenRowCount; ++row) {
      for (int col = 1; col <= rec.GreenWidth; ++col) {
        const char ground =
            hole.Map.At(OnMap(row, rec.CupRow, rec.PinRow), OnMap(col, rec.CupCol, rec.PinCol));
        // A failed ASSERT leaves just this lambda, so the first bad place of a hole is reported
        // and the remaining holes are still checked.
        ASSERT_THAT(ground, ::testing::Not(AnyOf(WATER, HAZARD, HOUSES, OUT_OF_BOUNDS)))
            << "green row " << row << ", column " << col;
      }
    }
  });
}

// Every shot at the pin from such a lie would be lost and dropped back on it.
TEST_F(Hollymer, NoLieIsWalledOffFromThePin) {
  ForEachHole([](const Hole& hole, int) {
    const auto isLie = AnyOf(FAIRWAY, LIGHT_ROUGH, DEEP_ROUGH, SAND, TREES, CART_PATH, TEE);
    for (int row = 0; row < hole.Rec.MapRowCount; ++row) {
      // The next row towards the pin: with the pin in row 3, row 7 looks at row 6 and row 1 at row
      // 2. The pin's own row looks at the row after it.
      const int ahead = row > hole.Rec.PinRow ? row - 1 : row + 1;
      for (int col = 1; col <= MAP_ROW_CHARS; ++col) {
        if (!::testing::Value(hole.Map.At(row, col), isLie)) continue;
        ASSERT_THAT(hole.Map.At(ahead, col), ::testing::Not(AnyOf(HOUSES, OUT_OF_BOUNDS)))
            << "from row " << row << ", column " << col;
      }
    }
  });
}

TEST_F(Hollymer, DescriptionsAreShownWholeAndGiveTheTrueLength) {
  ForEachHole([&](const Hole& hole, int i) {
    EXPECT_THAT(hole.Text[0], HasSubstr("Par " + IntToText(hole.Rec.Par) + ", " +
                                        IntToText(Yards(hole.Rec)) + " yds"));
    // The index holds byte offsets into the script, which was written to the folder unchanged, so
    // they serve for the source text as well. The first line read there is compared with the first
    // line of the description.
    std::istringstream written(source_.substr(index_.Descriptions[i]));
    std::size_t count = 0;
    for (std::string line; std::getline(written, line) && !Contains(line, "END DESCRIPTION");) {
      // A description with more lines than the game keeps fails here, before the index goes past
      // the end.
      ASSERT_LT(count, hole.Text.size());
      EXPECT_EQ(TrimLeft(hole.Text[count++]), TrimLeft(line));
    }
  });
}

}  // namespace
}  // namespace talvern::testing
