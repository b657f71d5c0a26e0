#include "common/course_index.h"

#include "common/course_script.h"
#include "common/data_files.h"
#include "common/dates.h"
#include "platform/folder.h"

namespace talvern {
namespace {

bool HasMore(DosFile& script) {
  return !LibErrorFlag(script) && !DosAtEof(script);
}

int HoleNumber(std::string_view keywordLine) {
  const std::string line = TrimRight(keywordLine);
  return TextToInt(After(line, line.size() - 2));
}

// Inside a block the keywords count only in capitals, and in comments too.
void ScanHoleBlock(DosFile& script, int hole, CourseIndex& index) {
  const std::pair<std::string_view, CourseIndex::ByHole*> sections[] = {
      {"BEGIN DESCRIPTION", &index.Descriptions},
      {"BEGIN VARIABLES", &index.Variables},
      {"BEGIN LANDSCAPE", &index.Landscapes},
      {"BEGIN GREEN", &index.Greens}};
  const bool isOnCourse = hole >= 1 && hole <= HOLES_PER_ROUND;
  while (HasMore(script)) {
    const std::string line = DosReadLine(script);
    for (const auto& [keyword, offsets] : sections) {
      if (isOnCourse && Contains(line, keyword)) (*offsets)[hole - 1] = DosGetPos(script);
    }
    if (Contains(line, "END HOLE")) return;
  }
}

std::string DirectoryLine(std::string_view name) {
  const std::vector<std::string> lines = ReadDirectory(name);
  return lines.empty() ? "" : lines.front();
}

// When the file was written, to the minute: its day number and its seconds since midnight.
std::pair<int, long> TimeWritten(std::string_view name) {
  constexpr long HALF_DAY = 12L * 3600;
  const std::string line = DirectoryLine(name);
  if (line.empty()) return {INVALID_DATE, 0};
  std::string date = line.substr(DIRECTORY_DATE_OFFSET, 8);
  date.insert(6, date.substr(6) < "80" ? "20" : "19");
  const long onTheDial = TimeToSeconds(line.substr(DIRECTORY_TIME_OFFSET, 5) + ":00") % HALF_DAY;
  return {DateToDayNumber(date), onTheDial + (line.ends_with('p') ? HALF_DAY : 0)};
}

}  // namespace

bool IsIndexCurrent(std::string_view scriptName, std::string_view indexName) {
  const Result<FileTimes> script = TimesOfFile(scriptName);
  const Result<FileTimes> index = TimesOfFile(indexName);
  // By times, as reading the script to see that the index fits it would cost what the index saves.
  return script && index && index->Written > script->Changed &&
         TimeWritten(indexName) > TimeWritten(scriptName);
}

std::string StampOfScript(std::string_view scriptName) {
  const Result<FileTimes> times = TimesOfFile(scriptName);
  const auto changed = times ? times->Changed.time_since_epoch().count() : 0;
  return DirectoryLine(scriptName) + ' ' + std::to_string(changed);
}

std::string StampOfIndex(std::string_view indexName) {
  return DirectoryLine(indexName);
}

std::optional<CourseIndex> ScanScript(DosFile& script, const ScanProgress& progress) {
  CourseIndex index;
  int blocks = 0;
  while (HasMore(script)) {
    const std::string line = Upper(DosReadLine(script));
    if (IsComment(line)) continue;
    if (Contains(line, "BEGIN GLOBAL VARIABLES")) index.Globals = DosGetPos(script);
    if (Contains(line, "BEGIN TOURNAMENT")) index.Tournament = DosGetPos(script);
    if (Contains(line, "BEGIN HOLE")) {
      ScanHoleBlock(script, HoleNumber(line), index);
      ++blocks;
      if (progress) progress(blocks);
    }
  }
  if (LibErrorFlag(script)) return std::nullopt;
  return index;
}

FileResult BuildCourseIndex(std::string_view scriptName, std::string_view indexName,
                            const ScanProgress& progress) {
  DosFile script = DosOpen(scriptName);
  if (!script.Handle.Opened()) return script.Handle.Opened();
  const std::optional<CourseIndex> index = ScanScript(script, progress);
  if (script.Error == LibErrorCode::LockViolation) return {FileStatus::Held};
  if (!index) return {FileStatus::Refused};
  // An old index is written over, not emptied first: other stations have nothing to wait for. A
  // new one is made whole or not at all, as a stump would keep them waiting.
  SharedFile file(indexName);
  if (file.Opened() == FileStatus::Missing) return CreateDataFile(indexName, Encode(*index));
  if (const FileResult written = file.Extend(0, Encode(*index)); !written) return written;
  return file.SetLength(INDEX_FILE_BYTES);
}

}  // namespace talvern
