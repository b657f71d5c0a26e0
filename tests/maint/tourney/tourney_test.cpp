/*
 * Checks the placing of finishers directly, then drives the tournament screens by typed keys. The
 * key sequences EDIT and START stop just before the Esc that saves, which lets a test bring in
 * another station, a full disk or a read-only file at the last moment. DataFiles takes a copy of
 * the four files that a new tournament changes, to compare them before and after a refusal.
 */
#include <map>

#include "common/dates.h"
#include "maint/tourney/standings.h"
#include "tests/maint/fixture.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using namespace grevman;
using Tourney = AtUtility;

constexpr char LOGGED_IN_BOX[] = "currently logged in";
constexpr char STARTED_BOX[] = "The new tournament is now in effect.";

std::string Enters(int count) {
  return Repeated('\r', count);
}

// Both stop in the sponsor form, where Esc saves.
const std::string EDIT = "tbX" + Enters(14);
// Leaves out the main menu's t, so it can be typed again from the tournament menu as well.
const std::string START = "dy\r" + Enters(13) + " \r";

// The name doubles as the password, because a slot without a password counts as deleted.
PlayerRec Finisher(std::string_view name, int toPar) {
  return {.Password = name, .PlayerName = name, .ToPar = toPar, .Round = 5, .Finished = true};
}

std::map<std::string, std::string> DataFiles() {
  std::map<std::string, std::string> files;
  for (const char* name : {TOURNEY_FILE, WINNERS_FILE, PLAYERS_FILE, TOURNEY_STATS_FILE}) {
    files[name] = ReadFile(name);
  }
  return files;
}

TEST(Standings, TheBestFourFinishersArePlacedAndTiesGoByTheDraw) {
  Slots slots;
  int slot = 0;
  // Slots 1 and 3 tie at 3, followed by slot 2 with 4 and slot 0 with 5. The scores 9 and 6 come
  // too late for the four places.
  for (int toPar : {5, 3, 4, 3, 9, 6}) slots[slot++].Player = Finisher("X", toPar);
  // The best score of them all, but without having finished, so it must not be placed.
  slots[slot].Player = {.Password = "X", .ToPar = -9};
  Random random;
  int upsets = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    const Places places = FindPlaces(slots, DrawTieOrder(random));
    ASSERT_TRUE(places == Places({1, 3, 2, 0}) || places == Places({3, 1, 2, 0}));
    upsets += places[0] == 3;
  }
  // The share of 17/64 gives about 266 in 1000 draws with a standard deviation of about 14, so the
  // margin is more than three deviations wide.
  EXPECT_NEAR(upsets, 266, 50);  // 17 times in 64
}

TEST_F(Tourney, AMissingFileIsCreatedAndALostEndMarkRestored) {
  fs::remove(TOURNEY_FILE);
  Start("ta");
  EXPECT_TRUE(Shows("Welcome to the Electronic Open!"));
  // The record alone lacks the mark that follows it in a whole file. Restoring the mark must keep
  // the tournament's name.
  WriteFile(TOURNEY_FILE, Encode(TourneyRec{.TourneyName = "Kept Cup"}));
  Type(" a");
  EXPECT_TRUE(Shows("The tournament file is apparently corrupted."));
  Type(" ");
  EXPECT_TRUE(Shows("Welcome to the Kept Cup!"));
}

TEST_F(Tourney, AnotherStationsEditIsRespected) {
  Start("t");
  const OtherStation other(TOURNEY_FILE, TOURNEY_RANGE);
  // The last entry leaves the tournament menu and enters it again, which is refused as well and
  // leads back to the main menu.
  for (const char* typed : {"b", " c", " d", " xt"}) {
    Type(typed);
    EXPECT_TRUE(Shows(MODIFIED_BOX)) << typed;
  }
  Type(" ");
  EXPECT_TRUE(Shows(MAIN_MENU));
}

TEST_F(Tourney, TheFormIsChecked) {
  const std::tuple<int, std::string, const char*> cases[] = {
      {0, "\r", "Please enter the name of the tournament."},
      {6, "5", "Please enter the number of rounds (1-4)."},
      {9, "\r", "Please enter the course script filename."},
      {9, "hills\r", "HILLS.SCR NOT FOUND!"}};
  for (const auto& [field, typed, box] : cases) {
    // Each case gets past thirteen fields: those before the tested one, the tested one itself and
    // the 12 - field after it. The "5" needs no Enter as it fills its field.
    Start("tb" + Enters(field));
    Press({KEY_ALT_C});
    Type(typed + Enters(12 - field));
    EXPECT_TRUE(Shows(box));
    Type(" \x1b");
    // Esc after the message abandons the form, so nothing of it may have been saved.
    EXPECT_EQ(StoredTourney(), DefaultTourney());
  }
}

TEST_F(Tourney, AnEditIsStampedAndKeepsTheRoundsAndTheCourse) {
  WriteFile("HILLS.SCR", "");
  // The edit is expected to leave this slot, whose password is stored as blanks, equal to an empty
  // record.
  StorePlayer(5, {.Password = PasswordText::FromStored(Blanks(10))});
  TourneyRec expected = StoredTourney();
  // Moves the clock on so that the new stamp differs from the one already stored.
  TestDevices().Elapsed += 1h;
  Start("tb\r\r A cup" + Enters(4) + "2\r9 pm\rhills   \r  hi\r\r");
  EXPECT_TRUE(Shows("You may not change the number of"));
  Type(" ");
  EXPECT_TRUE(Shows("You may not change the course once"));
  Type(" ");
  EXPECT_TRUE(Shows("Is everything OK"));
  EXPECT_EQ(TextAt(13, 36, 1) + TextAt(16, 36, 8), "4HOLLYMER") << "the form shows what is kept";
  // The first Enter confirms the form and the second passes over the first sponsor, so Acme
  // becomes HoleSponsor[1].
  Type("\r\rAcme\x1b");
  EXPECT_TRUE(Shows("The changes to the tournament have been made."));
  expected.Prize[0] = "A cup";
  expected.EndTime = "9 PM";
  expected.InfoLine[1] = "  hi";
  expected.CourseName = "Hollymer Links";
  expected.StartStamp = StampText(LocalTime());
  expected.HoleSponsor[1] = "Acme";
  EXPECT_EQ(StoredTourney(), expected);
  EXPECT_EQ(StoredPlayer(5), PlayerRec{});

  // Another hour passes, but changing just the sponsors must leave the stamp alone, so
  // expected.StartStamp is not updated here.
  TestDevices().Elapsed += 1h;
  Type(" cZed\x1b");
  expected.HoleSponsor[0] = "Zed";
  EXPECT_EQ(StoredTourney(), expected);
}

TEST_F(Tourney, ADamagedOrMissingPlayersFileIsNeverPadded) {
  // A player file of the wrong length must keep it through an edit, since writing slots into it
  // would hide the damage. A missing one is likewise not created by an edit; going on to a new
  // tournament reports or creates it.
  WriteFile(PLAYERS_FILE, Repeated('\0', 600));
  Start(EDIT + "\x1b");
  EXPECT_EQ(ReadFile(PLAYERS_FILE), Repeated('\0', 600));
  Type(" d");
  EXPECT_TRUE(Shows("The player file is apparently corrupted."));
  fs::remove(PLAYERS_FILE);
  Start(EDIT + "\x1b");
  EXPECT_FALSE(fs::exists(PLAYERS_FILE));
  Type(" d");
  EXPECT_EQ(ReadFile(PLAYERS_FILE), EmptyPlayersFile());
}

TEST_F(Tourney, AFailedWriteIsReported) {
  for (const std::string& typed : {EDIT, std::string("tcX"), "t" + START}) {
    Start(typed);
    const FullDisk full(0);
    Type("\x1b");
    EXPECT_TRUE(Shows(ACCESS_BOX));
  }
}

TEST_F(Tourney, ANewOneRecordsTheWinnersAndResetsEverybody) {
  TourneyRec old = StoredTourney();
  old.Prize = {"Gold", " Silver", "Bronze", "Tin"};
  StoreTourney(old);
  StorePlayer(0, Finisher("ANN", 5));
  StoreSlot(1, {Finisher("BOB", -3), {{{4, 5}}}});
  StorePlayer(98, Finisher("CY", 0));
  // The torn tail is not a whole record. The new winners must start where it begins, or they would
  // be out of line for later readers.
  WriteFile(WINNERS_FILE, Encode(WinnersRec{}) + "torn");
  WriteFile(TOURNEY_STATS_FILE, Repeated('x', 300));
  Start("tdy\r\r\rCar" + Enters(4) + "1" + Enters(6) + " \r\x1b");
  ASSERT_TRUE(Shows(STARTED_BOX));

  // Three players finished, so the fourth place goes to nobody and its prize is blank instead of
  // "Tin". The blank before Silver is trimmed.
  const WinnersRec winners{
      1, {"BOB (-3)", "CY (Even)", "ANN (+5)", "(nobody!)"}, {"Gold", "Silver", "Bronze", ""}};
  EXPECT_EQ(ReadFile(WINNERS_FILE), Encode(WinnersRec{}) + Encode(winners));
  const PlayerRec bob{.Password = "BOB",
                      .PlayerName = "BOB",
                      .TourneysWon = 1,
                      .TourneysPlayed = 1,
                      .TopFourCount = 1};
  EXPECT_EQ(StoredSlot(1), SlotRec{bob});
  EXPECT_EQ(StoredPlayer(98).TourneysWon, 0);
  EXPECT_EQ(StoredPlayer(98).TopFourCount, 1);
  // The count of tournaments goes up even in an empty slot, while everything else there stays at
  // its default.
  EXPECT_EQ(StoredPlayer(50), PlayerRec{.TourneysPlayed = 1});
  EXPECT_EQ(ReadFile(TOURNEY_STATS_FILE), Repeated('\0', STATS_FILE_BYTES));
  EXPECT_EQ(StoredTourney().Rounds, 1);
  EXPECT_EQ(ReadFile(TOURNEY_FILE).substr(TOURNEY_REC_BYTES), "X");

  Type(" " + START + "\x1b");
  EXPECT_EQ(StoredTourney().TourneyNumber, 3);
  // Nobody has finished since the reset, yet the second tournament gets its winners' record too.
  EXPECT_TRUE(FindWinners(SharedFile(WINNERS_FILE), 2));
}

TEST_F(Tourney, ANewOneIsRefusedForWhoeverCameDuringTheForm) {
  for (bool logsIn : {false, true}) {
    Start("t" + START + "Acme");
    std::optional<OtherStation> editing;
    // There are two ways of being in the game, an on-line flag and a held slot, and either must
    // stop the new tournament.
    if (logsIn) StorePlayer(1, {.OnLine = Presence::OnLine});
    if (!logsIn) editing.emplace(PLAYERS_FILE, SlotRange(98));
    // Taken after the other station's change, so that just the utility's own writes could make a
    // difference.
    const auto before = DataFiles();
    Type("\x1b");
    EXPECT_TRUE(Shows(LOGGED_IN_BOX));
    EXPECT_TRUE(DataFiles() == before);
    Type(" d");
    EXPECT_TRUE(Shows(LOGGED_IN_BOX));
  }
}

TEST_F(Tourney, ANewOneThatCannotBeFinishedIsTakenBack) {
  StorePlayer(0, Finisher("ANN", 5));
  WriteFile(TOURNEY_STATS_FILE, Repeated('x', STATS_FILE_BYTES));
  // The disk fills up within the winners' record, or else within the players.
  for (int earlierWinners : {50, 0}) {
    WriteFile(WINNERS_FILE, Blanks(earlierWinners * WINNERS_REC_BYTES));
    const auto before = DataFiles();
    Start("t" + START);
    // With 50 earlier records the new one starts at this limit less ten bytes and breaks off after
    // ten. With none it fits, and the failure comes later, when some files have already been
    // changed and must be put back.
    const FullDisk full(50 * WINNERS_REC_BYTES + 10);
    Type("\x1b");
    EXPECT_TRUE(Shows(ACCESS_BOX));
    EXPECT_TRUE(DataFiles() == before) << earlierWinners;
  }
}

TEST_F(Tourney, ANewOneTouchesNothingUnlessAllFourFilesCanBeWritten) {
  WriteFile(WINNERS_FILE, "");
  WriteFile(TOURNEY_STATS_FILE, "");
  for (const char* readOnly : {WINNERS_FILE, PLAYERS_FILE, TOURNEY_STATS_FILE}) {
    // Lifts the restriction left by the previous round. The unprivileged user must be able to
    // write the other three files, so that the one under test is the sole obstacle.
    for (const auto& file : DataFiles()) fs::permissions(file.first, fs::perms(0666));
    fs::permissions(readOnly, fs::perms(0444));
    const Unprivileged user;
    Start("t" + START);
    // The time also gives away a rewrite with the same bytes, which comparing the contents would
    // miss.
    const auto written = fs::last_write_time(TOURNEY_FILE);
    Type("\x1b");
    EXPECT_TRUE(Shows(ACCESS_BOX)) << readOnly;
    EXPECT_EQ(fs::last_write_time(TOURNEY_FILE), written) << readOnly;
  }
}

TEST_F(Tourney, NoKeyIsAwaitedWhileTheFileIsShort) {
  const SharedFile editor("HOLLYMER.SCR", OpenMode::Exclusive);
  Start("t" + START + "\x1b");
  EXPECT_TRUE(Shows("someone is currently editing"));
  // The box waits for a key, so the file must already have its full length here; another station
  // would otherwise find it short for as long as nobody answers.
  EXPECT_EQ(fs::file_size(TOURNEY_FILE), TOURNEY_FILE_BYTES);
  Type(" ");
  EXPECT_TRUE(Shows(STARTED_BOX));
  // The script could not be read for its course name, but that does not stop the tournament from
  // starting.
  EXPECT_EQ(StoredTourney().CourseName, "(unknown course)");
}

}  // namespace
}  // namespace talvern::testing
