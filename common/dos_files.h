// The support library's file routines. None of them shows anything or ends the program: a failure
// becomes a failure value and a library error code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared_file.h"

namespace talvern {

enum class [[nodiscard]] LibErrorCode{
    None = 0,           BadHandle = 52,        FileNotFound = 53,     DeviceError = 57,
    DiskFull = 61,      PastEndOfFile = 62,    BadFileName = 64,      CannotCreate = 67,
    UnknownUnit = 68,   WriteProtected = 70,   DriveNotReady = 71,    NotSameDevice = 74,
    AccessDenied = 75,  PathNotFound = 76,     TooManyOpenFiles = 78, LineTooLong = 83,
    LockViolation = 85, SharingViolation = 86, ReadOnlyFile = 87,     Other = 127,
};

// A folder is no file.
bool FileExists(std::string_view name, LibErrorCode* error = nullptr);

// -1 if there is no such file.
std::int64_t FileSize(std::string_view name, LibErrorCode* error = nullptr);

// Cuts an existing file to nothing.
LibErrorCode CreateEmptyFile(std::string_view name);

LibErrorCode SetFileLength(std::string_view name, std::int64_t length);

// One line for each file that matches: "TOURNEY.GRV       807 03-05-92 01:07p".
std::vector<std::string> ReadDirectory(std::string_view pattern, LibErrorCode* error = nullptr);

inline constexpr int DIRECTORY_DATE_OFFSET = 22;
inline constexpr int DIRECTORY_TIME_OFFSET = 31;

// A text file that is read line by line. Lines come from a block read ahead, as from a file
// buffer, so that a scan of a file does not take the shared file's gate for every line.
struct DosFile {
  SharedFile Handle;
  std::int64_t Position = 0;
  LibErrorCode Error = LibErrorCode::None;  // of the last routine called on it
  std::string Ahead;                        // the bytes from AheadAt on, as read; a seek drops them
  std::int64_t AheadAt = 0;
};

inline constexpr int LINE_BUFFER_BYTES = 256;

DosFile DosOpen(std::string_view name, OpenMode mode = OpenMode::Read);
void DosClose(DosFile& file);
void DosSeek(DosFile& file, std::int64_t offset);
std::int64_t DosGetPos(const DosFile& file);

// Also true when the file cannot be read.
bool DosAtEof(DosFile& file);

// The next line, which ends in CR LF or in LF. A line too long for the buffer comes in pieces, each
// but the last with LineTooLong.
std::string DosReadLine(DosFile& file, int bufferBytes = LINE_BUFFER_BYTES);

// Whether the last routine failed. The end of the file and a long line are no failures.
bool LibErrorFlag(const DosFile& file);

}  // namespace talvern
