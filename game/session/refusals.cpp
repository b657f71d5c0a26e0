#include "game/session/refusals.h"

#include <initializer_list>

#include "common/waiting.h"
#include "game/session/output.h"
#include "game/session/watchdog.h"
#include "platform/line.h"

namespace talvern::grevin {
namespace {

using Lines = std::initializer_list<std::string_view>;

// The first line sets the width.
void DrawLocalBox(Game& game, int row, int col, Lines lines) {
  ClearLocalScreen(game);
  game.Output.Local = {WHITE, BLACK};
  const int width = Length(*lines.begin());
  const auto print = [&](char left, const std::string& inside, char right) {
    MoveCursor(row++, col);
    PrintLocalLine(game, left + inside + right);
  };
  print(U'┌'_cp, Repeated(U'─'_cp, width), U'┐'_cp);
  for (std::string_view line : lines) print(U'│'_cp, Padded(line, width), U'│'_cp);
  print(U'└'_cp, Repeated(U'─'_cp, width), U'┘'_cp);
}

[[noreturn]] void Refuse(Game& game, int row, int col, Duration wait, Lines lines) {
  DrawLocalBox(game, row, col, lines);
  // Without a terminal nobody could press a key. The box stays, and goes to standard error.
  if (HasTerminal()) {
    for (const Instant deadline = Now() + wait; !TakeKey() && Now() < deadline && !IsHungUp();) {
      WaitForInput(deadline);
      ReceiveFromLine();  // a caller cannot see the box, and so cannot dismiss it
    }
    ClearLocalScreen(game);
  }
  EndSession(Ending::Refused);
}

}  // namespace

void RefuseWithoutShare(Game& game) {
  Refuse(game, 8, 10, 60s,
         {
             "    TALVERN TOURNAMENT GOLF 1.01 REQUIRES THE TSR 'SHARE'  ",
             " PROGRAM TO ALREADY BE INSTALLED.  BEFORE RUNNING GREVIN   ",
             " AND GREVMAN, PLEASE RUN THE 'SHARE' PROGRAM.  FROM DOS,   ",
             " SIMPLY TYPE 'SHARE'.  IF YOU GET A 'BAD COMMAND' MESSAGE, ",
             " TRY RUNNING THE SHARE PROGRAM FROM YOUR DOS DIRECTORY.    ",
             "",
             "                         THANK YOU                         ",
         });
}

void RefuseWithoutAccess(Game& game) {
  Refuse(game, 9, 9, 30s,
         {
             " YOU DO NOT HAVE THE NECESSARY ACCESS RIGHTS TO BE ABLE TO  ",
             " PLAY GREVIN.  ASK YOUR SUPERVISOR FOR READ/WRITE ACCESS    ",
             " RIGHTS.                                                    ",
             "",
             "                          THANK YOU                         ",
         });
}

void RefuseWithoutDropFile(Game& game) {
  Refuse(game, 5, 9, 60s,
         {
             "    GREVIN IS CONFIGURED TO RUN AS A DOOR GAME ON A BBS,     ",
             " HOWEVER, NEITHER THE STANDARD DOOR.SYS FILE OR THE WILDCAT! ",
             " CALLINFO.BBS CALLER INFORMATION FILE COULD BE FOUND.  IF    ",
             " YOU ARE NOT RUNNING A BBS, PLEASE CORRECT THE GREVIN        ",
             " CONFIGURATION BY USING THE GREVMAN PROGRAM.  IF YOU ARE     ",
             " RUNNING A BBS THAT DOES NOT YET SUPPORT DOOR.SYS, THERE ARE ",
             " PROGRAMS AVAILABLE THAT WILL CONVERT YOUR BBS CALLER FILE   ",
             " TO THE WILDCAT! CALLINFO.BBS FILE OR THE DOOR.SYS FILE THAT ",
             " WILL TAKE CARE OF INCOMPATIBILITY PROBLEMS.  IF YOU ARE     ",
             " RUNNING A SUPPORTED BBS, PLEASE ENTER THE CORRECT PATH      ",
             " WHERE THE DOOR.SYS OR CALLINFO.BBS FILE WILL BE LOCATED BY  ",
             " USING THE GREVMAN PROGRAM.                                  ",
             "",
             "                          THANK YOU                          ",
         });
}

void RefuseWithoutPort(Game& game) {
  Refuse(game, 9, 9, 30s,
         {
             " GREVIN IS CURRENTLY CONFIGURED TO RUN AS A DOOR GAME ON A  ",
             " BBS, HOWEVER, A CONNECTION COULD NOT BE ESTABLISHED.  IF   ",
             " YOU ARE NOT RUNNING A BULLETIN BOARD SYSTEM PLEASE USE THE ",
             " GREVMAN PROGRAM TO CORRECT THE CONFIGURATION.              ",
             "",
             "                          THANK YOU                         ",
         });
}

void RefuseWithoutTerminal(Game& game) {
  ClearLocalScreen(game);
  PrintLocalLine(game, "grevin: a local game needs a terminal.");
  EndSession(Ending::Refused);
}

}  // namespace talvern::grevin
