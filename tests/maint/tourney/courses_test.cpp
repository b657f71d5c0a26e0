/*
 * Drives the course screens by typed keys and compares the course file and the index built from a
 * script with the expected bytes. The first tests cover the course records and the locks on them.
 * Others replace a short file while the utility waits or shows its box, to check that it looks at
 * the file again before rebuilding it. The helpers write a script with a chosen age and read one
 * stored course straight from disk.
 */
#include "common/course_index.h"
#include "common/courses_file.h"
#include "tests/maint/fixture.h"

namespace talvern::testing {
namespace {

using Courses = AtUtility;

constexpr char INDEX[] = "HILLS.NDX";

CourseRec StoredCourse(int index) {
  return Decode<CourseRec>(After(ReadFile(COURSES_FILE), CourseRange(index).Offset));
}

TEST_F(Courses, AreAddedEditedAndDeleted) {
  WriteFile("HILLS.SCR", "");
  Start("c");
  const OtherStation editing(COURSES_FILE, CourseRange(0));
  // Eight letters fill the filename field and end it without Enter, so the final a already opens
  // the list. The first record is held by the other station, so the course goes into the second.
  Type("bhollymera");
  EXPECT_TRUE(Shows("1  (course record being edited)"));
  EXPECT_TRUE(Shows("2  HOLLYMER Hollymer Links"));
  Type(" c\r");
  EXPECT_TRUE(Shows(MODIFIED_BOX));

  Type(" c\t\r../hills");
  EXPECT_TRUE(Shows("../HILLS.SCR NOT FOUND!"));
  Type(" ");
  EXPECT_TRUE(Shows("COURSE FILENAME: HOLLYMER"));
  // The record stays locked while the form is shown again after the error, so no other station can
  // change it in between.
  EXPECT_TRUE(IsLocked(COURSES_FILE, CourseRange(1)));
  // Blanks fill the field up to its eight places. The script is empty and gives no course name,
  // hence "(unknown)".
  Type("hills   ");
  EXPECT_EQ(StoredCourse(1), (CourseRec{"HILLS", "(unknown)"}));
  Type("d\t\r");
  EXPECT_EQ(ReadFile(COURSES_FILE), EmptyCoursesFile());
}

TEST_F(Courses, AFullFileTakesNoMoreUntilANewOneIsStarted) {
  // With no blank record anywhere there is no place left for a new course.
  WriteFile(COURSES_FILE, Repeated('A', COURSES_FILE_BYTES));
  Start("cb");
  EXPECT_TRUE(Shows("NO MORE COURSES ARE ALLOWED!"));
  Type(" ey");
  {
    // One held record is enough to refuse a new file, and the refusal must leave the existing
    // courses as they are.
    const OtherStation editing(COURSES_FILE, CourseRange(98));
    Type("\r");
    EXPECT_TRUE(Shows("Sorry, but someone is using the"));
    EXPECT_FALSE(StoredCourse(0).CourseFile.IsBlank());
  }
  Type(" ey\r");
  EXPECT_EQ(ReadFile(COURSES_FILE), EmptyCoursesFile());
}

TEST_F(Courses, AFileCompletedAtTheLastMomentIsNotRebuilt) {
  WriteFile(COURSES_FILE, "short");
  Start("c");
  ASSERT_TRUE(Shows("corrupted.  Press a key"));
  // The file becomes whole while the box waits for a key. The utility must check it once more
  // after the key, or it would replace good courses with an empty file.
  WriteFile(COURSES_FILE, Repeated('A', COURSES_FILE_BYTES));
  Type(" ");
  EXPECT_TRUE(Shows("HOLD THE PHONE!"));
  EXPECT_EQ(StoredCourse(0).CourseFile, "AAAAAAAA");
}

TEST_F(Courses, AFailedWriteIsReportedAndLosesNothing) {
  const CourseRec stored{"HILLS", "The Hills"};
  WriteFile(COURSES_FILE, Padded(Encode(stored), COURSES_FILE_BYTES));
  for (const std::string typed : {"cbhollymer", "cc\rhollymer", "cd\r", "cfhollymer", "cey\r"}) {
    // Holds back the last key, which is the one that causes the write, so that the disk is full
    // just for that step.
    Start(typed.substr(0, typed.size() - 1));
    const FullDisk full(0);
    Type(typed.substr(typed.size() - 1));
    EXPECT_TRUE(Shows(ACCESS_BOX)) << typed;
    EXPECT_EQ(StoredCourse(0), stored);
  }
}

// A script with its time of writing, as a restore leaves it.
void WriteScript(const std::string& text, std::filesystem::file_time_type written) {
  WriteFile("HILLS.SCR", text);
  // Set after the writing, which would itself renew the time.
  std::filesystem::last_write_time("HILLS.SCR", written);
}

TEST_F(Courses, AnIndexIsBuiltUnlessAnotherStationGetsThereFirst) {
  WriteScript("BEGIN GLOBAL VARIABLES\n", std::filesystem::file_time_type::clock::now() - 24h);
  // The heading has 22 characters and its line end one more, so the global variables begin at
  // offset 23.
  const std::string built = Encode(CourseIndex{.Globals = 23});
  Start("cfhills\r");
  EXPECT_EQ(ReadFile(INDEX), built);

  WriteFile(INDEX, "short");
  Type("fhills\r");
  // The index reaches its full length while the utility waits, so it is taken as another station's
  // work and left alone, although it holds nothing but blanks.
  WriteFile(INDEX, Blanks(INDEX_FILE_BYTES));
  EXPECT_TRUE(Shows("has just been built by another"));
  EXPECT_EQ(ReadFile(INDEX), Blanks(INDEX_FILE_BYTES));

  // This time nobody completes the index, so it is reported as corrupted and built again after the
  // key.
  WriteFile(INDEX, "short");
  Type(" fhills\r");
  EXPECT_TRUE(Shows("The course index file is apparently corrupted."));
  Type(" ");
  EXPECT_EQ(ReadFile(INDEX), built);

  const SharedFile editor("HILLS.SCR", OpenMode::Exclusive);
  Type("fhills\r");
  EXPECT_TRUE(Shows("someone is currently editing that"));
}

TEST_F(Courses, AnIndexCompletedMeanwhileIsBuiltAgainIfItIsOlderThanItsScript) {
  const auto now = std::filesystem::file_time_type::clock::now();
  WriteScript("BEGIN GLOBAL VARIABLES\r\n", now - 24h);
  WriteFile(INDEX, "short");
  Start("cfhills\r");
  // Both put back from a backup while the utility waits: the script with three lines more.
  WriteScript("REM\r\nREM\r\nREM\r\nBEGIN GLOBAL VARIABLES\r\n", now - 2h);
  WriteFile(INDEX, Encode(CourseIndex{.Globals = 24}));
  std::filesystem::last_write_time(INDEX, now - 1h);
  EXPECT_TRUE(Shows(SUB_MENU));
  EXPECT_FALSE(ScreenHas("has just been built by another"));
  // The earlier script gave 22 + 2 = 24. Three lines of five bytes before the heading move the
  // variables to 15 + 24 = 39, so this value shows that the new script was read.
  EXPECT_EQ(ReadFile(INDEX), Encode(CourseIndex{.Globals = 39}));
}

}  // namespace
}  // namespace talvern::testing
