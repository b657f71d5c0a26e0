#include "bench/club.h"

#include "common/numbers.h"
#include "common/players_file.h"

namespace talvern::bench {

namespace fs = std::filesystem;
using namespace testing;

Club::Club(const fs::path& installed) {
  fs::copy(installed, ".", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const TourneyRec tourney = DefaultTourney();
  StoreTourney(tourney);
  StoreConfig({});
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    StorePlayer(slot, RegularPlayer(Password(slot), Password(slot), tourney));
  }
}

std::string Club::Password(int slot) {
  return "PLAYER" + IntToText(slot + 1);
}

void Club::OpenDoor(int slot, const Pty& line) {
  StoreConfig({.BbsMode = 'Y', .DropFilePath = ""});
  std::vector<std::string> lines(52, "0");
  lines[0] = "COM1:";
  lines[2] = "8";
  lines[9] = Password(slot);
  lines[13] = Password(slot);
  lines[18] = "60";
  lines[19] = "GR";
  std::string dropFile;
  for (const std::string& text : lines) dropFile += text + "\r\n";
  WriteFile("DOOR.SYS", dropFile);
  fs::remove("COM1");
  fs::create_symlink(line.DevicePath(), "COM1");
}

}  // namespace talvern::bench
