/*
 * Makes a playable game folder by copying the installed one into the current folder and storing a
 * default tournament, default settings and a record for each slot. OpenDoor then replaces those
 * settings with a door's, writes the drop file and points COM1 at the caller's pseudo-terminal.
 */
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
  // Counts from one, so slot 0 gives PLAYER1.
  return "PLAYER" + IntToText(slot + 1);
}

void Club::OpenDoor(int slot, const Pty& line) {
  StoreConfig({.BbsMode = 'Y', .DropFilePath = ""});
  WriteDropFile(
      "DOOR.SYS",
      {{1, "COM1:"}, {3, "8"}, {10, Password(slot)}, {14, Password(slot)}, {19, "60"}, {20, "GR"}});
  // Creating a link fails if the name is taken, so one left by an earlier call goes first.
  fs::remove("COM1");
  fs::create_symlink(line.DevicePath(), "COM1");
}

}  // namespace talvern::bench
