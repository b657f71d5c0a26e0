/*
 * Drives one game through its screen: the constructor starts it, LogIn reaches the options menu,
 * and TeeOff leads to the course. From there Play has to be called over and over, as each call
 * only looks once and perhaps sends one key. PlayUntil and TimeFlightMeter are loops around it
 * with a deadline. All of them share lastOutput_, from which the quiet time is counted.
 */
#include "bench/golfer.h"

#include <thread>

#include "game/session/layout.h"

namespace talvern::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace testing;

// Longer than the pause before a meter starts, so that no meter is cut short.
constexpr Duration THINKING = 1s;

// A caller's game has no terminal of its own, as behind a board.
Launch GameFor(Club& club, int slot, Seat seat, Pty& screen) {
  if (seat == Seat::Console) return {.Command = {"./grevin"}, .Terminal = &screen};
  // The door's settings, drop file and COM1 link must be in place before the game starts, so they
  // are made here, ahead of the launch.
  club.OpenDoor(slot, screen);
  return {.Command = {"./grevin"}};
}

// The moment at which the screen first met the condition.
std::optional<Clock::time_point> WhenItHolds(Pty& screen, const std::function<bool()>& condition) {
  std::optional<Clock::time_point> moment;
  // The clock is read only once the condition holds, and the assigned optional then counts as true
  // and ends the wait. If the wait runs out, the moment stays empty.
  screen.RunUntil([&] { return condition() && (moment = Clock::now()); });
  return moment;
}

}  // namespace

bool Answer(Pty& screen, std::string_view question, std::string_view keys) {
  if (!screen.RunUntil([&] { return screen.Has(question); })) return false;
  screen.Send(keys);
  return true;
}

Golfer::Golfer(Club& club, int slot, Seat seat)
    : slot_(slot),
      screen_(seat == Seat::Console ? Emulator::Kind::Local : Emulator::Kind::Caller),
      game_(GameFor(club, slot, seat, screen_)),
      lastOutput_(Clock::now()) {}

bool Golfer::LogIn() {
  const auto asked = [&] {
    return screen_.Has("Enter your password") || screen_.Has("Enter Option");
  };
  if (!screen_.RunUntil(asked)) return false;
  if (screen_.Has("Enter your password")) screen_.Send(Club::Password(slot_) + "\r");
  return screen_.Shows("Enter Option");
}

void Golfer::Play() {
  // Output puts off the answer. Enter goes out only after more than a second of quiet, and sending
  // it starts the count afresh.
  if (screen_.Pump()) {
    lastOutput_ = Clock::now();
  } else if (Clock::now() - lastOutput_ > THINKING) {
    screen_.Send("\r");
    lastOutput_ = Clock::now();
  }
}

bool Golfer::PlayUntil(std::string_view text) {
  for (const Clock::time_point deadline = Clock::now() + REAL_PATIENCE; !screen_.Has(text);) {
    if (Clock::now() > deadline) return false;
    Play();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

std::optional<Duration> Golfer::TimeFlightMeter(const std::function<void()>& meanwhile) {
  const auto barStarted = [&] {
    return screen_.Screen().TextAt(grevin::FLIGHT_BAR_ROW, grevin::METER_COL, 1) == "█";
  };
  const Clock::time_point deadline = Clock::now() + REAL_PATIENCE;
  // A bar that is already showing may be old or half run, so this plays on until the prompt is
  // there with the bar still empty.
  while (!screen_.Has("ESC=Cancel") || barStarted()) {
    if (Clock::now() > deadline) return std::nullopt;
    meanwhile();
    Play();
    std::this_thread::sleep_for(1ms);
  }
  const std::optional<Clock::time_point> start = WhenItHolds(screen_, [&] {
    meanwhile();
    return barStarted();
  });
  const std::optional<Clock::time_point> end = WhenItHolds(screen_, [&] {
    meanwhile();
    return screen_.Has("set power");
  });
  // Sent even if a moment was missed, so that the power meter does not hold up the game.
  screen_.Send(" ");
  lastOutput_ = Clock::now();
  if (!start || !end) return std::nullopt;
  return *end - *start;
}

}  // namespace talvern::bench
