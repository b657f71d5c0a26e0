// What depends on the clock: waits and reseeding.
#include "common/random.h"
#include "common/waiting.h"
#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {
namespace {

using Waiting = InFolder;

TEST_F(Waiting, MidnightDoesNotLengthenAWait) {
  // This puts the clock one second before midnight, so a wait of two seconds has to cross it; the
  // check of the day below proves that it did.
  TestDevices().CalendarStart += 12 * 3600 - 1;
  Station station([] { WaitSeconds(2.0f); });
  ASSERT_TRUE(station.Ends());
  EXPECT_EQ(LocalTime().Day, 16);
  EXPECT_TRUE(std::chrono::abs(TestDevices().Elapsed - 2s) <= TICK);
}

TEST_F(Waiting, PollEndsWithTheCompleteFileOrTheLastPoll) {
  for (const std::string contents : {"full", "too long"}) {
    WriteFile("A", "");
    bool complete = false;
    // The poll wants 4 bytes and tries 5 times. "full" meets that size, while the 8 bytes of "too
    // long" do not, so the poll then has to run out and give false.
    Station station([&] { complete = PollForSize("A", 4, 5); });
    station.RunFor(4500ms);
    ASSERT_FALSE(station.HasEnded());
    WriteFile("A", contents);
    ASSERT_TRUE(station.Ends(2s));
    EXPECT_EQ(complete, contents == "full");
  }
}

TEST_F(Waiting, HangUpIsNotTakenForAFileThatNeverCame) {
  TestDevices().HungUp = true;
  Station station([] {
    // A plain false would look the same as a file that never came, so a hang-up has to be thrown.
    EXPECT_THROW((void)PollForSize("A", 4, 5), HungUp);
    EXPECT_THROW(RetryUntil([] { return false; }, [] {}), HungUp);
  });
  EXPECT_TRUE(station.Ends());
}

TEST(Random, ReseedingWithinOneTickKeepsTheOdds) {
  Random random;
  std::array<int, 6> counts{};
  for (int draw = 0; draw < 6000; ++draw) {
    // The clock is not moved between draws, so seeding from the time alone would repeat one draw
    // 6000 times.
    Reseed(random);
    ++counts.at(RandomBelow(random, 6));
  }
  for (int count : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST(Random, StationsStartedAtDifferentTimesDrawDifferently) {
  Random first, second;
  Reseed(first);
  TestDevices().Elapsed += 1s;
  Reseed(second);
  EXPECT_NE(RandomFraction(first), RandomFraction(second));
}

}  // namespace
}  // namespace talvern::testing
