// Preloaded into a real program, makes one of its operations on the files of the game folder go
// wrong. It counts them, and the one whose number is FAULT_AT fails with EIO (FAULT_MODE=fail) or
// kills the program before it is done (FAULT_MODE=kill). Without FAULT_AT it only counts.
//
// FAULT_FOLDER is the game folder; relative names are taken to lie in it. Files whose names end in
// FAULT_IGNORE, in any letter case, are not counted. The count goes to the file FAULT_COUNTER (see
// tests/support/faults.h), where it survives the kill. FAULT_LOG names a file that receives a line
// for each operation, to tell which one a number stands for.
//
// The library is the program's own file system for a moment, so its state lives in the process:
// a table of the descriptors that it watches, and the counter.
#undef _FILE_OFFSET_BITS  // both the plain and the 64-bit names are to be defined here
#undef _FORTIFY_SOURCE

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/support/faults.h"

namespace {

using talvern::testing::FaultCounter;

// Files with a descriptor number from here on are not watched, so operations through them are not
// counted.
constexpr int MOST_DESCRIPTORS = 4096;

// Filled in from the environment when the library is loaded, and left alone after that.
struct Setting {
  // Operations are numbered from 1, so 0 strikes none.
  long At = 0;
  bool Kills = false;
  std::string Folder;
  std::string Ignored;
  // Lies in memory shared through the counter file; null if there is no such file.
  FaultCounter* Counter = nullptr;
  int Log = -1;
};

// Made at first use, because a wrapper can be called while other libraries are still being set up,
// before ReadSetting has run.
Setting& TheSetting() {
  static Setting setting;
  return setting;
}

// Atomic, since threads of the program may open and close files at the same time.
std::array<std::atomic<bool>, MOST_DESCRIPTORS>& Watched() {
  static std::array<std::atomic<bool>, MOST_DESCRIPTORS> watched{};
  return watched;
}

// Straight to the kernel, so that the library's own files are not counted.
int OpenQuietly(const char* path, int flags) {
  // O_CLOEXEC keeps the descriptor out of programs that this one starts. The 0600 matters only
  // when the file is created.
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags | O_CLOEXEC, 0600));
}

// Runs as the library is loaded, before main, so the program's own first operation is counted
// already.
__attribute__((constructor)) void ReadSetting() {
  Setting& setting = TheSetting();
  if (const char* at = std::getenv("FAULT_AT")) setting.At = std::atol(at);
  if (const char* mode = std::getenv("FAULT_MODE")) {
    // Any word other than "kill" means that the operation fails.
    setting.Kills = std::string_view(mode) == "kill";
  }
  if (const char* folder = std::getenv("FAULT_FOLDER")) setting.Folder = folder;
  if (const char* ignored = std::getenv("FAULT_IGNORE")) setting.Ignored = ignored;
  if (const char* log = std::getenv("FAULT_LOG")) {
    setting.Log = OpenQuietly(log, O_WRONLY | O_CREAT | O_APPEND);
  }
  if (const char* name = std::getenv("FAULT_COUNTER")) {
    const int file = OpenQuietly(name, O_RDWR | O_CREAT);
    // Gives a new file its full size, filled with zeros; touching a mapping beyond the end of its
    // file would kill the program. A file that has this size already keeps its count, so several
    // processes can add to one total.
    if (file >= 0 && syscall(SYS_ftruncate, file, sizeof(FaultCounter)) == 0) {
      // MAP_SHARED lets the count reach the file without a further write, and so outlive a kill.
      void* shared =
          mmap(nullptr, sizeof(FaultCounter), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
      if (shared != MAP_FAILED) setting.Counter = static_cast<FaultCounter*>(shared);
    }
    // The mapping stays valid without the descriptor, and the program sees one open file less.
    if (file >= 0) syscall(SYS_close, file);
  }
}

// An empty ending would fit every name, so it is taken to ignore nothing. A name shorter than the
// ending cannot match.
bool IsIgnored(std::string_view name) {
  const std::string& ignored = TheSetting().Ignored;
  if (ignored.empty() || name.size() < ignored.size()) return false;
  return strncasecmp(name.substr(name.size() - ignored.size()).data(), ignored.data(),
                     ignored.size()) == 0;
}

// A null path is not counted and goes on to the real function, which deals with it.
bool IsInFolder(const char* path) {
  if (path == nullptr) return false;
  const std::string_view name(path);
  const std::string& folder = TheSetting().Folder;
  if (IsIgnored(name)) return false;
  if (!name.starts_with('/')) return true;
  // The prefix must end where a component ends: with the folder /tmp/game, /tmp/game/a counts and
  // /tmp/game2/a does not.
  return !folder.empty() && name.starts_with(folder) &&
         (name.size() == folder.size() || name[folder.size()] == '/');
}

// The range is checked first, because the number comes straight from the program and may be -1.
bool IsWatched(int descriptor) {
  return descriptor >= 0 && descriptor < MOST_DESCRIPTORS && Watched()[descriptor];
}

// Numbers outside the table are passed over, among them the -1 of an open that failed.
void Watch(int descriptor, bool watched) {
  if (descriptor >= 0 && descriptor < MOST_DESCRIPTORS) Watched()[descriptor] = watched;
}

void Note(long number, const char* operation, std::string_view what) {
  const int log = TheSetting().Log;
  if (log < 0) return;
  const std::string line =
      std::to_string(number) + ' ' + operation + ' ' + std::string(what) + '\n';
  // Goes to the kernel directly, not through the wrapper of write below. The whole line is one
  // write to a file opened for appending, so processes that share the log do not overwrite each
  // other.
  syscall(SYS_write, log, line.data(), line.size());
}

// Counts the operation. True if it is to fail; does not return if it is to kill.
bool Strikes(const char* operation, std::string_view what) {
  Setting& setting = TheSetting();
  long number = 0;
  if (setting.Counter != nullptr) {
    // The counter may be mapped by several processes, so it is raised atomically and each
    // operation gets a number of its own. fetch_add gives the old value, hence the + 1.
    number = std::atomic_ref(setting.Counter->Operations).fetch_add(1) + 1;
  }
  Note(number, operation, what);
  // Without a counter every number is 0, which never equals a nonzero At, so nothing strikes.
  if (setting.At == 0 || number != setting.At) return false;
  if (setting.Counter != nullptr) {
    // Leaves a name for the test to read. The last byte is not written and stays the zero that the
    // new file was filled with, so the name is always ended.
    std::strncpy(setting.Counter->Struck.data(), operation, setting.Counter->Struck.size() - 1);
  }
  // The operation has been counted and noted, but the real function has not been called yet.
  if (setting.Kills) raise(SIGKILL);
  errno = EIO;
  return true;
}

bool StrikesPath(const char* operation, const char* path) {
  // The order matters: Strikes counts, so it must not be reached for a file outside the folder or
  // one that is ignored.
  return IsInFolder(path) && Strikes(operation, path);
}

bool StrikesDescriptor(const char* operation, int descriptor) {
  // The name is not known here, so the log shows the descriptor, such as #5.
  return IsWatched(descriptor) && Strikes(operation, "#" + std::to_string(descriptor));
}

template <class Function>
Function* Real(const char* name) {
  // RTLD_NEXT looks behind this library and so finds the real function; an ordinary lookup could
  // find the wrapper, which would call itself without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list& arguments) {
  // Callers pass a mode only when a file may be created, and reading an argument that is not there
  // is undefined. The 0 given otherwise has no effect.
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
}

int Opened(int descriptor, const char* path) {
  // Set either way, so that a number used again for a file outside the folder does not stay
  // watched.
  Watch(descriptor, IsInFolder(path));
  return descriptor;
}

// Counts the commands that ask for, take or release locks, of the process and of the open file
// alike. Others, such as those that set flags, are no operations on the file's contents.
bool IsLocking(int command) {
  switch (command) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW: return true;
    default: return false;
  }
}

}  // namespace

// The wrappers have the names and types of the C library's functions.
// NOLINTBEGIN
extern "C" {

// Defines one wrapper. The real function is looked up at the first call and kept. The strike comes
// before the real call, so an open that is struck creates and truncates nothing.
#define FAULT_OPEN(name)                                         \
  int name(const char* path, int flags, ...) {                   \
    static auto* real = Real<int(const char*, int, ...)>(#name); \
    va_list arguments;                                           \
    va_start(arguments, flags);                                  \
    const mode_t mode = ModeOf(flags, arguments);                \
    va_end(arguments);                                           \
    if (StrikesPath(#name, path)) return -1;                     \
    return Opened(real(path, flags, mode), path);                \
  }
// A program built for 64-bit offsets calls the second name, so both are needed to catch every
// open.
FAULT_OPEN(open)
FAULT_OPEN(open64)

#define FAULT_OPENAT(name)                                            \
  int name(int folder, const char* path, int flags, ...) {            \
    static auto* real = Real<int(int, const char*, int, ...)>(#name); \
    va_list arguments;                                                \
    va_start(arguments, flags);                                       \
    const mode_t mode = ModeOf(flags, arguments);                     \
    va_end(arguments);                                                \
    if (StrikesPath(#name, path)) return -1;                          \
    return Opened(real(folder, path, flags, mode), path);             \
  }
FAULT_OPENAT(openat)
FAULT_OPENAT(openat64)

int close(int descriptor) {
  static auto* real = Real<int(int)>("close");
  // Forgotten before the real close: afterwards another thread could be given the same number at
  // once, and its new file would lose its mark. A close itself is not counted and cannot be made
  // to fail.
  Watch(descriptor, false);
  return real(descriptor);
}

// The parameter list must name its descriptor "descriptor", as the macro body uses that name. The
// last argument is the list in brackets that is handed to the real function. It suits functions
// that report failure by -1.
#define FAULT_ON_DESCRIPTOR(result, name, parameters, arguments) \
  result name parameters {                                       \
    static auto* real = Real<result parameters>(#name);          \
    if (StrikesDescriptor(#name, descriptor)) return -1;         \
    return real arguments;                                       \
  }
// An operation that fails here has done nothing at all: no short read or partial write is played.
FAULT_ON_DESCRIPTOR(ssize_t, read, (int descriptor, void* bytes, size_t count),
                    (descriptor, bytes, count))
FAULT_ON_DESCRIPTOR(ssize_t, write, (int descriptor, const void* bytes, size_t count),
                    (descriptor, bytes, count))
FAULT_ON_DESCRIPTOR(ssize_t, pread, (int descriptor, void* bytes, size_t count, off_t offset),
                    (descriptor, bytes, count, offset))
FAULT_ON_DESCRIPTOR(ssize_t, pread64, (int descriptor, void* bytes, size_t count, off64_t offset),
                    (descriptor, bytes, count, offset))
FAULT_ON_DESCRIPTOR(ssize_t, pwrite,
                    (int descriptor, const void* bytes, size_t count, off_t offset),
                    (descriptor, bytes, count, offset))
FAULT_ON_DESCRIPTOR(ssize_t, pwrite64,
                    (int descriptor, const void* bytes, size_t count, off64_t offset),
                    (descriptor, bytes, count, offset))
FAULT_ON_DESCRIPTOR(int, ftruncate, (int descriptor, off_t length), (descriptor, length))
FAULT_ON_DESCRIPTOR(int, ftruncate64, (int descriptor, off64_t length), (descriptor, length))
FAULT_ON_DESCRIPTOR(int, fsync, (int descriptor), (descriptor))
FAULT_ON_DESCRIPTOR(int, fdatasync, (int descriptor), (descriptor))
FAULT_ON_DESCRIPTOR(int, fstat, (int descriptor, struct stat* info), (descriptor, info))
FAULT_ON_DESCRIPTOR(int, fstat64, (int descriptor, struct stat64* info), (descriptor, info))
FAULT_ON_DESCRIPTOR(int, fchmod, (int descriptor, mode_t mode), (descriptor, mode))
FAULT_ON_DESCRIPTOR(int, futimens, (int descriptor, const struct timespec times[2]),
                    (descriptor, times))

#define FAULT_ON_PATH(result, name, parameters, arguments) \
  result name parameters {                                 \
    static auto* real = Real<result parameters>(#name);    \
    if (StrikesPath(#name, path)) return -1;               \
    return real arguments;                                 \
  }
FAULT_ON_PATH(int, stat, (const char* path, struct stat* info), (path, info))
FAULT_ON_PATH(int, stat64, (const char* path, struct stat64* info), (path, info))
FAULT_ON_PATH(int, lstat, (const char* path, struct stat* info), (path, info))
FAULT_ON_PATH(int, lstat64, (const char* path, struct stat64* info), (path, info))
FAULT_ON_PATH(int, unlink, (const char* path), (path))
FAULT_ON_PATH(int, access, (const char* path, int mode), (path, mode))
FAULT_ON_PATH(int, faccessat, (int folder, const char* path, int mode, int flags),
              (folder, path, mode, flags))

int rename(const char* path, const char* target) {
  static auto* real = Real<int(const char*, const char*)>("rename");
  // The old name alone decides. A file renamed into the folder from outside, or from an ignored
  // name, is not counted. A struck rename leaves both names as they were.
  if (StrikesPath("rename", path)) return -1;
  return real(path, target);
}

DIR* opendir(const char* path) {
  static auto* real = Real<DIR*(const char*)>("opendir");
  // Written out by hand because failure is a null pointer here and not -1. Opening the folder
  // counts as one operation, and reading its entries is not counted.
  if (StrikesPath("opendir", path)) return nullptr;
  return real(path);
}

// The command is tested first, so that calls which have nothing to do with locks are passed on
// without being counted.
#define FAULT_FCNTL(name)                                             \
  int name(int descriptor, int command, ...) {                        \
    static auto* real = Real<int(int, int, ...)>(#name);              \
    va_list arguments;                                                \
    va_start(arguments, command);                                     \
    void* argument = va_arg(arguments, void*);                        \
    va_end(arguments);                                                \
    if (IsLocking(command) && StrikesDescriptor(#name, descriptor)) { \
      return -1;                                                      \
    }                                                                 \
    return real(descriptor, command, argument);                       \
  }
FAULT_FCNTL(fcntl)
FAULT_FCNTL(fcntl64)

}  // extern "C"
// NOLINTEND
