/*
 * Plays callers of a bulletin board against the real game, started through its door script on a
 * pseudo-terminal. A Call writes the drop file, launches the script on it and then answers
 * questions as they come up on its Line, while the fixture lays out the folder that the calls of a
 * test share. Players stay in that folder between calls, so a test must sign a caller up before it
 * can reach a stroke, and slots depend on who signs up first.
 */
#include <functional>
#include <thread>
#include <utility>

#include "tests/game/fixture.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

// One call to a board that writes the same password for everybody.
struct Call {
  Call(const std::string& dropFile, const std::string& name, const char* lineEnd) {
    std::vector<std::string> lines(52, "0");
    lines[0] = "COM7";
    lines[2] = "8";
    lines[9] = name;
    lines[13] = "SECRET";
    lines[18] = "60";
    lines[19] = "GR";
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    fs::create_directory(fs::path(dropFile).parent_path());
    WriteFile(dropFile, text);
    Door.emplace(Launch{.Command = {"./door.sh", dropFile}, .Terminal = &Line});
  }

  // An entry drops the keys typed before it, so each waits for its question.
  void Answer(std::string_view question, std::string_view key) {
    // A failure leaves only this method: the key is not sent, but the caller's next step still
    // runs.
    ASSERT_TRUE(Line.Shows(question));
    Line.Send(key);
  }

  void SignUp() {
    Answer("Are you a new Grevin player", "y");
    Answer("(C)olor or (M)ono", "c");
    Answer("Enter Option (1-4)", "4");
  }

  void GoToFirstStroke() {
    Answer("Enter Option (1-4)", "1");
    Answer("FIRST TEE", " ");
    ASSERT_TRUE(Line.Shows("Enter a selection"));
  }

  // Once the game has taken all that it was sent and waits: the processor time it has used.
  Duration AwaitStillness() const {
    // Two equal readings 100 ms apart mean that the game is idle. If it stays busy, the latest
    // reading is returned after REAL_PATIENCE, without a failure.
    Duration used = ProcessorTime(Door->Id());
    for (const Instant deadline = RealNow() + REAL_PATIENCE; RealNow() < deadline;) {
      std::this_thread::sleep_for(100ms);
      const Duration since = std::exchange(used, ProcessorTime(Door->Id()));
      if (used == since) break;
    }
    return used;
  }

  // Declared before Door, which holds a pointer to it, so that it is destroyed after the process.
  Pty Line{Emulator::Kind::Caller};
  std::optional<Process> Door;
};

class DoorScript : public GameTest {
 protected:
  DoorScript() {
    // Neither the copy nor the link replaces an existing file, so each test needs a fresh folder.
    fs::copy_file(SourcePath("game/door.sh"), "door.sh");
    fs::create_symlink(ProgramPath("grevin"), "grevin");
    StoreConfig({.BbsMode = 'Y', .DropFilePath = ""});
  }

  // Bob signs up on a first call, and on his second plays from the menu of his first stroke until
  // he hangs up.
  static void AtBobsFirstStroke(const std::function<void(Call&)>& play) {
    {
      Call first("node1/DOOR.SYS", "Bob", "\r\n");
      first.SignUp();
      EXPECT_EQ(first.Door->Wait(), 0);
    }
    Call bob("node1/DOOR.SYS", "Bob", "\r\n");
    bob.GoToFirstStroke();
    play(bob);
    bob.Line.HangUp();
    EXPECT_EQ(bob.Door->Wait(), 0);
  }
};

TEST_F(DoorScript, TellsTwoCallersApartAndBringsOneBackAfterAHangUp) {
  {
    // Both calls are open together, but Bob finishes first, which gives him slot 1 and Eve slot 2.
    Call bob("node1/DOOR.SYS", "Bob", "\r\n");
    Call eve("node2/door.sys", "Eve", "\n");
    bob.SignUp();
    EXPECT_EQ(bob.Door->Wait(), 0);
    eve.SignUp();
    EXPECT_EQ(eve.Door->Wait(), 0);
  }
  PlayerRec stored = StoredPlayer(1);
  EXPECT_EQ(stored.PlayerName.Trimmed(), "BOB");
  EXPECT_NE(stored.Password, StoredPlayer(2).Password);

  // Each returns through the other's folder, so only the name in the drop file can tell them
  // apart.
  Call eve("node1/DOOR.SYS", "Eve", "\r\n");
  Call bob("node2/door.sys", "Bob", "\n");
  EXPECT_TRUE(eve.Line.Shows("WELCOME, EVE!"));
  bob.Answer("Enter Option (1-4)", "1");
  bob.Answer("FIRST TEE", " ");
  bob.Answer("Enter a selection", "\r");
  bob.Answer("Enter club", "\r");
  bob.Answer("Enter direction", "\r");
  bob.Answer("ENTER=Set Flight", "\r");
  bob.Answer("set power", "\r");
  ASSERT_TRUE(bob.Line.RunUntil([&] { return !bob.Line.Has("set power"); }));
  bob.Line.HangUp();
  EXPECT_EQ(bob.Door->Wait(), 0);
  stored = StoredPlayer(1);
  // A new player stands at stroke 1 of hole 1, a sum of 2. One stroke stored gives 2 + 1, and
  // holing out gives 1 + 2.
  EXPECT_GT(stored.Stroke + stored.Hole, 2);
  EXPECT_TRUE(IsOnLine(StoredPlayer(2)));

  Call again("node2/door.sys", "Bob", "\n");
  EXPECT_TRUE(again.Line.Shows("WELCOME BACK, BOB!"));
}

TEST_F(DoorScript, TakesEveryKeyOfWhatArrivesInOnePiece) {
  AtBobsFirstStroke([](Call& bob) {
    bob.Line.Send("\r");
    bob.Answer("Enter club", "\b\b5I\r");
    EXPECT_TRUE(bob.Line.Shows("Enter direction"));
    EXPECT_EQ(bob.Line.Screen().TextAt(17, 47, 2), "5I");
  });
}

TEST_F(DoorScript, TakesAKeyTypedAfterAFloodOfMegabytesAtLittleCost) {
  AtBobsFirstStroke([](Call& bob) {
    const Duration before = bob.AwaitStillness();
    bob.Line.Send(std::string(4 << 20, 'j'));  // no option of the menu
    // Processor time is compared, not elapsed time, so the start-up cost drops out.
    EXPECT_LT(bob.AwaitStillness() - before, 1s);
    bob.Line.Send("x");
    EXPECT_TRUE(bob.Line.Shows("Enter club"));
  });
}

TEST_F(DoorScript, DropsAllOfABurstTypedAheadOfAnEntry) {
  AtBobsFirstStroke([](Call& bob) {
    bob.Line.Send("x" + std::string(16383, '\r'));
    ASSERT_TRUE(bob.Line.Shows("Enter club"));
    bob.AwaitStillness();
    // Takes in output still on its way, without which the missing question would prove nothing.
    bob.Line.Pump(100ms);
    EXPECT_FALSE(bob.Line.Has("Enter direction")) << bob.Line.Screen().Text();
    bob.Answer("Enter club", "\r");
    EXPECT_TRUE(bob.Line.Shows("Enter direction"));
  });
}

}  // namespace
}  // namespace talvern::testing
