// A game folder for the benchmark: a copy of the installed one, with a full players file.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace talvern::bench {

class Club {
 public:
  // Is the current folder for as long as it lives.
  explicit Club(const std::filesystem::path& installed);

  static std::string Password(int slot);

  // Makes the game a door for the player of that slot, who calls on that line.
  void OpenDoor(int slot, const testing::Pty& line);

 private:
  testing::TempFolder folder_;
};

}  // namespace talvern::bench
