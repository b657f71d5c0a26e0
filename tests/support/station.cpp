/*
 * Runs a program's code on a second thread of the test and stands in for the platform's clock,
 * keyboard and caller's line. The two threads take turns, so just one of them runs at a time. A
 * Station sets a condition and a limit and passes the turn; the program runs until it waits, and
 * Wait then either returns the turn or moves the clock on. Time therefore passes only in waits,
 * and hours of it cost next to nothing. The state is global, so there can be one Station at a
 * time.
 */
#include "tests/support/station.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "common/text.h"
#include "common/waiting.h"
#include "platform/system.h"

namespace talvern::testing {
namespace {

// Both threads use these without a lock of their own: handing over the turn under the mutex puts
// their accesses in order.
Devices devices;
std::deque<Key> keyboard;
std::string fromCaller;

// Whose turn it is, and what ends the program's.
struct Turns {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool ProgramsTurn = false;
  bool Running = false;
  bool WaitingForKey = false;
  std::function<bool()> Condition;
  Instant Limit;
} turns;

// Each thread has its own copy, which tells the shared functions which side is calling.
thread_local bool isProgram = false;

void GiveTurn(bool toProgram) {
  const std::lock_guard lock(turns.Mutex);
  turns.ProgramsTurn = toProgram;
  turns.Changed.notify_one();
}

void AwaitTurn() {
  std::unique_lock lock(turns.Mutex);
  // Checking the turn itself covers one given before this wait began, as well as a wake-up without
  // cause.
  turns.Changed.wait(lock, [] { return turns.ProgramsTurn == isProgram; });
}

void PassTurn() {
  GiveTurn(!isProgram);
  AwaitTurn();
}

// Returns at once if the deadline has passed or, when waiting for a key, if input is there; the
// test gets no turn then. A hang-up also ends the wait unless pastHangUp is set.
void Wait(Instant deadline, bool forKey, bool pastHangUp = false) {
  while (Now() < deadline && (pastHangUp || !devices.HungUp)) {
    if (forKey && !(keyboard.empty() && fromCaller.empty())) return;
    if (!isProgram) {
      if (forKey) throw std::logic_error("code that waits for keys needs a Station");
      // Code called directly by the test has nobody to take turns with, so the clock jumps
      // straight to the deadline.
      devices.Elapsed = deadline.time_since_epoch();
      return;
    }
    // Set before the condition is tried, since Deliver's condition reads it.
    turns.WaitingForKey = forKey;
    // The condition runs on the program's thread while the test's sleeps. After the turn comes
    // back the loop looks again, because the test may have sent input or hung up.
    if (Now() >= turns.Limit || turns.Condition()) {
      PassTurn();
    } else {
      // With a deadline at 10 s and a limit at 4 s, the clock stops at 4 s and the test gets its
      // turn; the program still has 6 s to wait.
      devices.Elapsed = std::min(deadline, turns.Limit).time_since_epoch();
    }
  }
}

bool Always() {
  return true;
}

bool Never() {
  return false;
}

class DeviceReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*test*/) override { ResetDevices(); }
};

// Initialized before main, so linking this in is enough to reset the devices ahead of each test.
// GoogleTest owns the listener.
[[maybe_unused]] const bool INSTALLED = [] {
  setenv("TZ", "UTC", 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new DeviceReset);
  return true;
}();

}  // namespace

Devices& TestDevices() {
  return devices;
}

void ResetDevices() {
  devices = {};
  keyboard.clear();
  fromCaller.clear();
  ClearConsole();
  SetCursorShape(CursorShape::Hidden);
}

std::string ScreenText() {
  std::string text;
  for (int row = 1; row <= SCREEN_ROWS; ++row) text += ToUtf8(RowText(row)) + '\n';
  return text;
}

std::string TextAt(int row, int col, int length) {
  // Cut before the conversion, so that col, from 1, and length count characters of the row rather
  // than UTF-8 bytes.
  return ToUtf8(RowText(row).substr(col - 1, length));
}

bool ScreenHas(std::string_view text) {
  return Contains(ScreenText(), text);
}

Station::Station(std::function<void()> program) {
  // Set before RunUntil, which passes no turn to a program that is not running. The constructor
  // returns at the program's first real wait or its end.
  turns.Running = true;
  thread_ = std::thread([program = std::move(program)] {
    isProgram = true;
    AwaitTurn();
    // An exception that left the thread would terminate the whole test process.
    try {
      program();
    } catch (const HungUp&) {  // a piece of a program has no main to catch it
    } catch (...) {
      ADD_FAILURE() << "the program ended with an exception\n" << ScreenText();
    }
    turns.Running = turns.WaitingForKey = false;
    // Gives the turn without awaiting it back, since this thread is done.
    GiveTurn(false);
  });
  RunUntil(Always);
}

Station::~Station() {
  // The hang-up cuts waits short so that the program can finish, and the hour leaves room for
  // those that last beyond it. The flag is put back once the thread has ended.
  const bool wasHungUp = std::exchange(devices.HungUp, true);
  RunUntil(Never, 1h);
  thread_.join();
  devices.HungUp = wasHungUp;
}

bool Station::RunUntil(const std::function<bool()>& condition, Duration limit) {
  bool met = false;
  // Refers to this call's locals, which works because the program runs only while this call waits
  // for its turn.
  turns.Condition = [&] { return met = condition(); };
  turns.Limit = Now() + limit;
  if (turns.Running) PassTurn();
  // At the limit, or when the program has ended, the condition was not tried last, so it gets one
  // more chance here.
  return met || condition();
}

void Station::RunFor(Duration time) {
  RunUntil(Never, time);
}

::testing::AssertionResult Station::Shows(std::string_view text, Duration limit) {
  if (RunUntil([&] { return ScreenHas(text); }, limit)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << text << "\" never came:\n" << ScreenText();
}

::testing::AssertionResult Station::Ends(Duration limit) {
  RunFor(limit);
  if (HasEnded()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "still running:\n" << ScreenText();
}

void Station::Deliver(const std::function<void()>& input) {
  if (!RunUntil([&] { return IsWaitingForKey(); })) {
    ADD_FAILURE() << "the program does not ask for a key:\n" << ScreenText();
    return;
  }
  input();
  // Lets the program use the input and run to its next wait. A wait for a key with input still
  // pending does not stop it, so keys sent together are taken first.
  RunUntil(Always);
}

void Station::Press(Key key) {
  Deliver([&] { PressAhead(key); });
}

void Station::Type(std::string_view keys) {
  for (char key : keys) Press(CodeOf(key));
}

void Station::CallerTypes(std::string_view keys) {
  for (char key : keys) Deliver([&] { CallerSends({&key, 1}); });
}

void Station::CallerTypesTogether(std::string_view keys) {
  Deliver([&] { CallerSends(keys); });
}

void Station::PressAhead(Key key) {
  keyboard.push_back(key);
}

void Station::CallerSends(std::string_view bytes) {
  fromCaller += bytes;
}

void Station::HangUp() {
  devices.HungUp = true;
}

bool Station::IsWaitingForKey() const {
  return turns.WaitingForKey;
}

bool Station::HasEnded() const {
  return !turns.Running;
}

}  // namespace talvern::testing

// The platform's devices, as the tests link them.
namespace talvern {

using testing::devices;

Instant Now() {
  return Instant(devices.Elapsed);
}

DateTime LocalTime() {
  return ToDateTime(devices.CalendarStart + devices.Elapsed / 1s);
}

std::int64_t TimeOfDay() {
  // The remainder comes before the division: 90000 s leave 3600 s after midnight, which are then
  // counted in ticks.
  return (devices.CalendarStart * 1s + devices.Elapsed) % 24h / TICK;
}

bool IsHungUp() {
  return devices.HungUp;
}

void SleepUntil(Instant deadline) {
  testing::Wait(deadline, false);
}

void WaitForInput(Instant deadline) {
  testing::Wait(deadline, true);
}

void Linger(Duration pause) {
  // Goes on after a hang-up, unlike SleepUntil.
  testing::Wait(Now() + pause, false, true);
}

bool HasTerminal() {
  return devices.TerminalPresent;
}

std::optional<Key> TakeKey() {
  if (testing::keyboard.empty()) return std::nullopt;
  const Key key = testing::keyboard.front();
  testing::keyboard.pop_front();
  return key;
}

void SoundBell() {
  ++devices.Bells;
}

bool OpenLine(const LineMode& mode) {
  if (devices.LineAnswers) devices.Line = mode;
  return devices.LineAnswers;
}

// The mode stays in devices.Line, where a test can still look at it.
void CloseLine() {}

void SendToLine(std::string_view bytes) {
  if (devices.Line && !devices.HungUp) devices.SentToCaller += bytes;
}

std::string ReceiveFromLine() {
  return std::exchange(testing::fromCaller, "");
}

void DropFromLine() {
  testing::fromCaller.clear();
}

}  // namespace talvern
