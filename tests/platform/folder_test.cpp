/*
 * Checks that names written the DOS way, with backslashes, drive letters and any letter case, lead
 * to the right files on a file system that tells cases apart. The fixture lays out a small tree in
 * which a.scr and A.SCR are two files, and writes each file's own name into it, so that the
 * contents tell which file an operation reached.
 */
#include "platform/folder.h"

#include <gmock/gmock.h>

#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::ElementsAre;

class DosNames : public InFolder {
 protected:
  DosNames() {
    fs::create_directories("Board/node1");
    fs::create_directory_symlink("Board/node1", "link");
    for (const char* name : {"Board/node1/door.sys", "a.scr", "A.SCR", "b.Scr", "README"}) {
      WriteFile(name, name);
    }
  }

  // Keeps the order in which FindFiles gives the entries, so the tests check the sorting as well.
  static std::vector<std::string> Matches(std::string_view pattern) {
    std::vector<std::string> names;
    for (const FileEntry& entry : FindFiles(pattern).Value) names.push_back(entry.Name);
    return names;
  }
};

TEST_F(DosNames, MatchEachComponentWhateverItsCase) {
  const std::string here = folder_.Path();
  // An exact match wins over one in another case. A last component that does not exist keeps its
  // spelling, so that it can be created. A drive letter stands for the root, and a name with a
  // zero byte inside resolves to nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"BOARD\\NODE1/DOOR.SYS", "Board/node1/door.sys"},
      {"a.scr", "a.scr"},
      {"A.SCR", "A.SCR"},
      {"B.SCR", "b.Scr"},
      {"LINK\\DOOR.SYS", "link/door.sys"},
      {"BOARD\\NEW.GRV", "Board/NEW.GRV"},
      {"BOARD\\..\\B.SCR", "Board/../b.Scr"},
      {"C:" + here + "\\BOARD\\", here + "/Board/"},
      {"d:TMP", "/tmp"},
      {"C:", "/"},
      {"a.scr\0.BAK"s, ""}};
  for (const auto& [name, path] : cases) EXPECT_EQ(ResolveName(name), path) << name;
}

TEST_F(DosNames, KeepAFileFromBeingCreatedTwice) {
  // The name differs from b.Scr in case alone, so it counts as taken.
  EXPECT_EQ(SharedFile("B.SCR", OpenMode::CreateNew).Opened(), FileStatus::Exists);
}

TEST_F(DosNames, WildcardsFindFilesButNoFolders) {
  EXPECT_THAT(Matches("?.SCR"), ElementsAre("A.SCR", "a.scr", "b.Scr"));
  // Capitals sort before small letters, and *.* also matches README, which has no dot.
  EXPECT_THAT(Matches("*.*"), ElementsAre("A.SCR", "README", "a.scr", "b.Scr"));
  EXPECT_THAT(Matches("LINK\\*.SYS"), ElementsAre("door.sys"));
  EXPECT_EQ(FindFiles("BOARD"), FileStatus::Missing);
  EXPECT_EQ(SizeOfFile("BOARD"), FileStatus::Missing);
}

TEST_F(DosNames, ServeToCompareReplaceAndRemove) {
  EXPECT_TRUE(IsSameFile("LINK\\DOOR.SYS", "BOARD\\NODE1\\DOOR.SYS"));
  EXPECT_FALSE(IsSameFile("a.scr", "A.SCR"));
  // A missing file is not even the same as itself.
  EXPECT_FALSE(IsSameFile("NONE", "NONE"));
  EXPECT_TRUE(ReplaceFile("readme", "B.SCR"));
  // The replaced file keeps the spelling b.Scr and has the contents of README.
  EXPECT_EQ(ReadFile("b.Scr"), "README");
  EXPECT_TRUE(RemoveFile("B.SCR"));
  EXPECT_EQ(RemoveFile("B.SCR"), FileStatus::Missing);
}

}  // namespace
}  // namespace talvern::testing
