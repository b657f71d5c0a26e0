/*
 * Calls the rule functions for aim, wind, lies, slopes, clubs and the cup with given numbers and
 * compares the results, without a station or any file. The functions take their whole input as
 * arguments, so the tests need no preparation and no order. Dice matter only for the carries,
 * where many shots are thrown and the ends of the range compared.
 */
#include "game/play/rules.h"

#include <gtest/gtest.h>

#include <set>

#include "game/play/aim.h"
#include "game/play/flight.h"

namespace talvern::grevin {
namespace {

TEST(Aim, PathsAreRunsOfRowsAndThenColumns) {
  // At 45 degrees one row is followed by two columns, at 225 the same the other way; the straight
  // angles repeat one letter.
  const std::pair<int, std::string> cases[] = {{0, "NNNNNN"},   {90, "EEEEEE"}, {180, "SSSSSS"},
                                               {270, "WWWWWW"}, {45, "NEENEE"}, {225, "SWWSWW"}};
  for (const auto& [angle, expected] : cases) {
    Path path = ShotPathOf(angle);
    std::string walk;
    while (walk.size() < expected.size()) {
      const Spot move = NextStep(path).Move;
      // The row is looked at first, so a step that moved both ways would read as N or S and spoil
      // the expected word.
      walk += move.Row < 0 ? 'N' : move.Row > 0 ? 'S' : move.Col < 0 ? 'W' : 'E';
    }
    EXPECT_EQ(walk, expected) << angle;
  }
}

TEST(Aim, TheDefaultPassesNearTheTargetInEveryQuadrant) {
  const Spot ball{20, 30};
  EXPECT_EQ(ComputeDefaultAim(ball, ball), 90);
  EXPECT_EQ(ComputeDefaultAim(ball, {20, 3}), 270);
  EXPECT_EQ(ComputeDefaultAim(ball, {3, 30}), 0);
  EXPECT_EQ(ComputeDefaultAim(ball, {23, 30}), 180);
  // One offset for each quadrant; the first puts the target at row 17, column 36.
  for (Spot offset : {Spot{-3, 6}, {-9, -4}, {5, 11}, {7, -2}}) {
    const Spot target = ball + offset;
    const Spot end = TraceLineToTarget(ComputeDefaultAim(ball, target), ball, target);
    // The traced line need not hit the target, but must come within three columns of it.
    EXPECT_LE(ColumnsBetween(end, target), 3) << offset.Row << ',' << offset.Col;
  }
}

// The letter tells where the wind blows to: N adds 29 to a shot aimed at 0 and takes 29 from one
// aimed at 180, while across the aim it does nothing.
TEST(Rules, TheWindActsAlongTheAim) {
  EXPECT_EQ(WindEffect(200, 29, 'N', 0), 29);
  EXPECT_EQ(WindEffect(200, 29, 'N', 180), -29);
  EXPECT_EQ(WindEffect(200, 29, 'N', 90), 0);
  EXPECT_EQ(WindEffect(200, 29, 'E', 181), 0);
  EXPECT_EQ(WindEffect(200, 29, 'E', 270), -29);
  EXPECT_EQ(WindEffect(600, 30, 'N', 300), 29);  // the uneven last quadrant
  EXPECT_EQ(WindEffect(600, 30, 'S', 300), -30);
  EXPECT_EQ(WindEffect(600, 30, 'W', 300), 59);
}

TEST(Rules, EachLieHasItsRangeOfCarries) {
  const std::tuple<char, int, int> cases[] = {{DEEP_ROUGH, 70, 80},
                                              {LIGHT_ROUGH, 80, 90},
                                              {TREES, 70, 100},
                                              {SAND, 60, 80},
                                              {FAIRWAY, 94, 106}};
  Random dice;
  for (const auto& [lie, least, most] : cases) {
    std::set<int> carries;
    // With 2000 shots for each lie both ends of its range turn up; the set is sorted, so its first
    // and last elements are those ends.
    for (int shot = 0; shot < 2000; ++shot) carries.insert(CarryFromLie(lie, 200, 0.5f, dice));
    EXPECT_EQ(*carries.begin(), least);
    EXPECT_EQ(*carries.rbegin(), most);
  }
}

TEST(Rules, ASlopeGathersPace) {
  int feet = 30;
  float run = 0.0f;
  for (int expected : {31, 32, 34, 36, 38}) {
    // Rounded at each step, as the whole feet go into the next one: the slope adds 1, 1, 2, 2 and
    // 2 while the run grows from 0 to 1.
    feet = Round(Real(feet) + SlopeEffect(SLOPE_EAST, 90, run));
    run += 0.25f;
    EXPECT_EQ(feet, expected);
  }
}

TEST(Rules, ClubAlignmentAndCup) {
  const Game game;
  EXPECT_EQ(ClubNames[DefaultClub(game.ClubDistance, 120)], "9I");
  EXPECT_EQ(ClubNames[DefaultClub(game.ClubDistance, 300)], "DR");
  // The results wrap around the circle: 20 less 27 is -7, which becomes 353, and 330 plus 36 is
  // 366, which becomes 6.
  EXPECT_EQ(AlignedAim({.AimAngle = 20, .FlightCount = 8}), 353);
  EXPECT_EQ(AlignedAim({.AimAngle = 330, .FlightCount = 36}), 6);
  EXPECT_TRUE(DropsInCup(9, 19));
  EXPECT_TRUE(DropsInCup(19, 5));
  EXPECT_FALSE(DropsInCup(20, 5));
  EXPECT_FALSE(DropsInCup(80, 1));
}

TEST(Rules, TheGreenIsAnchoredAtTheCup) {
  const HoleRec hole{.PinCol = 16, .PinRow = 6, .CupCol = 21, .CupRow = 10, .GreenRowCount = 21};
  // The ball lies one map column right of the pin and one row above it, which is 11 green columns
  // right of the cup, 21 + 11 = 32, and 10 green rows up, 10 - 10 = 0.
  PlayerRec player{.BallMapCol = 17.0f, .BallMapRow = 5.0f};
  ASSERT_TRUE(MapBallToGreen(player, hole));
  EXPECT_EQ(player.BallGreenCol, 32);
  EXPECT_EQ(player.BallGreenRow, 0);
  player.BallMapRow = 8.0f;
  EXPECT_FALSE(MapBallToGreen(player, hole));
  // A ball off the green leaves the earlier green row as it was.
  EXPECT_EQ(player.BallGreenRow, 0);
}

}  // namespace
}  // namespace talvern::grevin
