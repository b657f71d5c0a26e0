#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/devices/devices.h"
#include "platform/devices/painter.h"

namespace talvern {
namespace {

// The alternate screen, with no wrapping at the right margin, and the way back from it.
constexpr std::string_view ENTER_SCREEN = "\x1b[?1049h\x1b[?7l";
constexpr std::string_view CLEAR_WINDOW = "\x1b[0m\x1b[2J";
constexpr std::string_view LEAVE_SCREEN =
    "\x1b[0m\x1b[2J\x1b[H\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";

// How long the rest of a key's sequence may take before its first byte counts as a lone Esc.
constexpr Duration SEQUENCE_PATIENCE = 35ms;

bool attached = false;
termios foundMode{};
devices::Picture picture;
std::string unsent;
std::string unread;

// Also runs in the crash handler, so it makes plain system calls only.
void RestoreMode() {
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &foundMode);
}

void OnCrash(int number) {
  [[maybe_unused]] const ssize_t written =
      write(STDOUT_FILENO, LEAVE_SCREEN.data(), LEAVE_SCREEN.size());
  RestoreMode();
  std::raise(number);
}

void CatchCrashes() {
  // A stack of its own, in case the crash is that the usual one is used up.
  static std::array<char, 65536> spareStack;
  const stack_t stack{.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
  if (stack_t found{}; sigaltstack(nullptr, &found) == 0 && found.ss_flags == SS_DISABLE) {
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (int number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGQUIT, SIGTRAP, SIGSYS, SIGUSR1,
                     SIGUSR2, SIGALRM, SIGXCPU}) {
    sigaction(number, &action, nullptr);
  }
}

void EnterRawMode(ControlC controlC) {
  termios raw = foundMode;
  cfmakeraw(&raw);
  // Ctrl-C may still end the program. Ctrl-Z stays a key: a suspended station would keep its locks.
  raw.c_lflag |= ISIG;
  raw.c_cc[VSUSP] = raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  if (controlC == ControlC::IsAKey) raw.c_cc[VINTR] = _POSIX_VDISABLE;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void StartNewPicture() {
  picture = {};
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_row > 0 && window.ws_col > 0) {
    picture.Rows = std::min<int>(window.ws_row, SCREEN_ROWS);
    picture.Cols = std::min<int>(window.ws_col, SCREEN_COLS);
  }
  unsent += CLEAR_WINDOW;
}

std::string PartingMessage() {
  std::string message;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    std::string text = RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) message.append(ToUtf8(text)).append("\n");
  }
  return message;
}

}  // namespace

Terminal::Terminal(ControlC controlC) {
  devices::CatchSignals();
  attached = isatty(STDOUT_FILENO) != 0 && tcgetattr(STDIN_FILENO, &foundMode) == 0;
  if (!attached) return;
  CatchCrashes();
  EnterRawMode(controlC);
  unsent = ENTER_SCREEN;
  StartNewPicture();
}

Terminal::~Terminal() {
  if (attached) {
    const bool screenWasEntered = !unsent.starts_with(ENTER_SCREEN);
    if (screenWasEntered) devices::WriteDevice(STDOUT_FILENO, LEAVE_SCREEN);
    RestoreMode();
  }
  devices::WriteDevice(attached ? STDOUT_FILENO : STDERR_FILENO, PartingMessage());
  attached = false;
}

bool HasTerminal() {
  return attached;
}

std::optional<Key> TakeKey() {
  if (unread.empty()) unread = devices::ReadDevice(devices::KeyboardDescriptor());
  while (!unread.empty()) {
    DecodedKey key = DecodeKey(unread);
    if (key.Length == 0) {
      const std::string rest = devices::ReadDevice(STDIN_FILENO, SEQUENCE_PATIENCE);
      unread += rest;
      if (!rest.empty()) continue;
      key = {unread.size(), unread == "\x1b" ? std::optional(KEY_ESC) : std::nullopt};
    }
    unread.erase(0, key.Length);
    if (key.Value) return key.Value;
  }
  return std::nullopt;
}

void SoundBell() {
  unsent += '\a';
}

namespace devices {

int KeyboardDescriptor() {
  return attached ? STDIN_FILENO : -1;
}

bool HasUnreadKeys() {
  return !unread.empty();
}

void RefreshTerminal() {
  if (!attached) return;
  if (TakeRepaintRequest()) StartNewPicture();
  Paint(picture, unsent);
  WriteDevice(STDOUT_FILENO, unsent);
  unsent.clear();
}

}  // namespace devices
}  // namespace talvern
