/*
 * Sets up on disk what a game test starts from and then takes the game through its login. The
 * constructor stores the tournament, one player and a course script; LogIn reads the stored
 * tournament and slots back into game_, so a test that wants different ones stores them before it
 * logs in. Output goes to a caller only once ConnectLine has been called.
 */
#include "tests/game/fixture.h"

#include "game/session/layout.h"
#include "game/session/slots.h"
#include "game/session/tourney.h"

namespace talvern::testing {
namespace {

std::string Section(const std::string& name, const std::vector<std::string>& lines) {
  std::string text = "BEGIN " + name + "\r\n";
  for (const std::string& line : lines) text += "    " + line + "\r\n";
  return text + "END " + name + "\r\n";
}

}  // namespace

std::vector<std::string> HolePlan::PlainMap() {
  std::vector<std::string> rows(21, ";;;......           ......;;;");
  // The green covers text columns 12 to 16 of rows 5 to 7, which puts the pin in its middle.
  for (int row : {5, 6, 7}) rows[row].replace(12, 5, "GGGGG");
  rows[6][14] = 'F';
  rows[18][14] = 'L';
  return rows;
}

std::vector<std::string> HolePlan::PlainGreen() {
  std::vector<std::string> rows(21, 'F' + Blanks(41) + 'F');
  rows[10][21] = 'O';
  return rows;
}

void WriteCourse(const std::string& name, const HolePlan& hole) {
  std::string script = Section("GLOBAL VARIABLES", {"NAME OF COURSE: Test Links"});
  for (int number = 1; number <= HOLES_PER_ROUND; ++number) {
    script += "BEGIN HOLE " + IntToText(number) + "\r\n" +
              Section("DESCRIPTION", hole.Description) +
              Section("VARIABLES",
                      {"PAR " + IntToText(hole.Par), std::string("WIND DIRECTION: ") + hole.Wind}) +
              Section("LANDSCAPE", hole.Map) + Section("GREEN", hole.Green) + "END HOLE\r\n";
  }
  const std::string file = name + ".SCR";
  WriteFile(file, script);
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 24h);
  // An index left by an earlier script of the same name would describe the wrong holes.
  std::filesystem::remove(name + ".NDX");
}

GameTest::GameTest() : tourney_(DefaultTourney()) {
  tourney_.CourseFile = "TESTLINK";
  StoreTourney(tourney_);
  StorePlayer(0, RegularPlayer("ALICE", "SECRET", tourney_));
  WriteCourse("TESTLINK");
}

// Player() follows CurrentSlot, so the slots must be loaded and the slot chosen before the lines
// that use it. The display kind is set before the layout is built.
void GameTest::LogIn(int slot) {
  game_.Today = "06/15/2026";
  game_.SessionStart = game_.LastKeyTime = Now();
  LoadOrCreateTourney(game_);
  LoadPlayerSlots(game_);
  game_.CurrentSlot = slot;
  game_.CurrentCourseFile = game_.Tourney.CourseFile.Trimmed();
  game_.HoleScores = StoredSlot(slot).Card;
  game_.SavedTimeLimit = Player().TimeLimit;
  game_.SavedSessionsPerDay = Player().SessionsPerDay;
  game_.MonoDisplay = !Player().Colour;
  Player().OnLine = Presence::OnLine;
  SavePlayerSlot(game_);
  BuildScreenLayout(game_);
  RedrawScreen(game_);
}

void GameTest::ConnectLine() {
  game_.Output.RemoteActive = OpenLine({});
}

}  // namespace talvern::testing
