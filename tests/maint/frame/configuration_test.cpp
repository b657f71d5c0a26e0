#include "tests/maint/fixture.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using Configuration = AtUtility;

constexpr char NEW_LIMITS[] = "f\r\r303\r\r";

TEST_F(Configuration, AMissingOrShortFileGetsTheDefaults) {
  WriteFile(CONFIG_FILE, "YN");
  Start();
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{}));
  fs::remove(CONFIG_FILE);
  Type("f");
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{}));
}

// Row 24, with a # for each cell in the status line's grey.
std::string StatusBar() {
  std::string bar;
  for (int col = 1; col <= SCREEN_COLS; ++col) bar += GetCell(24, col).Attr == 0x70 ? '#' : '.';
  return bar;
}

TEST_F(Configuration, StartUpExplainsWhatItDoesWithout) {
  StoreConfig({.FilesPath = "NOWHERE"});
  Start();
  EXPECT_TRUE(Shows("Can't locate GREVIN.EXE"));
  EXPECT_EQ(GetCell(12, 40).Attr, 0x4F) << "the box must be readable";
  EXPECT_EQ(StatusBar(), "." + Repeated('#', 78) + ".");
  Type(" pa");
  EXPECT_TRUE(Shows("ANN"));

  fs::remove(CONFIG_FILE);
  MakeFolderReadOnly();
  const Unprivileged user;
  Start();
  EXPECT_TRUE(Shows("There is no configuration file"));
  EXPECT_EQ(StatusBar(), Repeated('.', 80));
}

TEST_F(Configuration, AnotherEditIsWaitedForOrRefused) {
  std::optional<OtherStation> other(std::in_place, CONFIG_FILE, CONFIG_RANGE);
  Start("\x1b");
  EXPECT_TRUE(station_->Ends());
  Start();
  EXPECT_TRUE(Shows("Someone is editing the"));
  other.reset();
  EXPECT_TRUE(Shows(MAIN_MENU));
  other.emplace(CONFIG_FILE, CONFIG_RANGE);
  Type("f");
  EXPECT_TRUE(Shows("someone else is editing"));
}

TEST_F(Configuration, ABadEntryComesBackAndEscChangesNothing) {
  for (const auto& [typed, box] : {std::pair{"fx\r\r\r\r", "Invalid BBS mode entry."},
                                   {"f\rx\r\r\r", "Invalid allow new players entry."},
                                   {"f\r\r\r\rx\r", "Invalid location of Grevin files."}}) {
    Start(typed);
    EXPECT_TRUE(Shows(box));
    Type(" ");
    EXPECT_TRUE(Shows(": X"));
    EXPECT_TRUE(IsLocked(CONFIG_FILE, CONFIG_RANGE));
    Type("\x1b");
    EXPECT_FALSE(IsLocked(CONFIG_FILE, CONFIG_RANGE));
    EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{}));
  }
}

TEST_F(Configuration, IsCopiedToTheGameFolderButNeverOntoItself) {
  fs::create_directory("game");
  fs::create_directory_symlink(".", "here");
  WriteFile("game/GREVIN.EXE", "");
  Start("fyn\r\rgame\rd\x1b");
  EXPECT_TRUE(Shows(MAIN_MENU));
  EXPECT_EQ(ReadFile("game/CONFIG.GRV"), Encode(ConfigRec{'Y', 'N', 0, 0, "GAME", "D:\\WILDCAT"}));
  Type("fn\r\r\rhere/\r");
  EXPECT_TRUE(Shows(MAIN_MENU));
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{'N', 'N', 0, 0, "HERE/", "D:\\WILDCAT"}));
}

TEST_F(Configuration, AFailedWriteOrCopyIsReported) {
  fs::create_directories("game/CONFIG.GRV");
  WriteFile("game/GREVIN.EXE", "");
  Start("f\r\r\r\rgame\r");
  EXPECT_TRUE(Shows(ACCESS_BOX));
  Type(" ");
  const FullDisk full(0);
  Type(NEW_LIMITS);
  EXPECT_TRUE(Shows(ACCESS_BOX));
  Type(" ");
  EXPECT_TRUE(Shows(MAIN_MENU));
}

TEST_F(Configuration, NewLimitsReachAllButThePlayersInUse) {
  StorePlayer(1, {.OnLine = Presence::OnLine});
  const OtherStation other(PLAYERS_FILE, SlotRange(2));
  Start(NEW_LIMITS);
  Type("y\r");
  EXPECT_TRUE(Shows("There were a total of 2 players on-line."));
  for (int slot : {0, 1, 2, 98}) {
    const bool reached = slot == 0 || slot == 98;
    EXPECT_EQ(StoredPlayer(slot).TimeLimit, reached ? 30 : 0);
    EXPECT_EQ(StoredPlayer(slot).SessionsPerDay, reached ? 3 : 0);
  }
  EXPECT_EQ(StoredPlayer(0).Password, "APPLE");
}

TEST_F(Configuration, NewLimitsNeverCreateOrExtendThePlayersFile) {
  fs::resize_file(PLAYERS_FILE, 300);
  Start(NEW_LIMITS);
  Type("y\r");
  EXPECT_TRUE(Shows(ACCESS_BOX));
  EXPECT_EQ(fs::file_size(PLAYERS_FILE), 300);
  fs::remove(PLAYERS_FILE);
  Type(" f\r\r45\r\ry\r");
  EXPECT_TRUE(Shows(MAIN_MENU));
  EXPECT_FALSE(fs::exists(PLAYERS_FILE));
}

}  // namespace
}  // namespace talvern::testing
