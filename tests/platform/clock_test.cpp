/*
 * Checks that pauses last whole ticks and keep an even pace. The Pause tests use a simulated
 * clock, which they move by hand through TestDevices. RealClock runs a separate probe process
 * instead, reads the times it reports and adds the time measured from outside.
 */
#include <sstream>

#include "common/waiting.h"
#include "tests/support/folder.h"
#include "tests/support/process.h"
#include "tests/support/station.h"

namespace talvern::testing {
namespace {

TEST(Pause, IsRoundedUpToATick) {
  // A tick lies between 0.05 and 0.06 seconds, so these need one and two ticks. A full second
  // needs 19, as 18 fall just short.
  for (const auto& [seconds, ticks] :
       {std::pair{0.0f, 0}, {0.001f, 1}, {0.05f, 1}, {0.06f, 2}, {1.0f, 19}}) {
    const Instant start = Now();
    WaitSeconds(seconds);
    EXPECT_EQ(Now() - start, ticks * TICK) << seconds;
  }
}

TEST(Pause, KeepsAnEvenPaceWhateverTheWorkBetween) {
  for (int step = 0; step < 38; ++step) {
    // The work takes 0 to 37 ms, less than a tick, so each pause should end at the next tick.
    // Counted from the end of the work, the pauses would add up to 703 ms more.
    TestDevices().Elapsed += step * 1ms;
    WaitSeconds(0.01f);
  }
  EXPECT_EQ(TestDevices().Elapsed, 38 * TICK);
}

TEST(Pause, IsNotUpsetByMidnight) {
  // Moves the start to one second before midnight, so the time of day falls back to zero during
  // the pause.
  TestDevices().CalendarStart += (12h - 1s) / 1s;
  WaitSeconds(2.0f);
  EXPECT_EQ(LocalTime().Hour, 0);
  EXPECT_EQ(TestDevices().Elapsed, 37 * TICK);
}

class RealClock : public InFolder {
 protected:
  // In milliseconds.
  struct Times {
    long Steady = -1;
    long OfDay = -1;
    long Processor = -1;
    long Real = -1;
  };

  static Times Pause(const std::string& count, const std::string& seconds, int speed) {
    const auto start = std::chrono::steady_clock::now();
    Process probe({.Command = {ProgramPath("probe"), "pause", count, seconds}, .Speed = speed});
    EXPECT_EQ(probe.Wait(), 0);
    Times times{.Real = (std::chrono::steady_clock::now() - start) / 1ms};
    // ASSERT would not compile in a function that returns a value, so a failed reading is recorded
    // and the times are returned anyway.
    EXPECT_TRUE(std::istringstream(ReadFile(ERRORS_FILE)) >> times.Steady >> times.OfDay >>
                times.Processor)
        << ReadFile(ERRORS_FILE);
    return times;
  }
};

TEST_F(RealClock, SleepsThroughATickForEachShortPause) {
  const Times times = Pause("20", "0.001", 1);
  // The first pause may begin within a tick, so twenty pauses are sure of just 19 whole ones. The
  // low processor time shows that the waiting is sleep and not a busy loop.
  EXPECT_GE(times.Steady, 19 * TICK / 1ms);
  EXPECT_GE(times.Real, times.Steady);
  EXPECT_LT(times.Processor, 200);
}

// At its true speed this pause would outlast the test's patience tenfold.
TEST_F(RealClock, CanBeSpedUpForATest) {
  // Three hundred seconds at 300 times the speed take about one real second, while the probe's own
  // clocks must still see nearly the full 300,000 ms.
  const Times times = Pause("1", "300", 300);
  EXPECT_GE(times.Steady, 299'900);
  EXPECT_GE(times.OfDay, 299'800);
  EXPECT_GE(times.Real, 990);
}

}  // namespace
}  // namespace talvern::testing
