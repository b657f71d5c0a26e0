// The system's locks are advisory. Two bytes far beyond the end of any data file make them binding:
//
// - The gate is locked for the moment of each operation, so that no lock can be taken between the
//   test for one and the read or write that follows. Readers share it; it is the one lock we wait
//   on.
// - The marker is read-locked for as long as a file is open, and write-locked by an exclusive open.
#include "platform/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/folder.h"
#include "platform/system.h"

namespace talvern {
namespace {

constexpr ByteRange GATE{0x7FFF'FFF0, 1};
constexpr ByteRange MARKER{0x7FFF'FFF2, 1};

constexpr FileResult HELD{FileStatus::Held, EAGAIN};
constexpr FileResult CLOSED{FileStatus::Refused, EBADF};
constexpr FileResult READ_ONLY{FileStatus::Refused, EACCES};

// O_NONBLOCK keeps a pipe that stands in a file's place from stalling the open.
constexpr int OPEN_FLAGS = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

struct flock Describe(short type, ByteRange range) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = range.Offset;
  lock.l_len = range.Length;
  return lock;
}

FileResult SetLock(int descriptor, short type, ByteRange range, int command = F_OFD_SETLK) {
  struct flock lock = Describe(type, range);
  if (fcntl(descriptor, command, &lock) == 0) return {};
  return errno == EAGAIN || errno == EACCES || errno == EINTR ? HELD : LastFailure();
}

void Unlock(int descriptor, ByteRange range) {
  (void)SetLock(descriptor, F_UNLCK, range);
}

// Another station's lock on any of these bytes; empty if there is none.
Result<ByteRange> FindLock(int descriptor, ByteRange range) {
  struct flock lock = Describe(F_WRLCK, range);
  if (fcntl(descriptor, F_OFD_GETLK, &lock) != 0) return LastFailure();
  if (lock.l_type == F_UNLCK) return ByteRange{};
  return ByteRange{lock.l_start, lock.l_len == 0 ? GATE.Offset : lock.l_len};
}

// Where there are no locks the files stay usable, so that the programs get as far as saying so.
FileResult ExcuseMissingLocks(FileResult result) {
  const int error = result.SystemError;
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? FileResult{} : result;
}

FileResult EnterGate(int descriptor, short type) {
  const FileResult entered = SetLock(descriptor, type, GATE);
  if (entered != FileStatus::Held) return ExcuseMissingLocks(entered);
  // A station is through the gate in a moment. A program that locked the whole file may not be.
  const Result<ByteRange> blocker = FindLock(descriptor, GATE);
  if (blocker->Length > GATE.Length) return HELD;
  return SetLock(descriptor, type, GATE, F_OFD_SETLKW);
}

FileResult TestRange(int descriptor, ByteRange range) {
  if (range.Length == 0) return {};
  const Result<ByteRange> lock = FindLock(descriptor, range);
  if (!lock) return ExcuseMissingLocks(lock);
  return lock->Length > 0 ? HELD : FileResult{};
}

FileResult WriteAll(int descriptor, std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(descriptor, bytes.data(), bytes.size(), offset);
    if (count <= 0) return LastFailure();
    bytes.remove_prefix(count);
    offset += count;
  }
  return {};
}

// The players file holds passwords, so a new file is for those who may write to its folder: its
// owner, and its group where the folder is a shared one.
mode_t ModeForNewFile(const std::string& path) {
  struct stat folder {};
  const bool shared = stat(FolderOf(path).c_str(), &folder) == 0 && (folder.st_mode & S_IWGRP) != 0;
  return shared ? 0660 : 0600;
}

}  // namespace

SharedFile::SharedFile(std::string_view name, OpenMode mode) {
  const FileResult opened = Open(ResolveName(name), mode);
  if (!opened) Close();
  opened_ = opened;
}

SharedFile::SharedFile(SharedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      writable_(other.writable_),
      opened_(std::exchange(other.opened_, CLOSED)) {}

FileResult SharedFile::Open(const std::string& path, OpenMode mode) {
  if (mode == OpenMode::CreateNew) {
    const mode_t rights = ModeForNewFile(path);
    descriptor_ = open(path.c_str(), OPEN_FLAGS | O_RDWR | O_CREAT | O_EXCL, rights);
    if (descriptor_ < 0) return LastFailure();
    fchmod(descriptor_, rights);  // the umask must not shut out the other players
  } else if (mode != OpenMode::Read) {
    descriptor_ = open(path.c_str(), OPEN_FLAGS | O_RDWR);
    if (descriptor_ < 0 && errno != EACCES && errno != EROFS && errno != EPERM) {
      return LastFailure();
    }
  }
  writable_ = descriptor_ >= 0;
  if (!writable_) descriptor_ = open(path.c_str(), OPEN_FLAGS | O_RDONLY);
  if (descriptor_ < 0) return LastFailure();
  const bool exclusive = mode == OpenMode::Exclusive && writable_;
  return ExcuseMissingLocks(SetLock(descriptor_, exclusive ? F_WRLCK : F_RDLCK, MARKER));
}

void SharedFile::Close() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  opened_ = CLOSED;
}

// Runs the operation inside the gate, unless another station has locked a byte of the range.
FileResult SharedFile::WithRange(short gateType, ByteRange range, auto operation) const {
  if (!opened_) return opened_;
  if (gateType == F_WRLCK && !writable_) return READ_ONLY;
  if (range.Offset < 0 || range.Offset + range.Length > GATE.Offset) return {FileStatus::TooShort};
  FileResult result = EnterGate(descriptor_, gateType);
  if (!result) return result;
  result = TestRange(descriptor_, range);
  if (result) result = operation();
  Unlock(descriptor_, GATE);
  return result;
}

Result<std::int64_t> SharedFile::Size() const {
  if (!opened_) return opened_;
  struct stat info {};
  if (fstat(descriptor_, &info) != 0) return LastFailure();
  return std::int64_t{info.st_size};
}

Result<std::string> SharedFile::ReadSome(ByteRange range) const {
  std::string bytes(range.Length, '\0');
  const FileResult result = WithRange(F_RDLCK, range, [&] {
    const ssize_t count = pread(descriptor_, bytes.data(), bytes.size(), range.Offset);
    if (count < 0) return LastFailure();
    bytes.resize(count);
    return FileResult{};
  });
  if (!result) return result;
  return bytes;
}

Result<std::string> SharedFile::Read(ByteRange range) const {
  Result<std::string> bytes = ReadSome(range);
  if (bytes && std::ssize(*bytes) < range.Length) return FileResult{FileStatus::TooShort};
  return bytes;
}

FileResult SharedFile::Write(std::int64_t offset, std::string_view bytes) {
  return WithRange(F_WRLCK, {offset, std::ssize(bytes)}, [&]() -> FileResult {
    const Result<std::int64_t> size = Size();
    if (!size) return size;
    if (offset + std::ssize(bytes) > *size) return {FileStatus::TooShort};
    return WriteAll(descriptor_, offset, bytes);
  });
}

FileResult SharedFile::Extend(std::int64_t offset, std::string_view bytes) {
  return WithRange(F_WRLCK, {offset, std::ssize(bytes)},
                   [&] { return WriteAll(descriptor_, offset, bytes); });
}

FileResult SharedFile::SetLength(std::int64_t length) {
  return WithRange(F_WRLCK, {length, GATE.Offset - length}, [&] {
    return ftruncate(descriptor_, length) == 0 ? FileResult{} : LastFailure();
  });
}

FileResult SharedFile::CopyTimeFrom(const SharedFile& other) {
  if (!opened_) return opened_;
  struct stat info {};
  if (fstat(other.descriptor_, &info) != 0) return LastFailure();
  const timespec times[] = {info.st_atim, info.st_mtim};
  return futimens(descriptor_, times) == 0 ? FileResult{} : LastFailure();
}

FileResult SharedFile::Sync() {
  if (!opened_) return opened_;
  return fsync(descriptor_) == 0 ? FileResult{} : LastFailure();
}

RangeLock::RangeLock(SharedFile& file, ByteRange range)
    : range_(range),
      taken_(
          file.WithRange(F_WRLCK, {}, [&] { return SetLock(file.descriptor_, F_WRLCK, range); })) {
  if (taken_) descriptor_ = file.descriptor_;
}

RangeLock::RangeLock(RangeLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      range_(other.range_),
      taken_(std::exchange(other.taken_, CLOSED)) {}

RangeLock::~RangeLock() {
  if (descriptor_ >= 0) Unlock(descriptor_, range_);
}

bool LocksWork(std::string_view name) {
  const std::string path = ResolveName(name);
  int descriptor = open(path.c_str(), OPEN_FLAGS | O_RDONLY);
  if (descriptor < 0) descriptor = open(FolderOf(path).c_str(), OPEN_FLAGS | O_RDONLY);
  if (descriptor < 0) return true;  // a matter of access rights, which has its own test
  const FileResult locked = SetLock(descriptor, F_RDLCK, MARKER);
  close(descriptor);
  return locked || locked == FileStatus::Held;
}

}  // namespace talvern
