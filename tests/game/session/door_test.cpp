/*
 * Brings callers in through the drop file that a bulletin board leaves, and checks how its lines
 * turn into a name, a password, a time limit and an open line. Some tests call ConnectCaller and
 * look at the game and the test devices; the others start a whole visit and type as the caller.
 * The pairs given to PrepareCall and WriteDropFile are line numbers of the drop file and the text
 * to stand there.
 */
#include "game/session/door.h"

#include "game/session/layout.h"

#include "tests/game/session/visit.h"

namespace talvern::testing {
namespace {

using namespace grevin;

class Door : public Visit {
 protected:
  // Goes by the refusal's box, and sees that nothing else happens.
  void ExpectBox(std::string_view text) {
    Station station = Start();
    ASSERT_TRUE(station.Shows(text));
    station.Type(" ");
    EXPECT_TRUE(station.HasEnded());
    EXPECT_EQ(status_, 1);
    // The refusal must leave no line open.
    EXPECT_FALSE(TestDevices().Line);
  }
};

TEST_F(Door, ReadsDoorSys) {
  PrepareCall({{1, "com2:"}, {3, "7"}, {10, "Bo\x1b[2J Longer Than Fits"}, {39, "Y"}});
  ConnectCaller(game_ = {.Config = {.BbsMode = 'Y', .DropFilePath = ""}});
  // The name is put in capitals, the escape character becomes a space, and 15 characters are kept.
  EXPECT_EQ(game_.CallerName, "BO [2J LONGER T");
  // Padded with spaces to ten characters.
  EXPECT_EQ(game_.CallerPassword, "SECRET    ");
  EXPECT_EQ(game_.BbsMinutesLeft, 30);
  EXPECT_TRUE(game_.MonoDisplay);
  const LineMode line = TestDevices().Line.value();
  EXPECT_EQ(line.Port, 2);
  EXPECT_EQ(line.Speed, 9600);
  EXPECT_EQ(line.Bits, Framing::SevenEven);
}

TEST_F(Door, PrefersCallInfoInTheConfiguredFolder) {
  std::filesystem::create_directory("BOARD");
  // Both files lie in the folder; this one names no line, so the port found below can come only
  // from the other.
  WriteDropFile("BOARD/DOOR.SYS", {{1, "COM0:"}});
  WriteDropFile(
      "BOARD/CALLINFO.BBS",
      {{1, "Bob"}, {2, "4"}, {5, "12"}, {6, "color"}, {7, "key"}, {27, "8"}, {29, "COM3"}});
  ConnectCaller(game_ = {.Config = {.BbsMode = 'Y', .DropFilePath = "BOARD"}});
  EXPECT_EQ(game_.CallerName, "BOB");
  EXPECT_EQ(game_.CallerPassword, "KEY       ");
  EXPECT_EQ(game_.BbsMinutesLeft, 12);
  EXPECT_FALSE(game_.MonoDisplay);
  const LineMode line = TestDevices().Line.value();
  EXPECT_EQ(line.Port, 3);
  // The file gives the speed as a code, here 4.
  EXPECT_EQ(line.Speed, 19200);
  EXPECT_EQ(line.Bits, Framing::EightNone);
}

TEST_F(Door, AsksACallerAtTheBoardsKeyboardForThePassword) {
  PrepareCall({{1, "COM0:"}});
  EXPECT_TRUE(Start().Shows("Password Entry"));
  // In this file it is the speed code 5 that tells of a caller without a line, as COM0 does in the
  // other.
  WriteDropFile("CALLINFO.BBS", {{2, "5"}});
  EXPECT_TRUE(Start().Shows("Password Entry"));
  EXPECT_FALSE(TestDevices().Line);
}

TEST_F(Door, RefusesWithoutAUsableDropFileOrPort) {
  constexpr std::string_view NO_PORT = "A CONNECTION COULD NOT BE ESTABLISHED";
  // None of these is COM followed by a plain number, including the one that goes on into a path.
  for (const char* port : {"/dev/tty", "COM", "COM1/../X", "LPT1:", "COM-1"}) {
    SCOPED_TRACE(port);
    PrepareCall({{1, port}});
    ExpectBox(NO_PORT);
  }
  WriteDropFile("DOOR.SYS", {{1, "COM1:"}, {19, "30"}});
  ExpectBox(NO_PORT);
  PrepareCall();
  // The port is named properly this time, but nothing answers on it.
  TestDevices().LineAnswers = false;
  ExpectBox(NO_PORT);
  std::filesystem::remove("DOOR.SYS");
  ExpectBox("NEITHER THE STANDARD DOOR.SYS FILE");
}

TEST_F(Door, TurnsAwayACallerWithNoTimeLeft) {
  PrepareCall({{19, "0"}});
  Station station = Start();
  EXPECT_TRUE(station.Shows("your time allowed on this BBS has expired"));
  // Nobody presses a key here; the message goes by itself.
  EXPECT_TRUE(station.Ends(11s));
}

TEST_F(Door, PlaysOnTheBoardsTimeAndKeepsThePlayersOwnLimits) {
  ChangeAlice([](PlayerRec& alice) { alice.TimeLimit = 20, alice.SessionsPerDay = 3; });
  // The board's minutes replace the player's own 20, up or down. 70000 is cut to 32767, the most
  // that a signed 16-bit number holds.
  for (const auto& [minutes, limit] : {std::pair("5", 5), std::pair("70000", 32767)}) {
    // The pass before ended by hanging up, and the next caller needs a line again.
    TestDevices().HungUp = false;
    PrepareCall({{19, minutes}});
    Station station = Start();
    ASSERT_TRUE(station.Shows(OPTIONS_MENU));
    EXPECT_FALSE(ScreenHas("Change your password"));
    station.CallerTypes("1");
    ASSERT_TRUE(station.Shows(MENU_PROMPT));
    EXPECT_EQ(Player().TimeLimit, limit);
    station.HangUp();
    ASSERT_TRUE(station.Ends());
    // The board's time holds for this visit in memory alone and must not reach the file.
    EXPECT_EQ(StoredPlayer(0).TimeLimit, 20);
    EXPECT_EQ(StoredPlayer(0).SessionsPerDay, 3);
  }
  // Compared in capitals, so the password would be found in whatever case it was echoed.
  EXPECT_FALSE(Contains(Upper(TestDevices().SentToCaller), "SECRET"));
}

TEST_F(Door, TakesTheKeysOfABunchUntilAnEntryDropsThoseTypedAhead) {
  PrepareCall();
  Station station = Start();
  ASSERT_TRUE(station.Shows(OPTIONS_MENU));
  station.CallerTypes("1 \r");
  ASSERT_TRUE(station.Shows("Enter club selection"));
  // The backspaces remove the club offered, and 5I with its Enter is taken from the same bunch.
  // The aim's entry then drops what is left, so 45 must not appear.
  station.CallerTypesTogether("\b\b5I\r45\r");
  EXPECT_EQ(TextAt(CLUB_ROW, ENTRY_COL, 2), "5I");
  EXPECT_TRUE(ScreenHas("Enter direction to aim"));
  EXPECT_NE(TextAt(AIM_ROW, ENTRY_COL, 2), "45") << "the aim drops what came before it";
  // The three characters of the arrow key count as a single Esc, and the x behind them is dropped
  // by the club entry.
  station.CallerTypesTogether("\033[Dx");
  EXPECT_TRUE(ScreenHas("Enter club selection")) << "the arrow key is an Esc";
  station.CallerTypesTogether("7I\r");
  // Sent on its own, after the aim's entry has begun, so this time it is taken.
  station.CallerTypesTogether("45\r");
  EXPECT_TRUE(ScreenHas("ENTER=Set Flight Pattern"));
  EXPECT_EQ(TextAt(AIM_ROW, ENTRY_COL, 2), "45");
}

TEST_F(Door, SignsUpANewCaller) {
  PrepareCall({{10, "Bob"}, {14, "key"}});
  Station station = Start();
  ASSERT_TRUE(station.Shows("Are you a new Grevin player"));
  station.CallerTypes("ym");
  ASSERT_TRUE(station.Shows("Switch to color displays"));
  // Slot 0 is taken by ALICE, so the new caller gets the next one.
  EXPECT_EQ(StoredPlayer(1).PlayerName.Trimmed(), "BOB");
  EXPECT_EQ(StoredPlayer(1).Password.Trimmed(), "KEY");
}

TEST_F(Door, GivesACallerWhoseSlotIsHeldNoSecondOne) {
  PrepareCall();
  const std::string before = ReadFile(PLAYERS_FILE);
  // With her own slot locked, the caller cannot be found and is asked whether she is new; a yes
  // must not earn her another slot.
  const OtherStation editor(PLAYERS_FILE, SlotRange(0));
  Station station = Start();
  ASSERT_TRUE(station.Shows("Are you a new Grevin player"));
  station.CallerTypes("yc");
  EXPECT_TRUE(station.Shows("WE'LL WAIT FOR NO MORE THAN 30 SECONDS."));
  EXPECT_TRUE(station.Shows(NOT_VALID));
  EXPECT_TRUE(station.Ends());
  EXPECT_EQ(ReadFile(PLAYERS_FILE), before);
}

TEST_F(Door, GivesNoSlotForABlankPasswordOrName) {
  const std::string before = ReadFile(PLAYERS_FILE);
  // The second name consists of a control character alone, which leaves it blank.
  for (const DropLines& caller : {DropLines{{14, ""}}, DropLines{{10, "\a"}, {14, "key"}}}) {
    // Either answer has to lead to the same refusal.
    for (const char* isNew : {"y", "n"}) {
      PrepareCall(caller);
      Station station = Start();
      station.CallerTypes(isNew);
      EXPECT_TRUE(station.Shows(NOT_VALID));
      EXPECT_TRUE(station.Ends());
    }
  }
  EXPECT_EQ(ReadFile(PLAYERS_FILE), before);
}

}  // namespace
}  // namespace talvern::testing
