// The real serial line, on a pseudo-terminal.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "tests/platform/probe.h"
#include "tests/support/folder.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

using namespace std::string_view_literals;

// The test plays the caller at one end of a pseudo-terminal, and the probe opens the other end
// under the name com1.
class RealLine : public InFolder {
 protected:
  RealLine() { std::filesystem::create_symlink(caller_.DevicePath(), "com1"); }

  // No Terminal is set in the launch, so the probe has nothing but the line to talk to.
  static Launch Probe(std::vector<std::string> words) {
    words.insert(words.begin(), ProgramPath("probe"));
    return {.Command = words};
  }

  // Compares the end of all that has come so far, so the wait is over when the last expected byte
  // is in.
  bool Receives(std::string_view ending) {
    return caller_.RunUntil([&] { return caller_.Received().ends_with(ending); });
  }
  // The echo probe first sends the codes 0 to 255, so these two bytes show that the line is open
  // and the greeting complete.
  bool Connects() { return Receives("\xFE\xFF"); }

  // Asks the device itself, through a descriptor of its own. O_NOCTTY keeps the line from becoming
  // the test's controlling terminal.
  speed_t Speed() const {
    const int device = open(caller_.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    termios mode{};
    tcgetattr(device, &mode);
    close(device);
    return cfgetospeed(&mode);
  }

  Pty caller_{Emulator::Kind::Caller};
};

TEST_F(RealLine, CarriesEveryByteAsItIsWithoutALocalTerminal) {
  Process probe(Probe({"echo"}));
  ASSERT_TRUE(Connects());
  std::string expected;
  for (int code = 0; code < 256; ++code) expected += static_cast<char>(code);
  for (int code = 0; code < 256; ++code) {
    // q would end the probe too early, and 127 arrives as 8. A line feed does come through as 10
    // here, because 9 and not a carriage return goes before it.
    if (code == 'q' || code == 127) continue;
    caller_.Send(std::string(1, static_cast<char>(code)));
    expected += '<' + IntToText(code) + '>';
  }
  caller_.Send("q");
  EXPECT_TRUE(Receives("<113>"));  // queued last, so sent by the close
  EXPECT_EQ(caller_.Received(), expected + "<113>");
  EXPECT_EQ(probe.Wait(), 0);
  // Closing the line puts back the mode that it had before.
  EXPECT_FALSE(caller_.IsRaw());
}

TEST_F(RealLine, GivesOneEnterForEachLineEndAndBackspaceForRubout) {
  Process probe(Probe({"echo"}));
  ASSERT_TRUE(Connects());
  // A carriage return takes a following line feed or zero byte with it: CR LF, CR NUL, CR and CR
  // LF give four times 13. The next LF stands alone and gives 10, rubout gives 8, and the last CR
  // gives 13.
  caller_.Send("\r\n\r\0\r\r\n\n\x7f\r"sv);
  ASSERT_TRUE(Receives("\xFF<13><13><13><13><10><8><13>"));
  caller_.Send("\nA");  // the rest of that last line end
  EXPECT_TRUE(Receives("<8><13><65>"));
}

TEST_F(RealLine, RunsAtTheNearestStandardSpeedOrKeepsItsOwn) {
  const speed_t own = Speed();
  // 16800 lies 2400 below 19200 but 7200 above 9600. Without a speed, the line keeps the one it
  // has.
  const std::pair<std::vector<std::string>, speed_t> cases[] = {
      {{"echo", "2400"}, B2400}, {{"echo", "16800"}, B19200}, {{"echo"}, own}};
  for (const auto& [words, speed] : cases) {
    Process probe(Probe(words));
    ASSERT_TRUE(Connects());
    EXPECT_EQ(Speed(), speed);
    caller_.Send("q");
    ASSERT_TRUE(Receives("<113>"));
    ASSERT_EQ(probe.Wait(), 0);
    EXPECT_EQ(Speed(), own);
  }
}

TEST_F(RealLine, IsLostWhenTheCallerHangsUp) {
  Process probe(Probe({"echo"}));
  ASSERT_TRUE(Connects());
  caller_.HangUp();
  EXPECT_EQ(probe.Wait(), PROBE_HUNG_UP);
}

TEST_F(RealLine, IsLostWhenOutputHasStalledForThirtySeconds) {
  Launch launch = Probe({"flood"});
  launch.Speed = 30;
  // Nothing reads at the caller's end, so the line fills up and takes no more.
  EXPECT_EQ(Process(launch).Wait(), PROBE_HUNG_UP);
  // The probe's parting message is the number of whole seconds that it measured from its start.
  EXPECT_GE(TextToInt(ReadFile(ERRORS_FILE)), 30);
}

TEST_F(RealLine, ServesOneStationAtATime) {
  Process first(Probe({"echo"}));
  ASSERT_TRUE(Connects());
  EXPECT_EQ(Process(Probe({"echo"})).Wait(), PROBE_NO_LINE);
  // The station that was turned away must leave the first one's mode alone.
  EXPECT_TRUE(caller_.IsRaw());
}

TEST_F(RealLine, IsNotAnOrdinaryFile) {
  // The file stands beside the link com1, and must be neither used as a line nor written to.
  WriteFile("COM1", "data");
  EXPECT_EQ(Process(Probe({"echo"})).Wait(), PROBE_NO_LINE);
  EXPECT_EQ(ReadFile("COM1"), "data");
}

}  // namespace
}  // namespace talvern::testing
