// Files by their DOS names: `\` and `/` both separate, a drive letter stands for the root, and each
// component matches an existing entry whatever its case, an exact match first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/file_result.h"

namespace talvern {

struct FileEntry {
  std::string Name;
  std::int64_t Size = 0;
  DateTime Modified;
};

// When a file's contents were last written, and when the file last changed in any way. A copy can
// give a file an old time of writing, but its time of change is always when it was put in place.
struct FileTimes {
  std::chrono::sys_time<Duration> Written;
  std::chrono::sys_time<Duration> Changed;
};

// The path that the system knows the name by. Components that match nothing stay as written.
std::string ResolveName(std::string_view name);

// A folder is no file: it counts as missing.
Result<std::int64_t> SizeOfFile(std::string_view name);

Result<FileTimes> TimesOfFile(std::string_view name);

// The files that match, in order of name. The last component may hold the wildcards * and ?.
Result<std::vector<FileEntry>> FindFiles(std::string_view pattern);

// Whether both names lead to one and the same existing file.
bool IsSameFile(std::string_view first, std::string_view second);

FileResult RemoveFile(std::string_view name);

// Puts a file in the place of another in one step that has reached the disk on return.
FileResult ReplaceFile(std::string_view source, std::string_view target);

// The folder part of a resolved path.
std::string FolderOf(const std::string& path);

}  // namespace talvern
