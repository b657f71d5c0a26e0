// COURSES.GRV: the courses offered for practice, then a record that completes the file's size.
// Records count from 0; the screens show them from 1.
#pragma once

#include "common/record.h"

namespace talvern {

inline constexpr char COURSES_FILE[] = "COURSES.GRV";
inline constexpr int MAX_COURSES = 99;
inline constexpr int COURSE_REC_BYTES = 38;
inline constexpr int COURSES_MARKER_POS = MAX_COURSES * COURSE_REC_BYTES;
inline constexpr int COURSES_FILE_BYTES = COURSES_MARKER_POS + COURSE_REC_BYTES;

// Its content means nothing. It is written to prove access.
inline constexpr ByteRange CoursesMarkerRecord{COURSES_MARKER_POS, COURSE_REC_BYTES};

struct CourseRec {
  FixedText<8> CourseFile;  // blank in a free record
  FixedText<30> CourseName;

  bool operator==(const CourseRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) { visit(r.CourseFile, r.CourseName); }
};
static_assert(RECORD_BYTES<CourseRec> == COURSE_REC_BYTES);

// What a writer locks.
constexpr ByteRange CourseRange(int index) {
  return RecordRange<CourseRec>(index);
}

// The bytes of a complete file of free records.
inline std::string EmptyCoursesFile() {
  return Blanks(COURSES_FILE_BYTES);
}

}  // namespace talvern
