// A real program on a terminal of its own, answered as a person would.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/process.h"

namespace talvern::testing {

struct User {
  explicit User(std::string_view program)
      : Program({.Command = {ProgramPath(program)}, .Terminal = &Terminal}) {}

  // Each question is awaited, because both programs drop the keys typed ahead of one.
  void Answer(std::initializer_list<std::pair<std::string_view, std::string_view>> dialogue) {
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
