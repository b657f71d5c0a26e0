#include "platform/line.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/devices/devices.h"
#include "platform/folder.h"
#include "platform/keys.h"
#include "platform/wait.h"

namespace talvern {
namespace {

constexpr char RUBOUT = 127;
constexpr Duration DEVICE_POLL = 20ms;
constexpr Duration DRAIN_LIMIT = 2s;
// The line's buffers hand on a burst in pieces, a few milliseconds apart.
constexpr Duration BURST_GAP = 20ms;
constexpr Duration DROP_LIMIT = 1s;

constexpr std::pair<int, speed_t> STANDARD_RATES[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},    {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},  {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600}};

int descriptor = -1;
termios foundMode{};
std::string unsent;
bool afterReturn = false;

std::string DevicePath(int port) {
  std::string entry = ResolveName("COM" + std::to_string(port));
  // A link that leads nowhere is still the operator's choice: it must not fall back to a real port.
  if (faccessat(AT_FDCWD, entry.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) return entry;
  return "/dev/ttyS" + std::to_string(port - 1);
}

speed_t NearestRate(int speed) {
  const auto distance = [&](const auto& rate) { return std::abs(rate.first - speed); };
  return std::ranges::min(STANDARD_RATES, {}, distance).second;
}

bool TakeExclusively() {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  return fcntl(descriptor, F_OFD_SETLK, &whole) == 0 || errno != EAGAIN;
}

bool Configure(const LineMode& mode) {
  termios raw = foundMode;
  cfmakeraw(&raw);
  raw.c_iflag &= ~IXOFF;
  raw.c_cflag &= ~(CLOCAL | CSTOPB | PARODD);  // without CLOCAL a lost carrier hangs the line up
  raw.c_cflag |= CREAD;
  if (tcsetattr(descriptor, TCSANOW, &raw) != 0) return false;

  // Not every device has a speed and a framing.
  if (mode.Speed) cfsetspeed(&raw, NearestRate(*mode.Speed));
  if (mode.Bits == Framing::SevenEven) raw.c_cflag = (raw.c_cflag & ~CSIZE) | CS7 | PARENB;
  tcsetattr(descriptor, TCSANOW, &raw);
  return true;
}

// Waits until the answer to a question about the device is the wanted one. A device that does not
// know the question, as a pseudo-terminal has no carrier, passes.
bool AwaitDevice(unsigned long question, Duration limit, bool (*wanted)(int)) {
  const Instant deadline = Now() + limit;
  for (int answer = 0; ioctl(descriptor, question, &answer) == 0 && !wanted(answer);) {
    if (Now() >= deadline || IsHungUp()) return false;
    Linger(DEVICE_POLL);
  }
  return true;
}

}  // namespace

bool OpenLine(const LineMode& mode) {
  descriptor = open(DevicePath(mode.Port).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  if (!TakeExclusively() || tcgetattr(descriptor, &foundMode) != 0) {
    close(std::exchange(descriptor, -1));
    return false;
  }
  const auto hasCarrier = [](int signals) { return (signals & TIOCM_CAR) != 0; };
  if (Configure(mode) && AwaitDevice(TIOCMGET, mode.CarrierTimeout, hasCarrier)) return true;
  CloseLine();
  return false;
}

void CloseLine() {
  if (descriptor < 0) return;
  devices::FlushLine();
  AwaitDevice(TIOCOUTQ, DRAIN_LIMIT, [](int queued) { return queued == 0; });
  tcsetattr(descriptor, TCSANOW, &foundMode);
  close(std::exchange(descriptor, -1));
}

void SendToLine(std::string_view bytes) {
  if (descriptor >= 0) unsent += bytes;
}

std::string ReceiveFromLine() {
  std::string keys;
  for (char byte : devices::ReadDevice(descriptor)) {
    const bool endsReturn = afterReturn && (byte == '\n' || byte == '\0');
    afterReturn = byte == KEY_ENTER;
    if (!endsReturn) keys += byte == RUBOUT ? char{KEY_BACKSPACE} : byte;
  }
  return keys;
}

void DropFromLine() {
  if (descriptor < 0) return;
  tcflush(descriptor, TCIFLUSH);
  for (const Instant deadline = Now() + DROP_LIMIT; Now() < deadline && !IsHungUp();) {
    const std::string bytes = devices::ReadDevice(descriptor, BURST_GAP);
    if (bytes.empty()) return;
    afterReturn = bytes.back() == KEY_ENTER;  // the rest of its line end may follow
  }
}

namespace devices {

int LineDescriptor() {
  return descriptor;
}

void FlushLine() {
  if (!IsHungUp()) WriteDevice(descriptor, unsent);
  unsent.clear();
}

}  // namespace devices
}  // namespace talvern
