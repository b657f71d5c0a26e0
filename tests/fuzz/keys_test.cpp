// Random keys into whole sessions of both programs: at the local keyboard and on a caller's line.
#include <unistd.h>

#include <filesystem>

#include "tests/fuzz/fuzz.h"
#include "tests/fuzz/sessions.h"
#include "tests/game/session/visit.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

// The input is what the terminal sends.
std::string GameBytes(FuzzCase fuzz) {
  const std::vector<std::string> openings = {"secret\r", "secret\r1", "new\r", "bob\r", ""};
  return fuzz.Random.Pick(openings) + RandomBytes(fuzz.Random, 300, GAME_KEYS);
}

void PlayWithKeys(const std::string& bytes, FuzzCase) {
  LayOutFolder();
  const Files before = ReadFolder();
  Station game = StartGame();
  Drive(game, TerminalKeys(bytes));
  ExpectEndsOnHangUp(game);
  ExpectOnlyAllowedWrites(before, ReadFolder(), GameMayWrite(before));
}

void CallWithBytes(const std::string& bytes, FuzzCase) {
  LayOutFolder();
  PrepareCall();
  const Files before = ReadFolder();
  Station game = StartGame();
  DriveCaller(game, bytes);
  ExpectEndsOnHangUp(game);
  ExpectOnlyAllowedWrites(before, ReadFolder(), GameMayWrite(before));
}

// As nobody, in a folder of its own, so that no path typed into a form can lead the utility to
// write anywhere else. It is started again whenever it ends, until the keys run out.
void MaintainWithKeys(const std::string& bytes, FuzzCase) {
  LayOutFolder();
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    EXPECT_EQ(chown(entry.path().c_str(), NOBODY, NOBODY), 0);
  }
  EXPECT_EQ(chown(".", NOBODY, NOBODY), 0);
  const Files before = ReadFolder();
  {
    const Unprivileged nobody;
    std::vector<Key> keys = TerminalKeys(bytes);
    for (int start = 0; start < 5 && !keys.empty(); ++start) {
      Station utility = StartUtility();
      keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(Drive(utility, keys)));
      ExpectEndsOnHangUp(utility);
    }
  }
  ExpectOnlyAllowedWrites(before, ReadFolder(), UtilityMayWrite());
}

TEST(Keys, AnyKeysAtTheGamesKeyboardHarmNoOtherPlayer) {
  Fuzz("game-keys", 40, GameBytes, PlayWithKeys);
}

TEST(Keys, AnyBytesFromACallerHarmNoOtherPlayer) {
  const auto bytes = [](FuzzCase fuzz) {
    const std::vector<std::string> openings = {"1", "4", "", "\x1b"};
    return fuzz.Random.Pick(openings) + RandomBytes(fuzz.Random, 300, GAME_KEYS);
  };
  Fuzz("caller-bytes", 40, bytes, CallWithBytes);
}

TEST(Keys, AnyKeysInTheUtilityLeaveEveryWholeFileWhole) {
  const auto bytes = [](FuzzCase fuzz) { return RandomBytes(fuzz.Random, 300, UTILITY_KEYS); };
  Fuzz("utility-keys", 40, bytes, MaintainWithKeys);
}

}  // namespace
}  // namespace talvern::testing
