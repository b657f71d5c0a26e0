/*
 * Does file work through SharedFile and turns its results into library error codes. A DosFile
 * carries the state of a line-by-line read: Position is the place in the file, Ahead a block read
 * in advance, and Error the outcome of the last call. Seeks, reads and end-of-file tests overwrite
 * Error, so a caller must look at it before making the next one.
 */
#include "common/dos_files.h"

#include <algorithm>
#include <cerrno>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/folder.h"

namespace talvern {
namespace {

using enum LibErrorCode;

constexpr int LONGEST_NAME = 64;
constexpr int READ_AHEAD_BYTES = 4096;
constexpr char END_OF_TEXT = 26;  // Ctrl-Z

bool IsBadName(std::string_view name) {
  return name.empty() || Length(name) > LONGEST_NAME;
}

LibErrorCode MapSystemError(FileResult result) {
  if (result) return None;
  if (result == FileStatus::Held) return LockViolation;
  switch (result.SystemError) {
    case ENOENT: return FileNotFound;
    case ENOTDIR: return PathNotFound;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return AccessDenied;
    case EBADF: return BadHandle;
    case EXDEV: return NotSameDevice;
    case ENAMETOOLONG: return BadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DiskFull;
    case EROFS: return WriteProtected;
    case ENODEV:
    case ENXIO: return UnknownUnit;
    case ESTALE: return DriveNotReady;
    case EIO: return DeviceError;
    default: return Other;
  }
}

// A file held by another station is a sharing violation when it is opened, but a lock violation in
// later work on it.
LibErrorCode RefineOpenError(FileResult opened) {
  return opened == FileStatus::Held ? SharingViolation : MapSystemError(opened);
}

// Access denied has two causes here: a file that exists must be read-only, and otherwise the
// folder refuses a new one.
LibErrorCode RefineCreateError(LibErrorCode error, std::string_view name) {
  if (error != AccessDenied) return error;
  return FileExists(name) ? ReadOnlyFile : CannotCreate;
}

void SetLibErrorCode(LibErrorCode* target, LibErrorCode error) {
  if (target != nullptr) *target = error;
}

std::string DirectoryLine(const FileEntry& file) {
  const DateTime& time = file.Modified;
  // The widths must match the offsets in the header: 13 + 8 and a blank put the date at 22, and
  // its 8 characters and a blank put the time at 31.
  return Padded(file.Name, 13) + Padded(RightAligned(LongToText(file.Size), 8), 8) + ' ' +
         PutTwoDigits(time.Month) + '-' + PutTwoDigits(time.Day) + '-' + PutTwoDigits(time.Year) +
         ' ' + PutTwoDigits((time.Hour + 11) % 12 + 1) + ':' + PutTwoDigits(time.Minute) +
         (time.Hour < 12 ? 'a' : 'p');
}

// The next bytes from the position, as many as asked for unless the file ends first. A block is
// read afresh only when the bytes asked for run past the one read ahead.
Result<std::string_view> ReadAhead(DosFile& file, int bytes) {
  const std::int64_t skipped = file.Position - file.AheadAt;
  // With a 4096-byte block from 0, asking for 256 bytes at 4000 reads a new block from 4000, so a
  // line is not cut at the block's end. Close to the end of the file this reads again for each
  // line.
  if (skipped < 0 || skipped + bytes > std::ssize(file.Ahead)) {
    // Dropped first, so that a failed read leaves no old bytes behind.
    file.Ahead.clear();
    Result<std::string> block =
        file.Handle.ReadSome({file.Position, std::max(bytes, READ_AHEAD_BYTES)});
    if (!block) return block;
    file.Ahead = std::move(*block);
    file.AheadAt = file.Position;
  }
  // The view points into Ahead and holds only until the next refill, seek or close.
  return std::string_view(file.Ahead).substr(file.Position - file.AheadAt, bytes);
}

}  // namespace

bool FileExists(std::string_view name, LibErrorCode* error) {
  const bool exists = FileSize(name, error) >= 0;
  // A missing file is an answer here, not an error.
  if (error != nullptr && *error == FileNotFound) *error = None;
  return exists;
}

std::int64_t FileSize(std::string_view name, LibErrorCode* error) {
  // Stands if the name is refused; otherwise the result of the size query replaces it.
  SetLibErrorCode(error, BadFileName);
  if (IsBadName(name)) return -1;
  const Result<std::int64_t> size = SizeOfFile(name);
  SetLibErrorCode(error, MapSystemError(size));
  return size ? *size : -1;
}

LibErrorCode CreateEmptyFile(std::string_view name) {
  if (IsBadName(name)) return BadFileName;
  const FileResult created = SharedFile(name, OpenMode::CreateNew).Opened();
  // A file that already exists is cut to nothing instead.
  return RefineCreateError(
      created == FileStatus::Exists ? SetFileLength(name, 0) : RefineOpenError(created), name);
}

LibErrorCode SetFileLength(std::string_view name, std::int64_t length) {
  DosFile file = DosOpen(name, OpenMode::Update);
  if (file.Error != None) return file.Error;
  if (const FileResult set = file.Handle.SetLength(length); !set) return MapSystemError(set);
  DosClose(file);
  // Checked once the file is closed; a length that did not take is reported as a full disk.
  return FileSize(name) == length ? None : DiskFull;
}

std::vector<std::string> ReadDirectory(std::string_view pattern, LibErrorCode* error) {
  SetLibErrorCode(error, BadFileName);
  if (IsBadName(pattern)) return {};
  const Result<std::vector<FileEntry>> files = FindFiles(pattern);
  SetLibErrorCode(error, MapSystemError(files));
  std::vector<std::string> lines;
  for (const FileEntry& file : *files) lines.push_back(DirectoryLine(file));
  return lines;
}

DosFile DosOpen(std::string_view name, OpenMode mode) {
  if (IsBadName(name)) return {.Handle = SharedFile(""), .Error = BadFileName};
  DosFile file{SharedFile(name, mode)};
  file.Error = RefineOpenError(file.Handle.Opened());
  return file;
}

void DosClose(DosFile& file) {
  file.Error = file.Handle.Opened() ? None : BadHandle;
  file.Handle.Close();
  file.Ahead.clear();
}

void DosSeek(DosFile& file, std::int64_t offset) {
  file.Error = file.Handle.Opened() ? None : BadHandle;
  file.Position = offset;
  // Makes the next read fetch fresh bytes even at the same place, so changes by other stations are
  // seen.
  file.Ahead.clear();
}

std::int64_t DosGetPos(const DosFile& file) {
  return file.Position;
}

bool DosAtEof(DosFile& file) {
  // Asked anew on each call, so a file that has grown meanwhile is not at its end.
  const Result<std::int64_t> size = file.Handle.Size();
  file.Error = MapSystemError(size);
  return !size || file.Position < 0 || file.Position >= *size;
}

std::string DosReadLine(DosFile& file, int bufferBytes) {
  const Result<std::string_view> buffer = ReadAhead(file, bufferBytes);
  file.Error = MapSystemError(buffer);
  if (!buffer) return "";

  std::string line(buffer->substr(0, buffer->find_first_of("\r\n")));
  file.Position += Length(line);
  if (line.size() < buffer->size()) {
    // A CR is taken to have its LF after it, even if that lies just past the buffer.
    file.Position += (*buffer)[line.size()] == '\r' ? 2 : 1;
  } else if (Length(line) == bufferBytes) {
    // A line of exactly bufferBytes characters ends up here too; the next call then returns its
    // empty last piece.
    file.Error = LineTooLong;
  } else if (line.empty()) {
    // Only an empty read is past the end. A last line without a line end comes back without an
    // error.
    file.Error = PastEndOfFile;
  }
  // Removed last, so Position has already passed it, and a file's closing Ctrl-Z gives an empty
  // line rather than PastEndOfFile.
  if (line.ends_with(END_OF_TEXT)) line.pop_back();
  return line;
}

bool LibErrorFlag(const DosFile& file) {
  return file.Error != None && file.Error != PastEndOfFile && file.Error != LineTooLong;
}

}  // namespace talvern
