// The real programs, as processes on pseudo-terminals.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "tests/support/emulator.h"

namespace talvern::testing {

// Real time, and generous: a loaded machine must not fail a test.
inline constexpr Duration REAL_PATIENCE = 30s;

// The time of the test itself, which the programs' clocks do not follow.
inline Instant RealNow() {
  return std::chrono::steady_clock::now();
}

// The user's end of a pseudo-terminal, with a screen.
class Pty {
 public:
  explicit Pty(Emulator::Kind kind = Emulator::Kind::Local);
  ~Pty();
  Pty(const Pty&) = delete;

  const std::string& DevicePath() const { return devicePath_; }
  const Emulator& Screen() const { return screen_; }
  const std::string& Received() const { return received_; }

  // Takes in what has arrived, waiting that long for something at most. False if nothing has.
  bool Pump(Duration patience = {});
  bool RunUntil(const std::function<bool()>& condition, Duration limit = REAL_PATIENCE);
  bool Has(std::string_view text) const;
  // A failure prints the screen.
  ::testing::AssertionResult Shows(std::string_view text, Duration limit = REAL_PATIENCE);

  // All at once.
  void Send(std::string_view bytes);
  // Each key when the screen has stood still for a moment, since the programs drop type-ahead.
  void Type(std::string_view keys);

  void Resize(int rows, int cols);
  bool IsRaw() const;
  void HangUp();

 private:
  int master_ = -1;
  int slave_ = -1;  // held open, so that the master outlives the programs that come and go
  std::string devicePath_;
  Emulator screen_;
  std::string received_;
};

struct Launch {
  std::vector<std::string> Command;
  Pty* Terminal = nullptr;  // without one, input and output are /dev/null and errors go to a file
  std::string Folder = ".";
  std::vector<std::string> Environment;  // NAME=value, added to the test's own
  std::vector<std::string> Preload;      // libraries
  int Speed = 1;                         // how many times faster its clock runs
  bool AsNobody = false;                 // if the test runs as root
};

inline constexpr char ERRORS_FILE[] = "errors.txt";

// A program of this build.
std::string ProgramPath(std::string_view name);

// What a running process has taken of the machine, as the kernel counts it: processor time so
// far, of a program with one thread, and the most resident memory it has had, in bytes.
Duration ProcessorTime(pid_t process);
std::int64_t PeakMemory(pid_t process);

class Process {
 public:
  explicit Process(const Launch& launch);
  // Kills it if it is still running.
  ~Process();
  Process(const Process&) = delete;

  pid_t Id() const { return id_; }
  void Signal(int number) const;

  bool HasEnded();
  // Its exit status, or minus the signal that killed it; empty if it did not end in time.
  std::optional<int> Wait(Duration limit = REAL_PATIENCE);

 private:
  pid_t id_;
  Pty* terminal_;
  std::optional<int> status_;
};

}  // namespace talvern::testing
