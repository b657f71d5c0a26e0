// A real program on a terminal of its own, answered as a person would.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace talvern::testing {

// A question that a program asks, and the keys that answer it.
using Exchange = std::pair<std::string_view, std::string>;
using Exchanges = std::vector<Exchange>;

// Enter through all of the utility's tournament form, keeping what it holds.
inline const std::string WHOLE_TOURNEY_FORM(13, '\r');

// The operator starts a new tournament as the form stands. The last question says it is done.
inline const Exchanges NEW_TOURNEY = {{"TOURNAMENT MAINTENANCE", "t"},
                                      {"D) START A NEW TOURNAMENT", "d"},
                                      {"Start a new tournament (Y or N) ? : N", "y"},
                                      {"Start a new tournament (Y or N) ? : Y", "\r"},
                                      {"TOURNAMENT NAME", WHOLE_TOURNEY_FORM},
                                      {"ATTENTION!", " "},
                                      {"Is everything OK", "\r"},
                                      {"HOLE #18 SPONSOR", "\x1b"},
                                      {"The new tournament is now in effect.", " "}};

// Alice in slot 0 stands on the green of the first hole, with a two-foot putt to play.
inline void PutAliceBesideTheCup() {
  PlayerRec alice = StoredPlayer(0);
  alice.Stroke = 2;
  alice.OnGreen = true;
  alice.BallGreenRow = 10;
  alice.BallGreenCol = 21;  // two feet left of the cup
  StorePlayer(0, alice);
}

struct User {
  explicit User(std::string_view program)
      : Program({.Command = {ProgramPath(program)}, .Terminal = &Terminal}) {}

  // Each question is awaited, because both programs drop the keys typed ahead of one.
  void Answer(const Exchanges& dialogue) {
    for (const auto& [question, keys] : dialogue) {
      if (::testing::Test::HasFailure()) return;
      ASSERT_TRUE(Terminal.Shows(question));
      Terminal.Send(keys);
    }
  }

  // In the game's sign-up form the label of the field being asked for blinks.
  void Fill(int row, const std::string& text) {
    ASSERT_TRUE(Terminal.RunUntil([&] { return Terminal.Screen().LookAt(row, 18).Blinks; }))
        << Terminal.Screen().Text();
    Terminal.Send(text + "\r");
  }

  Pty Terminal;
  Process Program;
};

}  // namespace talvern::testing
