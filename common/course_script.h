// Course scripts, the hand-written text files that describe a course. docs/courses.md has the
// format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/dos_files.h"
#include "common/golf.h"
#include "common/hole.h"

namespace talvern {

// The files of the course with that base name, in the folder with that prefix. A name that would
// lead out of the folder gives an empty text, which no file has.
std::string ScriptFile(std::string_view course, std::string_view folder = "");
std::string IndexFile(std::string_view course, std::string_view folder = "");
std::string CourseStatsFile(std::string_view course, std::string_view folder = "");

// Any line with the letters REM in it is a comment, even if they are inside a word.
bool IsComment(std::string_view line);

// The name that the script gives its course, if it gives one and can be read.
std::optional<std::string> FindCourseName(DosFile& script);

// Each of these reads one section from the offset that the index has for it. They give false, and
// change nothing, if the script cannot be read.

// A club that is not given a distance above 0 keeps the one it has.
[[nodiscard]] bool ReadClubDistances(DosFile& script, long offset, ClubDistances& distances);
[[nodiscard]] bool ReadDescription(DosFile& script, long offset, Description& text);
[[nodiscard]] bool ReadVariables(DosFile& script, long offset, HoleRec& hole);
[[nodiscard]] bool ReadLandscape(DosFile& script, long offset, HoleRec& hole, MapGrid& map);
// After the landscape: a green without a cup gets one where the map has the pin.
[[nodiscard]] bool ReadGreen(DosFile& script, long offset, HoleRec& hole, GreenGrid& green);

}  // namespace talvern
