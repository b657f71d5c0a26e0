/*
 * Draws the login window over the play screen and shows the refusals that end a session in it.
 * Callers clear the inside and print their own rows there, while the frame stays. A change between
 * colour and mono redraws everything beneath it, so the window comes back empty and must be filled
 * again.
 */
#include "game/session/login/window.h"

#include "common/waiting.h"
#include "game/session/keyboard.h"
#include "game/session/layout.h"
#include "game/session/output.h"
#include "game/session/watchdog.h"

namespace talvern::grevin {
namespace {

constexpr int TOP = 8;
constexpr int BOTTOM = 17;
constexpr int LEFT = 15;
// The inside covers columns 16 to 63 and rows 9 to 16. The side borders stand in columns 15 and
// 64.
constexpr int INNER_WIDTH = 48;

constexpr Pen BACKDROP_PEN{{MAGENTA, MAGENTA}, {BLACK, BLACK}};

}  // namespace

void DrawLoginWindow(Game& game) {
  for (int row = TOP; row <= BOTTOM; ++row) {
    const char fill = row == TOP ? U'▀'_cp : row == BOTTOM ? U'▄'_cp : ' ';
    PrintAt(game, row, LEFT, BRIGHT_PEN, "█"_cp);
    PrintAt(game, row, LEFT + 1, fill == ' ' ? BACKDROP_PEN : WINDOW_PEN,
            Repeated(fill, INNER_WIDTH));
    PrintAt(game, row, LEFT + INNER_WIDTH + 1, BRIGHT_PEN, "█"_cp);
  }
  SetColor(game, UNSEEN_PEN);  // the shadow
  // The shadow takes columns 65 and 66 beside the window, and row 18 from column 17 to 66.
  for (int row = TOP + 1; row <= BOTTOM; ++row) PrintAt(game, row, LEFT + INNER_WIDTH + 2, "  ");
  PrintAt(game, BOTTOM + 1, LEFT + 2, Blanks(INNER_WIDTH + 2));
}

void ClearLoginWindow(Game& game) {
  SetColor(game, BACKDROP_PEN);
  for (int row = TOP + 1; row < BOTTOM; ++row) PrintAt(game, row, LEFT + 1, Blanks(INNER_WIDTH));
}

void PrintCaptions(Game& game, const Pen& pen, Captions captions) {
  for (const auto& [row, col, text] : captions) PrintAt(game, row, col, pen, text);
}

void SwitchDisplay(Game& game, bool mono) {
  // Lets the menu call this on every pass without a needless redraw.
  if (game.MonoDisplay == mono) return;
  game.MonoDisplay = mono;
  BuildScreenLayout(game);
  RedrawScreen(game);
  DrawLoginWindow(game);
}

void TurnAway(Game& game, const Pen& pen, Captions reason, Duration keyWait) {
  ClearLoginWindow(game);
  PrintCaptions(game, pen, reason);
  // Printed without a pen, so it takes the colours of the reason above.
  PrintAt(game, 16, 27, "Press a key to exit Grevin.");
  LocateCursor(game, 16, 40);
  AwaitPartingKey(game, keyWait);
  EndSession();
}

void TurnAwayAtOnce(Game& game, Captions reason) {
  ClearLoginWindow(game);
  PrintCaptions(game, WINDOW_PEN, reason);
  WaitSeconds(3.0f);
  EndSession();
}

// One text serves both a password that matched nobody and a slot that could not be had, as the
// login often cannot tell which it was.
void TurnAwayUnknown(Game& game) {
  const bool isCaller = game.Output.RemoteActive;
  TurnAway(game, isCaller ? WARNING_PEN : WINDOW_PEN,
           {{10, 20, "Sorry, either your password is not valid"},
            {11, 20, "or your player record is currently being"},
            {12, 20, "editing by someone.  Please try again   "},
            {13, 20, "a little later.                         "}},
           isCaller ? 45s : 30s);
}

}  // namespace talvern::grevin
