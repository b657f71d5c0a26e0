/*
 * Starts programs as child processes and plays the user at their terminal. A Launch says what to
 * run; Process turns it into argument and environment arrays, forks, and the child sets up its
 * descriptors before it becomes the program. The program's output waits in the pseudo-terminal
 * until Pump reads it into the emulated screen, so the functions that wait for something keep
 * pumping. Limits are in the test's real time, even when the program's clock runs faster. A
 * Launch's terminal must outlive its Process, which keeps a pointer to it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

constexpr Duration POLL_PAUSE = 5ms;
constexpr Duration STILL_MOMENT = 60ms;  // longer than the wait that tells a lone Esc apart
// The child's exit status when it cannot become the program; Process::Wait then returns 126.
constexpr int CANNOT_START = 126;

std::vector<std::string> EnvironmentFor(const Launch& launch) {
  // The launch's own variables come before the inherited ones, because getenv takes the first
  // match when a name occurs twice.
  std::vector<std::string> environment = launch.Environment;
  std::string preload;
  for (const std::string& library : launch.Preload) preload += library + ' ';
  // With Speed 60 the variable reads "FAKETIME=+0 x60": no shift of the start, but sixty seconds
  // for each real one. File times stay real.
  if (launch.Speed != 1) {
    preload += TALVERN_FAKETIME_LIBRARY;
    environment.push_back("FAKETIME=+0 x" + std::to_string(launch.Speed));
    environment.emplace_back("NO_FAKE_STAT=1");
    environment.emplace_back("FAKETIME_DISABLE_SHM=1");
  }
  if (!preload.empty()) {
    // Preloaded libraries come ahead of the sanitizer's runtime, which would refuse to start over
    // that order if it still checked it.
    environment.push_back("LD_PRELOAD=" + preload);
    // The sanitizer's allocator must not ask the time of a library that is still starting up.
    environment.emplace_back(
        "ASAN_OPTIONS=verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1");
  }
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.emplace_back(*variable);
  }
  return environment;
}

// Makes the null-terminated array that exec expects. The pointers lead into the given strings,
// which must stay alive and unchanged until then.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child after the fork and never returns to the test's code. A failure leaves through
// _exit, which skips the exit handlers and buffered output copied from the test.
[[noreturn]] void BecomeProgram(const Launch& launch, char** command, char** environment) {
  // A new session has no controlling terminal, so opening the device next, without O_NOCTTY, makes
  // it the controlling one. A hang-up can then reach the program as a signal.
  setsid();
  const char* device = launch.Terminal ? launch.Terminal->DevicePath().c_str() : "/dev/null";
  const int terminal = open(device, O_RDWR | O_CLOEXEC);
  // Opened before the change of folder, so the errors file lies in the test's current folder, not
  // in launch.Folder.
  const int errors = launch.Terminal
                         ? terminal
                         : open(ERRORS_FILE, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  // The copies do not inherit O_CLOEXEC: they stay open in the program, while the descriptors they
  // came from close.
  dup2(terminal, STDIN_FILENO);
  dup2(terminal, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  if (chdir(launch.Folder.c_str()) != 0) _exit(CANNOT_START);
  if (launch.AsNobody && geteuid() == 0) {
    // Opened first: the build may lie where that user cannot go.
    const int program = open(command[0], O_RDONLY);
    // The user goes last, since without root the process could no longer change its groups.
    if (setgroups(0, nullptr) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0) {
      fexecve(program, command, environment);
    }
  } else {
    execvpe(command[0], command, environment);
  }
  _exit(CANNOT_START);
}

std::ifstream ProcFile(pid_t process, const char* name) {
  std::ifstream file("/proc/" + std::to_string(process) + "/" + name);
  if (!file) throw std::runtime_error("process " + std::to_string(process) + " is gone");
  return file;
}

// Whole ticks of the kernel's clock, when it does not count to the nanosecond.
Duration ProcessorTicks(pid_t process) {
  std::ifstream file = ProcFile(process, "stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // After the last parenthesis and a blank comes field 3, the state. Skipping 11 fields passes 3
  // to 13, which leaves 14 and 15, the user and system time.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // the name may hold blanks
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return std::chrono::seconds(user + system) / sysconf(_SC_CLK_TCK);
}

}  // namespace

Duration ProcessorTime(pid_t process) {
  std::ifstream file = ProcFile(process, "schedstat");
  long long nanoseconds = 0;
  // A kernel that does not keep this count gives zero, and the ticks have to do.
  if (file >> nanoseconds && nanoseconds > 0) return Duration(nanoseconds);
  return ProcessorTicks(process);
}

std::int64_t PeakMemory(pid_t process) {
  std::ifstream file = ProcFile(process, "status");
  for (std::string line; std::getline(file, line);) {
    // The kernel counts in kB: "VmHWM: 2048 kB" gives 2048 * 1024 = 2097152 bytes. The number's
    // parsing skips the blanks and stops at the unit.
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
  }
  throw std::runtime_error("no peak memory for process " + std::to_string(process));
}

Pty::Pty(Emulator::Kind kind)
    : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)), screen_(kind) {
  std::array<char, 64> name{};
  if (unlockpt(master_) != 0 || ptsname_r(master_, name.data(), name.size()) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  devicePath_ = name.data();
  // O_NOCTTY keeps the test itself from taking this as its controlling terminal. The device can be
  // opened only once it is unlocked.
  slave_ = open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  Resize(25, 80);
}

Pty::~Pty() {
  HangUp();
}

bool Pty::Pump(Duration patience) {
  bool any = false;
  pollfd master{master_, POLLIN, 0};
  // Only the first round waits; later ones take what is already there. After HangUp the descriptor
  // is -1, which poll ignores, so the call just waits and returns false.
  while (poll(&master, 1, any ? 0 : static_cast<int>(patience / 1ms)) > 0) {
    std::array<char, 16384> bytes;
    const ssize_t count = read(master_, bytes.data(), bytes.size());
    if (count <= 0) break;
    screen_.Feed({bytes.data(), static_cast<std::size_t>(count)});
    received_.append(bytes.data(), count);
    any = true;
  }
  return any;
}

bool Pty::RunUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tried before the deadline, so one that already holds succeeds even with a
  // limit of zero.
  for (const Instant deadline = RealNow() + limit; !condition(); Pump(POLL_PAUSE)) {
    if (RealNow() > deadline) return false;
  }
  return true;
}

bool Pty::Has(std::string_view text) const {
  return Contains(screen_.Text(), text);
}

::testing::AssertionResult Pty::Shows(std::string_view text, Duration limit) {
  if (RunUntil([&] { return Has(text); }, limit)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << '"' << text << "\" never came:\n" << screen_.Text();
}

void Pty::Send(std::string_view bytes) {
  EXPECT_EQ(write(master_, bytes.data(), bytes.size()), std::ssize(bytes));
}

void Pty::Type(std::string_view keys) {
  for (char key : keys) {
    // Each pause starts anew when output arrives, so a key goes out only after 60 ms of silence.
    while (Pump(STILL_MOMENT)) {
    }
    Send({&key, 1});
  }
}

void Pty::Resize(int rows, int cols) {
  screen_.Resize(rows, cols);
  const winsize window{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols)};
  // The kernel tells the programs on the terminal of a new size with SIGWINCH.
  ioctl(master_, TIOCSWINSZ, &window);
}

bool Pty::IsRaw() const {
  termios mode{};
  tcgetattr(master_, &mode);
  return (mode.c_lflag & (ICANON | ECHO)) == 0;
}

void Pty::HangUp() {
  // Each descriptor becomes -1 once closed, so the destructor can call this again without closing
  // a number since reused.
  for (int* descriptor : {&slave_, &master_}) {
    if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
  }
}

std::string ProgramPath(std::string_view name) {
  return std::string(TALVERN_PROGRAM_DIR "/").append(name);
}

Process::Process(const Launch& launch) : terminal_(launch.Terminal) {
  std::vector<std::string> command = launch.Command;
  std::vector<std::string> environment = EnvironmentFor(launch);
  std::vector<char*> commandPointers = Pointers(command);
  std::vector<char*> environmentPointers = Pointers(environment);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ == 0) BecomeProgram(launch, commandPointers.data(), environmentPointers.data());
}

Process::~Process() {
  if (HasEnded()) return;
  Signal(SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(id_, nullptr, 0);
}

void Process::Signal(int number) const {
  // Once the child has been collected, its number may belong to another process, so no signal is
  // sent.
  if (!status_) kill(id_, number);
}

bool Process::HasEnded() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // waitpid reports an end only once, so the result is kept. Exit status 3 is stored as 3, death
    // by SIGKILL as -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return status_.has_value();
}

std::optional<int> Process::Wait(Duration limit) {
  for (const Instant deadline = RealNow() + limit; !HasEnded() && RealNow() < deadline;) {
    // A program that has filled the terminal's buffer blocks until someone reads, and would never
    // end without this.
    if (terminal_ != nullptr) terminal_->Pump();
    std::this_thread::sleep_for(1ms);
  }
  if (terminal_ != nullptr) terminal_->Pump(POLL_PAUSE);
  return status_;
}

}  // namespace talvern::testing
