/*
 * Puts the program to sleep until input, a signal or a deadline, and moves bytes through
 * descriptors that may stall or vanish. The signal handler sets a flag and writes to an eventfd
 * that Poll watches beside the devices. Wait sends pending output before each sleep and checks the
 * flags after it. ReadDevice and WriteDevice turn end of input, lasting errors and long stalls
 * into a hang-up, which nothing resets. CatchSignals has to run first, as it creates the eventfd
 * and installs the handler.
 */
#include "platform/wait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/devices/devices.h"

namespace talvern {
namespace {

constexpr Duration STALL_LIMIT = 30s;
constexpr Duration STALL_LIMIT_AFTER_HANG_UP = 100ms;
constexpr Duration LONGEST_POLL = 1h;
constexpr short BROKEN = POLLHUP | POLLERR | POLLNVAL;

volatile std::sig_atomic_t hungUp = 0;
volatile std::sig_atomic_t repaintRequested = 0;
// Written by the handler, so that a signal just before a poll still ends it.
int wakeDescriptor = -1;

void OnSignal(int number) {
  // The handler may interrupt code that is about to look at errno after a failed call.
  const int savedError = errno;
  (number == SIGWINCH || number == SIGCONT ? repaintRequested : hungUp) = 1;
  eventfd_write(wakeDescriptor, 1);
  errno = savedError;
}

// Sleeps until a device has an event, a signal comes or the time is over. Descriptors of -1 are
// passed over. The last entry is the wake-up descriptor's.
template <std::size_t N>
std::array<pollfd, N + 1> Poll(const pollfd (&devices)[N], Duration limit) {
  std::array<pollfd, N + 1> watched{};
  std::ranges::copy(devices, watched.begin());
  watched.back() = {wakeDescriptor, POLLIN, 0};
  limit = std::clamp(limit, Duration{}, LONGEST_POLL);
  // Relies on Duration counting nanoseconds: 1.5 s becomes 1 and 500000000.
  const timespec timeout{static_cast<time_t>(limit / 1s), static_cast<long>((limit % 1s).count())};
  ppoll(watched.data(), watched.size(), &timeout, nullptr);
  // Left unread, the count would end every later poll at once.
  if (eventfd_t count = 0; watched.back().revents != 0) eventfd_read(wakeDescriptor, &count);
  return watched;
}

// A signal alone leaves both devices without events, so the loop goes round again, which repaints
// if asked and returns on a hang-up. A deadline already past still gets one flush and one poll
// that doesn't wait.
void Wait(Instant deadline, short events) {
  do {
    devices::FlushLine();
    devices::RefreshTerminal();
    // Keys already read from the descriptor no longer wake a poll.
    if (IsHungUp() || (events != 0 && devices::HasUnreadKeys())) return;
    const auto [keyboard, line, wake] =
        Poll({{devices::KeyboardDescriptor(), events, 0}, {devices::LineDescriptor(), events, 0}},
             deadline - Now());
    const int happened = keyboard.revents | line.revents;
    if ((happened & BROKEN) != 0) devices::NoteHangUp();
    if (happened != 0) return;
  } while (Now() < deadline);
}

// The standard descriptors are shared with the shell, so they are non-blocking only for a moment.
ssize_t WithoutBlocking(int descriptor, auto transfer) {
  const int flags = fcntl(descriptor, F_GETFL);
  if ((flags & O_NONBLOCK) != 0) return transfer();
  fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
  const ssize_t count = transfer();
  // Restoring the flags could overwrite the errno that IsPassingError tests.
  const int error = errno;
  fcntl(descriptor, F_SETFL, flags);
  errno = error;
  return count;
}

bool IsPassingError() {
  return errno == EAGAIN || errno == EINTR;
}

}  // namespace

bool IsHungUp() {
  return hungUp != 0;
}

void SleepUntil(Instant deadline) {
  Wait(deadline, 0);
}

void WaitForInput(Instant deadline) {
  Wait(deadline, POLLIN);
}

void Linger(Duration pause) {
  devices::FlushLine();
  devices::RefreshTerminal();
  // No device is watched, so typing doesn't shorten the pause, but a signal does.
  Poll({{-1, 0, 0}}, pause);
}

namespace devices {

void CatchSignals() {
  wakeDescriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  for (int number : {SIGHUP, SIGTERM, SIGINT, SIGWINCH, SIGCONT}) {
    sigaction(number, &action, nullptr);
  }
  // Each of these makes the write that raised it fail, which is dealt with there.
  for (int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

void NoteHangUp() {
  hungUp = 1;
}

bool TakeRepaintRequest() {
  if (repaintRequested == 0) return false;
  repaintRequested = 0;
  return true;
}

std::string ReadDevice(int descriptor, Duration patience) {
  if (descriptor < 0 || Poll({{descriptor, POLLIN, 0}}, patience)[0].revents == 0) return "";
  std::array<char, 4096> bytes;
  const ssize_t count =
      WithoutBlocking(descriptor, [&] { return read(descriptor, bytes.data(), bytes.size()); });
  if (count > 0) return {bytes.data(), static_cast<std::size_t>(count)};
  // Zero bytes from a descriptor that reported an event mean the end of input.
  if (count == 0 || !IsPassingError()) NoteHangUp();
  return "";
}

void WriteDevice(int descriptor, std::string_view bytes) {
  for (Instant lastProgress = Now(); !bytes.empty();) {
    const ssize_t count =
        WithoutBlocking(descriptor, [&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count > 0) {
      bytes.remove_prefix(count);
      lastProgress = Now();
      continue;
    }
    // Counted from the last bytes accepted, so a slow device that keeps taking some is not given
    // up on.
    const Instant deadline = lastProgress + (IsHungUp() ? STALL_LIMIT_AFTER_HANG_UP : STALL_LIMIT);
    if (!IsPassingError() || Now() >= deadline ||
        (Poll({{descriptor, POLLOUT, 0}}, deadline - Now())[0].revents & BROKEN) != 0) {
      NoteHangUp();
      return;
    }
  }
}

}  // namespace devices
}  // namespace talvern
