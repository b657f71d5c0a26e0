// The real program on a pseudo-terminal.
#include <csignal>

#include "tests/maint/fixture.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

// Runs the built program in its own process, with the files of the test's folder and a
// pseudo-terminal as screen and keyboard. The process holds a pointer to terminal_, which as a
// member outlives the Process objects local to the tests.
class UtilityProgram : public AtUtility {
 protected:
  Launch Grevman(const std::string& folder = ".") {
    return {.Command = {ProgramPath("grevman")}, .Terminal = &terminal_, .Folder = folder};
  }

  // Waits for the text before it sends the keys, so they cannot reach an earlier screen. A failed
  // assertion leaves this helper but not the test that called it.
  void Answer(std::string_view text, std::string_view keys) {
    ASSERT_TRUE(terminal_.Shows(text));
    terminal_.Send(keys);
  }

  Pty terminal_;
};

TEST_F(UtilityProgram, WorksFromAnotherFolderWithATerminalsKeys) {
  std::filesystem::create_directory("office");
  std::string typedPath = "C:" + folder_.Path().string();
  // Index 2 is the leading slash, just after "C:". The path then mixes both separators, and the
  // program has to find the folder all the same.
  typedPath[2] = '\\';
  Process grevman(Grevman("office"));
  Answer("Can't locate GREVIN.EXE", " ");
  Answer(MAIN_MENU, "\x1b[B\x1b[B\x1b[B\r");
  Answer("ALLOW NEW PLAYERS", "nn\r\r" + typedPath + "\r");
  Answer("Press Enter to change", "p");
  Answer(SUB_MENU, "b");
  // Alt-C; Home, Del, Ins and End; then Shift-Tab and Alt-R.
  Answer("NAME OR HANDLE", "oops\033cxarl\x1b[H\x1b[3~\x1b[2~c\x1b[Fa\tpw\x1b[Zzz\033r\r\r\r\r");
  Answer(SUB_MENU, "x");
  Answer(MAIN_MENU, "\x1b");
  EXPECT_EQ(grevman.Wait(), 0);
  EXPECT_FALSE(terminal_.IsRaw());
  // The name went from "oops" to "xarl" after Alt-C, to "arl" with Home and Del, to "carl" by
  // insertion and to "carla" at the end. Shift-Tab returned to it, and Alt-R undid the "zz".
  EXPECT_EQ(StoredPlayer(2).PlayerName, "CARLA");
  EXPECT_EQ(StoredPlayer(2).Password, "PW");
  EXPECT_EQ(ReadFile(CONFIG_FILE), Encode(ConfigRec{'N', 'N', 0, 0, Upper(typedPath)}));
}

TEST_F(UtilityProgram, CtrlCIsIgnoredInTheMenusAndEndsAField) {
  const std::string ctrlC = "\x03";
  Process grevman(Grevman());
  Answer(MAIN_MENU, ctrlC);
  Answer(MAIN_MENU, "p");
  Answer(SUB_MENU, ctrlC + "b");
  // Ctrl-C ends the name and the password here just as Enter would, and both are saved.
  Answer("NAME OR HANDLE", "cy" + ctrlC + "pw" + ctrlC + "\r\r");
  Answer(SUB_MENU, "x");
  Answer(MAIN_MENU, "\x1b");
  EXPECT_EQ(grevman.Wait(), 0);
  EXPECT_EQ(StoredPlayer(2).PlayerName, "CY");
  EXPECT_EQ(StoredPlayer(2).Password, "PW");
}

TEST_F(UtilityProgram, ASignalInAFormWritesNothingAndRestoresTheTerminal) {
  const std::string before = ReadFile(PLAYERS_FILE);
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    Process grevman(Grevman());
    Answer(MAIN_MENU, "p");
    Answer(SUB_MENU, "b");
    Answer("NAME OR HANDLE", "cy\rpw\r");
    // By now the name and password are complete but not saved, so a write on the way out would
    // show in the file.
    ASSERT_TRUE(terminal_.Shows("number of minutes"));
    grevman.Signal(signal);
    EXPECT_EQ(grevman.Wait(), 0);
    EXPECT_FALSE(terminal_.IsRaw());
    EXPECT_FALSE(terminal_.Has("PLAYER"));
    EXPECT_EQ(ReadFile(PLAYERS_FILE), before);
  }
}

TEST_F(UtilityProgram, SaysSoWithoutATerminal) {
  // Without a terminal the program must fail with status 1 and leave its reason in the error
  // output.
  EXPECT_EQ(Process({.Command = {ProgramPath("grevman")}}).Wait(), 1);
  EXPECT_TRUE(Contains(ReadFile(ERRORS_FILE), "needs a terminal"));
}

}  // namespace
}  // namespace talvern::testing
