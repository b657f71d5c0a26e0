#include "common/course_script.h"
#include "common/courses_file.h"
#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

class Install : public InFolder {
 protected:
  static void InstallInto(const std::string& folder) {
    Process cmake({.Command = {TALVERN_CMAKE, "--install", TALVERN_BUILD_DIR, "--prefix", folder}});
    ASSERT_EQ(cmake.Wait(), 0) << ReadFile(ERRORS_FILE);
  }
};

TEST_F(Install, GivesANewFolderTheCourseAndAListWithIt) {
  InstallInto("new [club]");
  EXPECT_EQ(ReadFile("new [club]/HOLLYMER.SCR"), ReadFile(SourcePath("courses/HOLLYMER.SCR")));
  DosFile script = DosOpen("new [club]/HOLLYMER.SCR");
  const CourseRec course{"HOLLYMER", FindCourseName(script).value()};
  EXPECT_EQ(ReadFile("new [club]/COURSES.GRV"), Padded(Encode(course), COURSES_FILE_BYTES));
}

TEST_F(Install, GivesTheListTheModeOfANewDataFile) {
  for (const auto& [folderMode, fileMode] : {std::pair{0755, 0600}, {0775, 0660}}) {
    fs::create_directory("club");
    fs::permissions("club", fs::perms(folderMode));
    InstallInto(folder_.Path() / "club");
    EXPECT_EQ(fs::status("club/COURSES.GRV").permissions(), fs::perms(fileMode));
    fs::remove_all("club");
  }
}

TEST_F(Install, KeepsTheOperatorsFilesUnderAnyLetterCase) {
  InstallInto("club");
  WriteFile("club/HOLLYMER.SCR", "my script");
  WriteFile("club/COURSES.GRV", "my list");
  InstallInto("club");
  EXPECT_EQ(ReadFile("club/HOLLYMER.SCR"), "my script");
  EXPECT_EQ(ReadFile("club/COURSES.GRV"), "my list");

  fs::rename("club/HOLLYMER.SCR", "club/hollymer.scr");
  fs::rename("club/COURSES.GRV", "club/Courses.grv");
  InstallInto("club");
  EXPECT_FALSE(fs::exists("club/HOLLYMER.SCR"));
  EXPECT_FALSE(fs::exists("club/COURSES.GRV"));
}

}  // namespace
}  // namespace talvern::testing
