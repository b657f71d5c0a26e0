/*
 * Checks the DOS-style file calls by their results and by the numeric error codes they leave.
 * Calls on a name hand back a code or fill one in, while calls on an open DosFile leave theirs in
 * its Error field. The tests go from sizes and creation through refusals to reading, seeking and
 * listing.
 */
#include "common/dos_files.h"

#include <utime.h>

#include <ctime>

#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

using DosFiles = InFolder;

// The codes are compared as numbers, since those are what an operator is shown.
int Code(LibErrorCode error) {
  return static_cast<int>(error);
}

// Names match whatever their case, and a folder is no file. A name of 64 characters is valid and
// merely missing (53), while one of 65 is a bad name (64). FileExists turns 53 into 0, because a
// missing file is an answer and not a failure.
TEST_F(DosFiles, SizeAndExistence) {
  WriteFile("EMPTY", "");
  WriteFile(".hidden", "abc");
  std::filesystem::create_directory("FOLDER");
  const std::tuple<std::string, int, int> cases[] = {{"empty", 0, 0},
                                                     {".hidden", 3, 0},
                                                     {"FOLDER", -1, 53},
                                                     {std::string(64, 'A'), -1, 53},
                                                     {std::string(65, 'A'), -1, 64},
                                                     {"", -1, 64}};
  for (const auto& [name, size, code] : cases) {
    SCOPED_TRACE(name);
    // Starts as a failure, so a success must really write its 0.
    LibErrorCode error = LibErrorCode::Other;
    EXPECT_EQ(FileSize(name, &error), size);
    EXPECT_EQ(Code(error), code);
    EXPECT_EQ(FileExists(name, &error), size >= 0);
    EXPECT_EQ(Code(error), code == 53 ? 0 : code);
  }
}

// Setting a length never creates the file. Going from 0 to 900 bytes fills with zeros, and 807
// then cuts.
TEST_F(DosFiles, CreatesCutsAndExtends) {
  EXPECT_EQ(Code(SetFileLength("A", 1)), 53);
  EXPECT_EQ(Code(CreateEmptyFile("A")), 0);
  for (int length : {900, 807}) {
    EXPECT_EQ(Code(SetFileLength("A", length)), 0);
    EXPECT_EQ(ReadFile("A"), std::string(length, '\0'));
  }
  EXPECT_EQ(Code(CreateEmptyFile("A")), 0);
  EXPECT_EQ(FileSize("A"), 0);
}

// The blocks let go of the file before the next refusal is tried. Without rights in the folder,
// creating over an existing file gives 87 and a new one 67.
TEST_F(DosFiles, RefusalsHaveTheirOwnCodes) {
  WriteFile("A", "line");
  {
    const SharedFile exclusive("A", OpenMode::Exclusive);
    EXPECT_EQ(Code(DosOpen("A").Error), 86);
  }
  {
    const OtherStation other("A", {2, 1});
    EXPECT_EQ(Code(SetFileLength("A", 0)), 85);
    DosFile file = DosOpen("A");
    EXPECT_EQ(DosReadLine(file), "");
    EXPECT_EQ(Code(file.Error), 85);
    EXPECT_TRUE(LibErrorFlag(file));
  }
  MakeFolderReadOnly();
  const Unprivileged user;
  EXPECT_EQ(Code(SetFileLength("A", 0)), 75);
  EXPECT_EQ(Code(CreateEmptyFile("A")), 87);
  EXPECT_EQ(Code(CreateEmptyFile("B")), 67);
  EXPECT_EQ(ReadFile("A"), "line");
}

// A line holds up to 255 characters. At 256 the read returns those with code 83, and the next read
// goes on with the rest. Byte 1A ends the file, and a final line end adds no empty line. Reading
// past the end gives 62.
TEST_F(DosFiles, ReadsLines) {
  using Reads = std::vector<std::pair<std::string, int>>;
  const std::string full(256, 'x');
  const std::pair<std::string, Reads> cases[] = {
      {"AB\r\nCD", {{"AB", 0}, {"CD", 0}}},
      {"AB\n\nCD\r\n\r\n", {{"AB", 0}, {"", 0}, {"CD", 0}, {"", 0}}},
      {"AB\x1A", {{"AB", 0}}},
      {full.substr(1) + "\r\nZ", {{full.substr(1), 0}, {"Z", 0}}},
      {full + "rest\r\n", {{full, 83}, {"rest", 0}}}};
  for (const auto& [text, expected] : cases) {
    WriteFile("A", text);
    DosFile file = DosOpen("A");
    Reads reads;
    while (!DosAtEof(file)) {
      const std::string line = DosReadLine(file);
      reads.emplace_back(line, Code(file.Error));
    }
    EXPECT_EQ(reads, expected);
    EXPECT_EQ(DosReadLine(file), "");
    EXPECT_EQ(Code(file.Error), 62);
  }
}

// "CD" starts at 4 and its line end at 6, so the position afterwards is 8. A closed file counts as
// being at its end, so a reading loop stops.
TEST_F(DosFiles, SeeksUntilClosed) {
  WriteFile("A", "AB\r\nCD\r\nEF");
  DosFile file = DosOpen("A");
  DosSeek(file, 4);
  EXPECT_EQ(DosReadLine(file), "CD");
  EXPECT_EQ(DosGetPos(file), 8);
  DosClose(file);
  EXPECT_EQ(Code(file.Error), 0);
  DosSeek(file, 0);
  EXPECT_EQ(Code(file.Error), 52);
  EXPECT_TRUE(DosAtEof(file));
}

// Builds the time from local fields, so the expected listing holds in any time zone. Months count
// from 0, so 2 is March, and -1 lets mktime find out about summer time.
void WriteDated(const char* name, int size, int year, int hour) {
  WriteFile(name, std::string(size, 'x'));
  std::tm local{.tm_min = 7,
                .tm_hour = hour,
                .tm_mday = 5,
                .tm_mon = 2,
                .tm_year = year - 1900,
                .tm_isdst = -1};
  const utimbuf times{std::mktime(&local), std::mktime(&local)};
  ASSERT_EQ(utime(name, &times), 0);
}

// Years show two digits, and the hours 0, 12 and 13 appear as 12a, 12p and 01p. No match gives an
// empty list with code 53.
TEST_F(DosFiles, ListsMatchingFiles) {
  WriteDated("A.GRV", 807, 1992, 13);
  WriteDated("B.GRV", 0, 2026, 0);
  WriteDated("C.GRV", 1, 2000, 12);
  WriteFile("D.SCR", "");
  EXPECT_EQ(ReadDirectory("*.GRV"),
            (std::vector<std::string>{"A.GRV             807 03-05-92 01:07p",
                                      "B.GRV               0 03-05-26 12:07a",
                                      "C.GRV               1 03-05-00 12:07p"}));
  LibErrorCode error{};
  EXPECT_TRUE(ReadDirectory("*.NDX", &error).empty());
  EXPECT_EQ(Code(error), 53);
}

}  // namespace
}  // namespace talvern::testing
