// What the game's tests share: a small course, and a player who is logged in on it.
#pragma once

#include <string>
#include <vector>

#include "game/session/game.h"
#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {

// One hole of a script. As it stands, a straight par 3 of 168 yards with a level green.
struct HolePlan {
  int Par = 3;
  char Wind = 'N';
  std::vector<std::string> Description = {"Straight and level."};
  std::vector<std::string> Map = PlainMap();
  std::vector<std::string> Green = PlainGreen();

  // The pin is on row 6 and the tee on row 18, both in column 16 of the map (14 of the text).
  static std::vector<std::string> PlainMap();
  // 21 rows by 43 columns, with the cup on row 10, column 22.
  static std::vector<std::string> PlainGreen();
};

// Writes the script of a course, "Test Links", of 18 such holes, dated well before any index.
void WriteCourse(const std::string& name, const HolePlan& hole = {});

// A folder with the default tournament, played on TESTLINK, and ALICE (password SECRET) in slot 0.
class GameTest : public InFolder {
 protected:
  GameTest();

  // Puts game_ where the login leaves it: the stored player of that slot on-line, the play screen
  // drawn, the course chosen but not loaded.
  void LogIn(int slot = 0);
  // Mirrors the output to a caller from here on.
  void ConnectLine();

  PlayerRec& Player() { return CurrentPlayer(game_); }

  TourneyRec tourney_;
  grevin::Game game_;
};

}  // namespace talvern::testing
