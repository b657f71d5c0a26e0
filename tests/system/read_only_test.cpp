// Both real programs in a game folder that the station may only read.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "tests/game/fixture.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

// Every file's contents and time.
using Snapshot = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

// Reads only the top level of the current folder and keys each file by its bare name, so two
// snapshots can be compared name by name.
Snapshot TakeSnapshot() {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    files[entry.path().filename()] = {ReadFile(entry.path()), entry.last_write_time()};
  }
  return files;
}

// The names of the files that are new, gone or changed.
std::set<std::string> Changes(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> names;
  for (const auto& [name, file] : before) {
    // The pair compares contents and time together, so a file rewritten with the same bytes still
    // counts as changed.
    if (!after.contains(name) || after.at(name) != file) names.insert(name);
  }
  for (const auto& [name, file] : after) {
    if (!before.contains(name)) names.insert(name);
  }
  return names;
}

class ReadOnlyFolder : public GameTest {
 protected:
  ReadOnlyFolder() {
    // The order matters: the files must be there before the folder is closed to writing, and the
    // snapshot comes last so that the fixture's own writes do not count as changes.
    WriteFile("GREVIN.EXE", "");
    StoreConfig({});
    MakeFolderReadOnly();
    before_ = TakeSnapshot();
  }

  // The qualified name is needed because this member hides the free function.
  std::set<std::string> Changes() const { return testing::Changes(before_, TakeSnapshot()); }

  Process Start(std::string_view program) {
    // Folder permissions do not hold back root, so the program must run as another user. It is
    // given a pointer to the fixture's terminal, which outlives a Process local to a test.
    return Process({.Command = {ProgramPath(program)}, .Terminal = &terminal_, .AsNobody = true});
  }

  Snapshot before_;
  Pty terminal_;
};

TEST_F(ReadOnlyFolder, TheGameSaysWhatItLacksAndLeaves) {
  Process game = Start("grevin");
  ASSERT_TRUE(terminal_.Shows("YOU DO NOT HAVE THE NECESSARY ACCESS RIGHTS TO BE ABLE TO"));
  EXPECT_TRUE(terminal_.Has("PLAY GREVIN.  ASK YOUR SUPERVISOR FOR READ/WRITE ACCESS"));
  terminal_.Send(" ");
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(Changes(), ::testing::IsEmpty());
}

TEST_F(ReadOnlyFolder, TheUtilityShowsAPlayerAndRefusesEveryChange) {
  constexpr char MAIN_MENU[] = "Press Enter to ";
  Process utility = Start("grevman");
  ASSERT_TRUE(terminal_.Shows(MAIN_MENU));
  terminal_.Type("pa");
  ASSERT_TRUE(terminal_.Shows("Highlight the player to view"));
  terminal_.Type("\r");
  ASSERT_TRUE(terminal_.Shows("Player Name..ALICE"));
  terminal_.Type(" \x1b");

  struct Change {
    const char* Keys;
    const char* Refusal;
    const char* Back;  // to the main menu, after the box
  };
  // The first two cases open a menu and need Esc to leave it. The last two are refused at the main
  // menu itself, where an Esc would end the program, as it does after the loop.
  for (const auto& [keys, refusal, back] :
       {Change{"pb", "You may not add a new player.", "\x1b"},
        Change{"tb", "You may not edit a tournament.", "\x1b"},
        Change{"c", "You may not start a new available courses file.", ""},
        Change{"f", "You may not change the configuration.", ""}}) {
    ASSERT_TRUE(terminal_.Shows(MAIN_MENU));
    terminal_.Type(keys);
    ASSERT_TRUE(terminal_.Shows(refusal));
    EXPECT_TRUE(terminal_.Has("Sorry, but you do not seem to have the")) << keys;
    EXPECT_TRUE(terminal_.Has("necessary access rights to this file.")) << keys;
    terminal_.Type(std::string(" ") + back);
  }
  ASSERT_TRUE(terminal_.Shows(MAIN_MENU));
  terminal_.Type("\x1b");
  EXPECT_EQ(utility.Wait(), 0);
  EXPECT_THAT(Changes(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace talvern::testing
