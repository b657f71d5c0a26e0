/*
 * Drives the player screens by typed keys and compares the player file with what each action
 * should leave. A test prepares some slots, starts the utility along a menu path such as "pb", and
 * types the rest. Many tests change a record or take a lock between those two steps, as another
 * station would, to show that the utility judges the file as it is at that moment. The tests count
 * on ANN being in slot 0, another player in slot 1, and slot 2 being the first free one.
 */
#include "tests/maint/fixture.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using Players = AtUtility;

constexpr char IN_USE_BOX[] = "currently using the player file";
constexpr char BACKUP[] = "PLAYERS.BAK";
// Ann's usual record with the on-line flag set. It serves both as a player who is busy and as the
// result expected from setting the flag.
const PlayerRec PLAYING{.OnLine = Presence::OnLine, .Password = "APPLE", .PlayerName = "ANN"};

// The bytes with a value put in at an offset.
std::string Put(std::string bytes, int offset, std::string_view value) {
  // Takes out as many bytes as it puts in, so what follows keeps its offset.
  return bytes.replace(offset, value.size(), value);
}

TEST_F(Players, AMissingFileIsCreatedAndADamagedOneKept) {
  fs::remove(PLAYERS_FILE);
  Start("p");
  EXPECT_EQ(ReadFile(PLAYERS_FILE), EmptyPlayersFile());

  WriteFile(PLAYERS_FILE, "damaged");
  WriteFile(BACKUP, "good");
  Type("a");
  // A damaged file is given time to be completed before it is called corrupted, so the box must
  // stay away for the first 29 seconds.
  EXPECT_FALSE(station_->Shows("apparently corrupted", 29s));
  ASSERT_TRUE(Shows("apparently corrupted"));
  Type(" ");
  EXPECT_TRUE(Shows("Highlight the player to view"));
  EXPECT_EQ(ReadFile(PLAYERS_FILE), EmptyPlayersFile());
  // The damaged file is kept under another name, and the older backup is not overwritten by it.
  EXPECT_EQ(ReadFile("PLAYERS.BAD"), "damaged");
  EXPECT_EQ(ReadFile(BACKUP), "good");
}

// The space answers the box about the corrupted file, and the rebuild then fails because nothing
// can be written. The damaged file must still be in place afterwards.
TEST_F(Players, ARebuildThatFailsIsReportedAndLetsTheOperatorGo) {
  WriteFile(PLAYERS_FILE, "damaged");
  const FullDisk full(0);
  Start("p ");
  EXPECT_TRUE(Shows(ACCESS_BOX));
  Type(" ");
  EXPECT_TRUE(Shows(MAIN_MENU));
  EXPECT_EQ(ReadFile(PLAYERS_FILE), "damaged");
}

TEST_F(Players, ABackupCopyIsWaitedForUnlessEscIsPressed) {
  SharedFile copying(PLAYERS_FILE, OpenMode::Exclusive);
  Start("p");
  EXPECT_TRUE(Shows("copied to the PLAYERS.BAK"));
  Type("\x1b");
  EXPECT_TRUE(Shows(MAIN_MENU));
  // The second p goes back into the wait, which must end by itself once the copy is closed,
  // without another key.
  Type("p");
  copying.Close();
  EXPECT_TRUE(Shows(SUB_MENU));
}

TEST_F(Players, AStationThatMayOnlyReadCanOnlyView) {
  MakeFolderReadOnly();
  // Taken after the folder is made read-only, because a privileged user would not be held back by
  // file permissions.
  const Unprivileged user;
  Start("p");
  for (const char* action : {"b", "c", "d", "e", "f"}) {
    Type(action);
    EXPECT_TRUE(Shows(ACCESS_BOX)) << action;
    Type(" ");
  }
  Type("a\r");
  EXPECT_TRUE(Shows("Player Name..ANN"));
}

TEST_F(Players, ThePageFollowsAGameAndKeepsNobodyOut) {
  Start("pa\r");
  EXPECT_TRUE(Shows("Current Score..........Even"));
  // Exclusive opening succeeds while the page is on the screen, so the page keeps no handle on the
  // file between its readings.
  EXPECT_TRUE(SharedFile(PLAYERS_FILE, OpenMode::Exclusive).Opened());
  // With the tournament finished the current score goes blank and the average finish appears
  // instead. The putt average is cut to 1.8333 to fit inside the frame.
  StorePlayer(0, {.Finished = true, .AvgFinish = 3, .PuttAverage = 1.8333333f, .Others = 7});
  station_->RunFor(4s);
  EXPECT_TRUE(ScreenHas("Tournament...YES    Average Finishing Score....+3"));
  EXPECT_TRUE(ScreenHas("Current Score..........       "));
  EXPECT_TRUE(ScreenHas("Putts....1.8333║"));
  EXPECT_TRUE(ScreenHas("Others...........7"));
  Type("q");
  EXPECT_TRUE(Shows(SUB_MENU));
}

TEST_F(Players, AnAddTakesTheFirstSlotThatIsFreeWhenLocked) {
  StoreConfig({.TimeLimit = 45});
  // This slot has a name but no password, which makes it free. Its leftover values show below what
  // an add clears and what it leaves.
  StoreSlot(4, {{.PlayerName = "GONE", .BallGreenCol = 8, .Pars = 9}, {{{4, 5}}}});
  std::optional<OtherStation> editing(std::in_place, PLAYERS_FILE, SlotRange(2));
  Start("p");
  station_->Type("b");
  station_->RunFor(120ms);  // the search has seen slot 3 free, and is held up at slot 2
  // Slot 3 is taken after the search saw it free. The add must look again under the lock and go on
  // to slot 4, as slot 2 is still held.
  StorePlayer(3, {.Password = "QUICK", .PlayerName = "FIRST"});
  Type(" cy\rcherry");
  EXPECT_TRUE(ScreenHas(": ??????  "));
  editing.reset();  // or the check would wait for it
  Type("\r\r-5");
  // The ball's column 8 stays from the slot's former owner, while the pars and the hole scores are
  // reset. The limit of 45 comes from the configuration, accepted with Enter, and -5 is what was
  // typed.
  const PlayerRec added{.Password = "CHERRY",
                        .PlayerName = "CY",
                        .BallGreenCol = 8,
                        .TimeLimit = 45,
                        .SessionsPerDay = -5,
                        .Colour = true};
  EXPECT_EQ(StoredSlot(4), SlotRec{added});
  EXPECT_EQ(StoredPlayer(3).PlayerName, "FIRST");
}

TEST_F(Players, AFullFileTakesNoMore) {
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) StorePlayer(slot, PLAYING);
  Start("pb");
  EXPECT_TRUE(Shows("NO MORE PLAYERS"));
}

TEST_F(Players, TheFormIsCheckedAgainstTheFileAsItIsThen) {
  for (const auto& [typed, box] : {std::pair{"\rx", "Please enter the name"},
                                   {"cy\r", "Please enter the password"},
                                   {"cy\rnew", "You can not use NEW as a password."},
                                   {" ann\rx", "already using that name"},
                                   {"cy\rberry", "Password is used by another"},
                                   {"late\rx", "already using that name"}}) {
    // Clears LATE from the previous round before the utility starts. The name is stored again once
    // the form is open, so the last case passes only if the check reads the file afresh. The case
    // of " ann" shows that a leading blank and small letters do not make a new name.
    StorePlayer(50, {});
    Start("pb");
    StorePlayer(50, {.Password = "LAST", .PlayerName = "LATE"});
    Type(std::string(typed) + "\r\r\r");
    EXPECT_TRUE(Shows(box));
    // The slot stays reserved while the box is up, but the roster is released, so other stations
    // are not held up by someone reading a message. Esc gives the slot back unchanged.
    EXPECT_TRUE(IsLocked(PLAYERS_FILE, SlotRange(2)));
    EXPECT_FALSE(IsLocked(PLAYERS_FILE, ROSTER_RANGE));
    Type(" \x1b");
    EXPECT_FALSE(IsLocked(PLAYERS_FILE, SlotRange(2)));
    EXPECT_EQ(StoredSlot(2), SlotRec{});
  }
}

TEST_F(Players, NoCheckPassesAPlayerThatAnotherStationHolds) {
  // The other station holds Bob from before the add, or from after the edit's list, and gives him
  // the password that is typed here.
  for (const auto& [action, slot] : {std::pair{"pbcy", 2}, std::pair{"pc\r", 0}}) {
    StorePlayer(1, {.Password = "BERRY", .PlayerName = "BOB"});
    std::optional<OtherStation> editingBob;
    if (slot == 2) editingBob.emplace(PLAYERS_FILE, SlotRange(1));
    Start(action);
    // The edit has to list its players first, so its lock on Bob is taken after the start. The add
    // meets the lock from the beginning.
    if (!editingBob) editingBob.emplace(PLAYERS_FILE, SlotRange(1));
    StorePlayer(1, {.Password = "PLUM", .PlayerName = "BOB"});
    const SlotRec before = StoredSlot(slot);
    // Bob's record cannot be read while he is held, so his password cannot be compared. The
    // utility must refuse to save rather than let "plum" pass.
    Type("\rplum\r\r\r");
    EXPECT_TRUE(Shows(MODIFIED_BOX)) << action;
    Type(" ");
    EXPECT_TRUE(ScreenHas("PLAYER'S PASSWORD"));
    EXPECT_EQ(StoredSlot(slot), before);

    // The second try begins while Bob is still held and waits. Once he is released it reads his
    // new password, PLUM, and finds the clash.
    Type("\r\r\r\r");
    EXPECT_TRUE(ScreenHas("ONE MOMENT PLEASE..."));
    editingBob.reset();
    EXPECT_TRUE(Shows("Password is used by another"));
    Type(" \x1b");
    EXPECT_EQ(StoredSlot(slot), before);
  }
}

TEST_F(Players, NoNameIsHandedOutDuringASignUp) {
  // This range stands for the whole roster. While another station holds it, the add is refused
  // even though no name clashes; the same form goes through after the release.
  std::optional<OtherStation> signUp(std::in_place, PLAYERS_FILE, ROSTER_RANGE);
  Start("pbcy\rx\r\r\r");
  EXPECT_TRUE(Shows(MODIFIED_BOX));
  signUp.reset();
  Type(" \r\r\r\r");
  EXPECT_EQ(StoredPlayer(2).PlayerName, "CY");
}

TEST_F(Players, AnEditKeepsThePasswordAndWhatWasPlayedSinceTheList) {
  Start("pc");
  SlotRec expected{{.Password = "APPLE", .PlayerName = "ANN", .Hole = 3}, {{{4, 5}}}};
  // Stored after the list was built, so an edit that wrote back its earlier copy would lose the
  // hole and the scores.
  StoreSlot(0, expected);
  // The first Enter picks Ann and the next two pass over her name and password, so the time limit
  // is the one field changed.
  Type("\r\r\r20\r");
  expected.Player.TimeLimit = 20;
  EXPECT_EQ(StoredSlot(0), expected);
  Type("c\r\rpear\r\r\r");
  EXPECT_EQ(StoredPlayer(0).Password, "PEAR");
}

TEST_F(Players, APickIsJudgedByTheRecordAsItIsThen) {
  // A record without a password or without a name counts as deleted. An empty optional means a
  // lock, which is not the same as the blank PlayerRec{} in the fifth case.
  const struct {
    std::string_view Action;
    std::optional<PlayerRec> Becomes;  // empty for locked
    std::string_view Box;
  } cases[] = {{"pc", PLAYING, "currently on-line"},
               {"pd", PLAYING, "currently on-line"},
               {"pa", PlayerRec{.PlayerName = "ANN"}, "PLAYER IS DELETED!"},
               {"pc", PlayerRec{.Password = "APPLE"}, "PLAYER IS DELETED!"},
               {"pd", PlayerRec{}, "PLAYER IS ALREADY DELETED!"},
               {"pa", {}, MODIFIED_BOX},
               {"pc", {}, MODIFIED_BOX},
               {"pd", {}, MODIFIED_BOX},
               {"pf", {}, MODIFIED_BOX}};
  for (const auto& c : cases) {
    // Puts a normal, off-line player back in slot 0, so that the list at the start offers a valid
    // pick before the record changes.
    StorePlayer(0, StoredPlayer(1));
    Start(c.Action);
    std::optional<OtherStation> other;
    // Both branches have to be void for the conditional to compile, hence the cast around emplace.
    c.Becomes ? StorePlayer(0, *c.Becomes) : void(other.emplace(PLAYERS_FILE, SlotRange(0)));
    Type("\r");
    EXPECT_TRUE(Shows(c.Box)) << c.Action;
    // Released first, so that a lock found below could only be the utility's own.
    other.reset();
    EXPECT_FALSE(IsLocked(PLAYERS_FILE, SlotRange(0)));
  }
}

TEST_F(Players, ADeletionNeedsAYes) {
  const SlotRec ann{{.PlayerName = "ANN", .BallGreenRow = 6, .Pars = 9, .Colour = true}, {{{4}}}};
  StoreSlot(0, ann);
  // The second Enter accepts the default answer, no, so the record must come through unchanged.
  Start("pd\r\r");
  EXPECT_EQ(StoredSlot(0), ann);
  Type("d\ry\r");
  // Deletion blanks the name and zeroes the round, hole, stroke and map position. The row on the
  // green and the colour choice stay, while the pars and scores return to their defaults.
  const PlayerRec deleted{.Round = 0,
                          .Hole = 0,
                          .Stroke = 0,
                          .BallMapCol = 0,
                          .BallMapRow = 0,
                          .BallGreenRow = 6,
                          .Colour = true};
  EXPECT_EQ(StoredSlot(0), SlotRec{deleted});
}

TEST_F(Players, TheOnLineFlagIsReversed) {
  // A flag of 2 is shown as on-line and reversed to off-line. The second reversal writes the
  // regular value, so the record ends equal to PLAYING, not with its 2 back.
  StorePlayer(0, {.OnLine = Presence{2}, .Password = "APPLE", .PlayerName = "ANN"});
  Start("pf");
  EXPECT_TRUE(Shows("1 ■ANN"));
  Type("\r");
  EXPECT_TRUE(Shows("as being off-line"));
  Type(" f\r");
  EXPECT_TRUE(Shows("as being on-line"));
  EXPECT_EQ(StoredPlayer(0), PLAYING);
}

// Yes-or-no fields that hold neither 0 nor 1 (on the green, finished, colour) are written back as
// read by the edit and the reversal; the delete keeps the colour.
TEST_F(Players, AnActionWritesBackWhatItDoesNotSetAsRead) {
  // The sv suffix keeps the zero byte in each value; a plain string literal would be cut off at
  // it.
  const auto oddFlags = [](const SlotRec& slot) {
    return Put(Put(Put(Encode(slot), 47, "\2\0"sv), 73, "\xff\xff"sv), 133, "\2\0"sv);
  };
  const std::string ann =
      oddFlags({{.Password = "APPLE", .PlayerName = "ANN", .Hole = 3}, {{{4}}}});
  const SlotRec deleted{{.Round = 0, .Hole = 0, .Stroke = 0, .BallMapCol = 0, .BallMapRow = 0}};
  // Each expected slot differs from what was read just where the action sets something: 20 is \x14
  // at offset 127, and the reversed flag is 1 at offset 0. The deletion starts from a cleared
  // record and carries over the bytes at 133.
  for (const auto& [typed, becomes] : {std::pair{"pc\r\r\r20\r", Put(ann, 127, "\x14\0"sv)},
                                       {"pd\ry\r", Put(Encode(deleted), 133, "\2\0"sv)},
                                       {"pf\r", Put(ann, 0, "\1\0"sv)}}) {
    WriteFile(PLAYERS_FILE, Put(ReadFile(PLAYERS_FILE), 0, ann));
    Start(typed);
    EXPECT_EQ(ReadFile(PLAYERS_FILE).substr(0, PLAYER_SLOT_BYTES), becomes) << typed;
  }
}

TEST_F(Players, AFailedWriteIsReportedAndLosesNothing) {
  WriteFile(BACKUP, "older");
  const std::string before = ReadFile(PLAYERS_FILE);
  for (const char* typed : {"pbcy\rx\r\r", "pc\rx\r\r\r", "pd\ry", "pf", "pey"}) {
    Start(typed);
    // Each path stops one key short of its write, so the disk fills up after the utility has
    // started normally and the Enter below meets the failure.
    const FullDisk full(0);
    Type("\r");
    EXPECT_TRUE(Shows(ACCESS_BOX)) << typed;
    EXPECT_EQ(ReadFile(PLAYERS_FILE), before);
    EXPECT_EQ(ReadFile(BACKUP), "older");
  }
}

TEST_F(Players, ANewFileLeavesABackupOnceEverybodyIsOut) {
  const std::string before = ReadFile(PLAYERS_FILE);
  // Even a plain reader holds up the replacement. No backup may appear until it closes; then the
  // backup holds the old bytes and the new file is empty.
  SharedFile reader(PLAYERS_FILE);
  Start("pey\r");
  station_->RunFor(1s);
  EXPECT_FALSE(fs::exists(BACKUP));
  reader.Close();
  EXPECT_TRUE(Shows("All players have been deleted."));
  EXPECT_EQ(ReadFile(BACKUP), before);
  EXPECT_EQ(ReadFile(PLAYERS_FILE), EmptyPlayersFile());
}

TEST_F(Players, ANewFileIsRefusedForWhoeverCameDuringTheQuestion) {
  // Stops at the question, already answered with y. The check has to be made again after Enter,
  // since a station may take a slot or a player may come on-line in between. The last e is refused
  // before the question is even asked.
  Start("pey");
  {
    const OtherStation editing(PLAYERS_FILE, SlotRange(7));
    Type("\r");
    EXPECT_TRUE(Shows(IN_USE_BOX));
  }
  Type(" ey");
  StorePlayer(0, PLAYING);
  Type("\r");
  EXPECT_TRUE(Shows(IN_USE_BOX));
  Type(" e");
  EXPECT_TRUE(Shows(IN_USE_BOX));
  EXPECT_EQ(StoredPlayer(0), PLAYING);
  EXPECT_FALSE(fs::exists(BACKUP));
}

}  // namespace
}  // namespace talvern::testing
