/*
 * Maps DOS-style names to real paths and runs file queries, removal and replacement on them. The
 * public functions that take a name pass it through ResolveName first, which tries the path as it
 * stands and then corrects the case one component at a time by reading folders. StatFile serves
 * the queries and reports a folder as a missing file, so folders drop out of searches too.
 */
#include "platform/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "platform/system.h"

namespace talvern {
namespace {

// Uses lstat, so a symbolic link counts as an entry even if its target is gone.
bool EntryExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// The names in a folder that the test accepts, sorted so that every station sees the same order.
std::vector<std::string> NamesIn(const std::string& folder, auto accept) {
  std::vector<std::string> names;
  // A folder that can't be opened leaves this null, and the list of names comes out empty.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
  while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
    if (accept(entry->d_name)) names.emplace_back(entry->d_name);
  }
  std::ranges::sort(names);
  return names;
}

// If several entries differ only in case, the first in byte order wins: DATA.TXT comes before
// Data.txt, as capitals sort lower. The added "." makes an empty prefix mean the current folder.
std::string MatchComponent(const std::string& prefix, const std::string& component) {
  // A component is empty before a leading slash or between two slashes.
  if (component.empty() || EntryExists(prefix + component)) return component;
  const std::vector<std::string> matches = NamesIn(
      prefix + ".", [&](const char* name) { return strcasecmp(name, component.c_str()) == 0; });
  return matches.empty() ? component : matches.front();
}

Result<struct stat> StatFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return LastFailure();
  if (S_ISDIR(info.st_mode)) return FileResult{FileStatus::Missing, ENOENT};
  return info;
}

std::chrono::sys_time<Duration> ToTimePoint(const timespec& time) {
  return std::chrono::sys_time<Duration>(std::chrono::seconds(time.tv_sec) +
                                         std::chrono::nanoseconds(time.tv_nsec));
}

}  // namespace

std::string ResolveName(std::string_view name) {
  // The system would stop reading at a NUL and so arrive at another file.
  if (name.find('\0') != std::string_view::npos) return "";
  std::string path(name);
  std::ranges::replace(path, '\\', '/');
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    // Both C:/DATA and C:DATA become /DATA. For a bare "C:", path[2] is the string's terminating
    // NUL, so two characters are replaced.
    path.replace(0, path[2] == '/' ? 3 : 2, 1, '/');
  }
  if (EntryExists(path)) return path;

  std::string resolved;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    // Each component is looked up under the part already resolved, so a folder's corrected case is
    // in place before its contents are searched.
    resolved += MatchComponent(resolved, path.substr(start, slash - start));
    if (slash == std::string::npos) return resolved;
    resolved += '/';
    start = slash + 1;
  }
}

// Gives "data/." for "data/a.dat" and "." for "a.dat", where rfind finds nothing and npos + 1
// wraps to 0.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1) + ".";
}

Result<std::int64_t> SizeOfFile(std::string_view name) {
  const Result<struct stat> info = StatFile(ResolveName(name));
  if (!info) return FileResult(info);
  return std::int64_t{info->st_size};
}

Result<FileTimes> TimesOfFile(std::string_view name) {
  const Result<struct stat> info = StatFile(ResolveName(name));
  if (!info) return FileResult(info);
  return FileTimes{ToTimePoint(info->st_mtim), ToTimePoint(info->st_ctim)};
}

Result<std::vector<FileEntry>> FindFiles(std::string_view pattern) {
  const std::string path = ResolveName(pattern);
  const std::string prefix = path.substr(0, path.rfind('/') + 1);
  const std::string last = path.substr(prefix.size());
  std::vector<std::string> names = {last};
  if (last.find_first_of("*?") != std::string::npos) {
    names = NamesIn(prefix + ".", [&](const char* name) {
      // As in DOS, *.* also takes names without a dot, which fnmatch would reject.
      return last == "*.*" || fnmatch(last.c_str(), name, FNM_CASEFOLD) == 0;
    });
  }
  std::vector<FileEntry> entries;
  for (const std::string& name : names) {
    // Skips folders, including "." and "..", and files that vanished since the listing.
    if (const Result<struct stat> info = StatFile(prefix + name)) {
      entries.push_back({name, info->st_size, ToDateTime(info->st_mtime)});
    }
  }
  if (entries.empty()) return FileResult{FileStatus::Missing, ENOENT};
  return entries;
}

bool IsSameFile(std::string_view first, std::string_view second) {
  const Result<struct stat> one = StatFile(ResolveName(first));
  const Result<struct stat> other = StatFile(ResolveName(second));
  // Device and inode together identify a file, so links to it count as the same; if either is
  // missing the answer is false.
  return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

FileResult RemoveFile(std::string_view name) {
  return unlink(ResolveName(name).c_str()) == 0 ? FileResult{} : LastFailure();
}

FileResult ReplaceFile(std::string_view source, std::string_view target) {
  const std::string path = ResolveName(target);
  if (std::rename(ResolveName(source).c_str(), path.c_str()) != 0) return LastFailure();
  // The rename is an entry in the folder, so the folder is what must be synced. A failure from
  // here on is reported with the target already replaced.
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastFailure();
  // Some network file systems can't sync a folder; their server has recorded the change already.
  const FileResult synced = fsync(folder) == 0 || errno == EINVAL ? FileResult{} : LastFailure();
  close(folder);
  return synced;
}

}  // namespace talvern
