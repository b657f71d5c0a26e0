// The real program, on pseudo-terminals.
#include <csignal>

#include "tests/game/session/visit.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

Launch Grevin(Pty* terminal) {
  return {.Command = {ProgramPath("grevin")}, .Terminal = terminal};
}

using FirstRun = InFolder;
using Program = GameTest;

TEST_F(FirstRun, CreatesTheFilesAndSignsAPlayerUp) {
  Pty terminal;
  Process game(Grevin(&terminal));
  ASSERT_TRUE(terminal.Shows("Enter your password or NEW:"));
  terminal.Type("new\r");
  ASSERT_TRUE(terminal.Shows("You are invited to join in the fun!"));
  terminal.Type("key\rkey\rbob\r");
  ASSERT_TRUE(terminal.Shows("Enter Option (1-5):"));
  terminal.Type("5");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_FALSE(terminal.IsRaw());

  EXPECT_EQ(std::ssize(ReadFile(CONFIG_FILE)), CONFIG_RANGE.Length);
  EXPECT_EQ(std::ssize(ReadFile(PLAYERS_FILE)), PLAYERS_FILE_BYTES);
  EXPECT_EQ(StoredTourney().TourneyNumber, 1);
  EXPECT_EQ(StoredPlayer(0).PlayerName.Trimmed(), "BOB");
  EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
}

TEST_F(FirstRun, TouchesNoFileWithoutATerminal) {
  EXPECT_EQ(Process(Grevin(nullptr)).Wait(), 1);
  EXPECT_TRUE(Contains(ReadFile(ERRORS_FILE), "a local game needs a terminal"));
  fs::remove(ERRORS_FILE);
  EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(Program, ReleasesThePlayerOnASignalOrAVanishedTerminal) {
  constexpr int NO_SIGNAL = 0;
  for (int signal : {SIGTERM, SIGHUP, SIGINT, NO_SIGNAL}) {
    SCOPED_TRACE(signal);
    Pty terminal;
    Process game(Grevin(&terminal));
    ASSERT_TRUE(terminal.Shows("Enter your password or NEW:"));
    terminal.Type("secret\r");
    ASSERT_TRUE(terminal.Shows("Enter Option (1-5):"));
    ASSERT_TRUE(IsOnLine(StoredPlayer(0)));
    if (signal == NO_SIGNAL) {
      terminal.HangUp();
    } else {
      game.Signal(signal);
    }
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
  }
}

TEST_F(Program, ServesACallerWithNoLocalScreenUntilTheLineDrops) {
  Pty caller(Emulator::Kind::Caller);
  fs::create_symlink(caller.DevicePath(), "COM1");
  PrepareCall();
  Process game(Grevin(nullptr));
  ASSERT_TRUE(caller.Shows("Enter Option (1-4):"));
  caller.Type("1");
  ASSERT_TRUE(caller.Shows(MENU_PROMPT));
  caller.HangUp();
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
  EXPECT_EQ(StoredPlayer(0).Sessions, 2);
}

TEST_F(Program, MirrorsTheCallersScreenLocally) {
  Pty caller(Emulator::Kind::Caller);
  Pty local;
  fs::create_symlink(caller.DevicePath(), "COM1");
  PrepareCall();
  Process game(Grevin(&local));
  const auto bothShow = [&](std::string_view text) {
    return caller.RunUntil([&] {
      local.Pump(10ms);
      return caller.Has(text) && caller.Screen().Text() == local.Screen().Text();
    });
  };
  ASSERT_TRUE(bothShow("Enter Option (1-4):")) << caller.Screen().Text() << local.Screen().Text();
  caller.Type("4");
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
}  // namespace talvern::testing
