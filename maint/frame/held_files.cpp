/*
 * Gets locks and whole files that other stations may be holding, by trying again for a limited
 * time. RetryBriefly pays no heed to the keyboard, while RetryWhileHeld can be broken off with
 * Esc. TakeLock and OpenAlone hand over their last attempt even if it failed, so the caller must
 * test it.
 */
#include "maint/frame/held_files.h"

#include <optional>
#include <utility>

#include "common/waiting.h"
#include "maint/frame/keyboard.h"

namespace talvern::grevman {
namespace {

constexpr Duration BRIEF_PATIENCE = 100ms;
constexpr Duration PATIENCE_FOR_WHOLE_FILE = 3s;
constexpr Duration LONG_RETRY_PAUSE = 100ms;

}  // namespace

FileResult RetryBriefly(const std::function<FileResult()>& attempt) {
  FileResult result;
  RetryFor(BRIEF_PATIENCE, [&] {
    result = attempt();
    return result != FileStatus::Held;
  });
  return result;
}

FileResult RetryWhileHeld(const std::function<FileResult()>& attempt, Instant deadline) {
  for (;;) {
    const FileResult result = attempt();
    if (result != FileStatus::Held || Now() >= deadline) return result;
    // The pause is a wait for a key, so any other key is used up and brings on the next attempt at
    // once.
    if (ReadKeyUntil(Now() + LONG_RETRY_PAUSE) == KEY_ESC) return result;
  }
}

RangeLock TakeLock(SharedFile& file, ByteRange range) {
  std::optional<RangeLock> lock;
  (void)RetryBriefly([&] { return lock.emplace(file, range).Taken(); });
  return std::move(lock).value();
}

SharedFile OpenAlone(std::string_view name) {
  // Each emplace destroys the failed attempt before it opens the file anew.
  std::optional<SharedFile> file;
  (void)RetryWhileHeld([&] { return file.emplace(name, OpenMode::Exclusive).Opened(); },
                       Now() + PATIENCE_FOR_WHOLE_FILE);
  return std::move(file).value();
}

}  // namespace talvern::grevman
