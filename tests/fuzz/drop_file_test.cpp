// Damaged drop files, as a board leaves them for the game.
#include "game/session/door.h"
#include "tests/fuzz/fuzz.h"
#include "tests/fuzz/sessions.h"
#include "tests/game/session/visit.h"

namespace talvern::testing {
namespace {

const std::vector<std::string> DROP_WORDS = {
    "COM1:", "COM1", "com2", "COM0:",       "COM999", "COM", "COM1/../X", "LPT1:",
    "30",    "0",    "-5",   "99999999999", "GR",     "NG",  "Y",         "COLOR",
    "5",     "8",    "7",    "SECRET",      "Alice",  "",    "\x1b[2J",   "\x1a"};

// A drop file of each kind, as the boards write them.
std::vector<std::string> SeedDropFiles() {
  const TempFolder folder;
  PrepareCall();
  WriteDropFile(
      "CALLINFO.BBS",
      {{1, "Alice"}, {2, "4"}, {5, "12"}, {6, "COLOR"}, {7, "secret"}, {27, "8"}, {29, "COM1"}});
  return {ReadFile("DOOR.SYS"), ReadFile("CALLINFO.BBS")};
}

// Which of the two names the file has is chosen by the case.
std::string DamagedDropFile(FuzzCase fuzz, const std::vector<std::string>& seeds) {
  const int kind = fuzz.Number % 2;
  return Mutator(fuzz.Random.Below(1 << 30), DROP_WORDS).Mutate(seeds[kind]);
}

std::string DropFileName(int number) {
  return number % 2 == 0 ? "DOOR.SYS" : "CALLINFO.BBS";
}

// The file is read, and what it says is taken in or refused; then whoever is on the line types.
void CallWith(const std::string& dropFile, FuzzCase fuzz) {
  LayOutFolder();
  PrepareCall();
  std::filesystem::remove("DOOR.SYS");
  WriteFile(DropFileName(fuzz.Number), dropFile);
  const Files before = ReadFolder();
  Station game = StartGame();
  const std::string opening = fuzz.Random.OneIn(2) ? "1" : "";
  if (TestDevices().Line) {
    DriveCaller(game, opening + RandomBytes(fuzz.Random, 40, GAME_KEYS));
  } else {
    Drive(game, Typed("secret\r" + opening));
    Drive(game, RandomKeys(fuzz.Random, 30, GAME_KEYS));
  }
  ExpectEndsOnHangUp(game);
  ExpectOnlyAllowedWrites(before, ReadFolder(), GameMayWrite(before));
}

TEST(DropFiles, AnyDropFileIsReadWithoutHarm) {
  const std::vector<std::string> seeds = SeedDropFiles();
  Fuzz(
      "drop-files", 1000, [&](FuzzCase fuzz) { return DamagedDropFile(fuzz, seeds); },
      [](const std::string& dropFile, FuzzCase fuzz) {
        WriteFile("DROP", dropFile);
        DosFile file = DosOpen("DROP");
        const std::optional<grevin::DoorInfo> door =
            fuzz.Number % 2 == 0 ? grevin::ReadDoorSys(file) : grevin::ReadCallInfo(file);
        EXPECT_LE(door.value_or(grevin::DoorInfo{}).CallerName.size(), 15u);
      });
}

TEST(DropFiles, AnyDropFileLetsTheCallerInOrTurnsThemAway) {
  const std::vector<std::string> seeds = SeedDropFiles();
  Fuzz(
      "door-calls", 60, [&](FuzzCase fuzz) { return DamagedDropFile(fuzz, seeds); }, CallWith);
}

}  // namespace
}  // namespace talvern::testing
