// A visit to the whole game, at the local keyboard or through a bulletin board.
#pragma once

#include "game/play/play_loop.h"
#include "tests/game/fixture.h"

namespace talvern::testing {

// Makes the game a door, with Alice calling on COM1 unless the changes say otherwise.
inline void PrepareCall(DropLines changes = {}) {
  StoreConfig({.BbsMode = 'Y', .DropFilePath = ""});
  changes.insert(
      {{1, "COM1:"}, {2, "9600"}, {3, "8"}, {10, "Alice"}, {14, "secret"}, {19, "30"}, {20, "GR"}});
  WriteDropFile("DOOR.SYS", changes);
}

inline constexpr std::string_view OPTIONS_MENU = "Options Menu";
inline constexpr std::string_view MENU_PROMPT = "Enter a selection";
inline constexpr std::string_view NOT_VALID = "Sorry, either your password is not valid";

class Visit : public GameTest {
 protected:
  Station Start() {
    game_ = {};
    return Station([this] { status_ = grevin::RunGame(game_); });
  }

  void ChangeAlice(auto change) {
    PlayerRec alice = StoredPlayer(0);
    change(alice);
    StorePlayer(0, alice);
  }

  int status_ = -1;
};

}  // namespace talvern::testing
