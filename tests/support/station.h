// Runs a program, or any piece of one, on the test devices: time jumps ahead whenever it waits, and
// the test reads the cells and supplies the keys. Files and locks are real.
//
// The program has a thread of its own, but it and the test take strict turns: whenever the test
// runs, the program stands in one of its waits (or has ended), and its state may be looked at.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/console.h"
#include "platform/line.h"

namespace talvern::testing {

// The test devices. Set what matters before a Station starts; ResetDevices runs before each test.
struct Devices {
  Duration Elapsed{};
  std::int64_t CalendarStart = 1'781'524'800;  // noon on 06/15/2026, the zone being UTC
  bool TerminalPresent = true;
  bool HungUp = false;
  int Bells = 0;

  bool LineAnswers = true;
  std::optional<LineMode> Line;  // as it was opened
  std::string SentToCaller;
};

Devices& TestDevices();
void ResetDevices();

// Text is UTF-8 on the test's side.
std::string ScreenText();
std::string TextAt(int row, int col, int length);
bool ScreenHas(std::string_view text);

class Station {
 public:
  static constexpr Duration PATIENCE = 100s;  // of the test clock; less than the inactivity limit

  // Runs the program up to its first wait.
  explicit Station(std::function<void()> program);
  // Hangs up on a program that is still running, and lets it end.
  ~Station();

  // Asks at each of the program's waits. False if the time ran out or the program ended first.
  bool RunUntil(const std::function<bool()>& condition, Duration limit = PATIENCE);
  void RunFor(Duration time);

  // Runs until the text is on the screen. A failure prints the screen.
  ::testing::AssertionResult Shows(std::string_view text, Duration limit = PATIENCE);
  ::testing::AssertionResult Ends(Duration limit = PATIENCE);

  // Runs until the program waits for a key, presses it, and runs to the next wait.
  void Press(Key key);
  void Type(std::string_view keys);
  // The same for a caller's keys, one at a time or all in one piece.
  void CallerTypes(std::string_view keys);
  void CallerTypesTogether(std::string_view keys);
  // These do not wait to be asked, and do not run the program.
  void PressAhead(Key key);
  void CallerSends(std::string_view bytes);

  void HangUp();

  bool IsWaitingForKey() const;
  bool HasEnded() const;

 private:
  void Deliver(const std::function<void()>& input);

  std::thread thread_;
};

}  // namespace talvern::testing
