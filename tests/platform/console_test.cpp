// The real console, read back through a terminal emulator.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/platform/probe.h"
#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the probe on a pseudo-terminal that the test reads back. Both members are empty until
// Start, so a test calls it first. probe_ is declared last and so is destroyed first, while its
// terminal still exists.
class RealConsole : public InFolder {
 protected:
  // Starts below a shell's prompt, which must be there again afterwards.
  void Start() {
    // emplace throws away what an earlier Start left, so a test may call Start again in a loop.
    pty_.emplace();
    // The small stack lets the endless recursion behind key "o" overflow soon, and no core file is
    // left behind. The argument after the script becomes $0, the probe's path. exec puts the probe
    // in the shell's place, so that signals and the exit status are the probe's own.
    const char* shell = "ulimit -c 0; ulimit -s 2048; echo '$ golf'; exec \"$0\" console";
    probe_.emplace(
        Launch{.Command = {"sh", "-c", shell, ProgramPath("probe")}, .Terminal = &*pty_});
    // CORNER can be on the screen before the last bytes of the picture are in. Tests that take
    // Received().size() as their starting point need them all, hence the second wait.
    ASSERT_TRUE(pty_->Shows("CORNER"));
    ASSERT_TRUE(Receives("\x1b[?25l"));  // the end of the first picture
  }

  // The search starts at the byte offset from, so that the same bytes in an earlier picture do not
  // count.
  bool Receives(std::string_view bytes, std::size_t from = 0) {
    return pty_->RunUntil([&] { return Contains(After(pty_->Received(), from), bytes); });
  }

  void ExpectRestored() {
    EXPECT_FALSE(pty_->IsRaw());
    EXPECT_TRUE(pty_->Shows("$ golf"));
    EXPECT_FALSE(pty_->Has("READY"));
    // The last "show cursor" must come after the last "hide cursor". A sequence that was never
    // sent gives npos, and npos + 1 wraps to 0, which puts it before everything else.
    EXPECT_GT(pty_->Received().rfind("\x1b[?25h") + 1, pty_->Received().rfind("\x1b[?25l") + 1);
  }

  const Emulator& Screen() const { return pty_->Screen(); }

  std::optional<Pty> pty_;
  std::optional<Process> probe_;
};

TEST_F(RealConsole, ShowsEveryCodeAsAGlyphInItsColours) {
  // The low four bits of a code choose the foreground, the next three the background, and the top
  // bit makes it blink. Code 158 stands at row 3, column 31: 158 % 16 = 14 gives 227, 158 / 16 % 8
  // = 1 gives 19, and it blinks.
  constexpr int PALETTE[] = {16,  19, 34, 37, 124, 127, 130, 248,
                             240, 63, 83, 87, 203, 207, 227, 231};
  Start();
  EXPECT_TRUE(pty_->IsRaw());
  for (int code = 0; code < 256; ++code) {
    const int row = code / 64 + 1;
    const int col = code % 64 + 1;
    EXPECT_EQ(Screen().TextAt(row, col, 1), ToUtf8(std::string(1, static_cast<char>(code))));
    const Emulator::Look look{PALETTE[code % 16], PALETTE[code / 16 % 8], false, code >= 128};
    EXPECT_EQ(Screen().LookAt(row, col), look) << code;
  }
  // Columns 8 to 16 hold the codes 7 to 15, and column 28 below holds 27. Sent raw, these would
  // ring, move the cursor or start a sequence instead of showing a glyph.
  EXPECT_EQ(Screen().TextAt(1, 8, 9), "•◘○◙♂♀♪♫☼");
  EXPECT_EQ(Screen().TextAt(1, 28, 1), "←");
  EXPECT_EQ(Screen().TextAt(3, 49, 4), "░▒▓│");
  // The text ends in the very last cell, so a scroll caused by filling that cell would show here.
  EXPECT_EQ(Screen().TextAt(25, 75, 6), "CORNER");
}

TEST_F(RealConsole, SendsOnlyWhatHasChanged) {
  Start();
  const std::size_t before = pty_->Received().size();
  pty_->Send("x");  // writes EX over the EA of READY
  ASSERT_TRUE(pty_->Shows("REXDY"));
  // The second x puts the same cells again and must send nothing. The bell marks the point up to
  // which the bytes can be compared.
  pty_->Send("xb");
  ASSERT_TRUE(Receives("\a", before));
  // Of the EX put at column 2, the E was there already, so a single cell is sent, at column 3.
  EXPECT_EQ(After(pty_->Received(), before), "\x1b[6;3HX\a");
}

TEST_F(RealConsole, ShowsTheCursorInItsPlaceAndShape) {
  Start();
  pty_->Send("c");
  EXPECT_TRUE(Receives("\x1b[20;70H\x1b[1 q\x1b[?25h"));
}

TEST_F(RealConsole, IsUpToDateWhileTheProgramLingers) {
  Start();
  // The probe prints and then lingers for an hour, so the text must go out without waiting for the
  // next input.
  pty_->Send("l");
  EXPECT_TRUE(pty_->Shows("LINGERING"));
}

TEST_F(RealConsole, IsClippedToASmallWindowAndRepaintedWhenItGrows) {
  Start();
  const std::string whole = Screen().Text();
  const std::string firstRow = Screen().TextAt(1, 1, 40);
  const std::size_t before = pty_->Received().size();
  pty_->Resize(10, 40);
  ASSERT_TRUE(Receives("\x1b[?25l", before));
  EXPECT_EQ(Screen().TextAt(1, 1, 40), firstRow);
  EXPECT_EQ(Screen().TextAt(6, 1, 5), "READY");
  // BOTTOM stands on row 25, outside the ten rows, so it must not be sent at all.
  EXPECT_THAT(pty_->Received().substr(before), Not(HasSubstr("BOTTOM")));

  pty_->Resize(25, 80);
  EXPECT_TRUE(pty_->RunUntil([&] { return Screen().Text() == whole; })) << Screen().Text();
}

TEST_F(RealConsole, GivesTheKeysTypedAndTellsALoneEscApart) {
  Start();
  // The unknown sequence ending in 99~ gives no key. The last two bytes, 26 and 19, must arrive as
  // keys and not suspend the program or stop its output.
  pty_->Send("1\r\x7f\x1b[A\x1b[99~é\x1a\x13");
  ASSERT_TRUE(pty_->Shows("<49><13><8><-72><130><26><19>"));
  // The rest is sent once the Esc has been reported; sent together, the three bytes would be the
  // up arrow, -72.
  pty_->Send("\x1b");
  ASSERT_TRUE(pty_->Shows("<19><27>"));
  pty_->Send("[A");
  EXPECT_TRUE(pty_->Shows("<19><27><91><65>"));
}

TEST_F(RealConsole, LeavesItsPartingMessageOnTheRestoredTerminal) {
  Start();
  pty_->Send("q");
  EXPECT_EQ(probe_->Wait(), 0);
  ExpectRestored();
  ASSERT_TRUE(pty_->Shows("Farewell ░"));
  // The probe put the message on row 3 of its own screen; here it must follow directly below the
  // prompt on row 1, in the terminal's own colours.
  EXPECT_EQ(Screen().TextAt(2, 1, 8), "Farewell");
  EXPECT_EQ(Screen().LookAt(2, 1), Emulator::Look{});
}

TEST_F(RealConsole, IsRestoredOnEveryOtherWayOut) {
  // A way out is taken by keys or by a signal, with the other left empty or 0. Status is the exit
  // status, or the negated signal number if a signal ended the probe.
  struct Way {
    std::string Keys;
    int Signal;
    int Status;
  };
  const Way ways[] = {{"\x03", 0, PROBE_HUNG_UP},  {"", SIGTERM, PROBE_HUNG_UP},
                      {"", SIGHUP, PROBE_HUNG_UP}, {"", SIGSEGV, -SIGSEGV},
                      {"", SIGUSR1, -SIGUSR1},     {"a", 0, -SIGABRT},
                      {"o", 0, -SIGSEGV}};  // a stack overflow
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Keys + IntToText(way.Signal));
    Start();
    pty_->Send(way.Keys);
    probe_->Signal(way.Signal);
    EXPECT_EQ(probe_->Wait(), way.Status);
    ExpectRestored();
  }
}

TEST_F(RealConsole, AVanishedTerminalIsAHangUp) {
  Start();
  pty_->HangUp();
  // No terminal is left to be restored, so the exit status is all there is to check.
  EXPECT_EQ(probe_->Wait(), PROBE_HUNG_UP);
}

TEST(Emulator, JoinsAGlyphThatArrivesInPieces) {
  const std::string bytes = "a░é";
  // The text has 1 + 3 + 2 bytes, so the cuts at 2 and 3 split the shade and the cut at 5 splits
  // the é.
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    Emulator screen;
    screen.Feed(bytes.substr(0, cut));
    screen.Feed(bytes.substr(cut));
    EXPECT_EQ(screen.TextAt(1, 1, 3), bytes) << cut;
  }
}

}  // namespace
}  // namespace talvern::testing
