// Everything a player sees goes through here: onto the local screen and, as ANSI text, to the
// caller. Output never ends the session. A lost line swallows it until the next wait for a key.
#pragma once

#include <string_view>

#include "game/session/game.h"

namespace talvern::grevin {

// The view pane, whose last row doubles as the status line.
inline constexpr int PANE_TOP = 2;
inline constexpr int PANE_BOTTOM = 23;
inline constexpr int PANE_LEFT = 2;
inline constexpr int PANE_RIGHT = 38;
inline constexpr int PANE_ROWS = 22;
inline constexpr int PANE_COLS = 37;
inline constexpr int STATUS_ROW = PANE_BOTTOM;

inline constexpr int MESSAGE_ROW = 7;
inline constexpr int MESSAGE_COL = 41;
inline constexpr int MESSAGE_WIDTH = 37;
inline constexpr int MESSAGE_PARK_COL = 60;

void LocateCursor(Game& game, int row, int col);
void SetColor(Game& game, Colors colors);
void SetColor(Game& game, const Pen& pen);

// Control characters print as blanks, so stored text can never drive a caller's terminal.
void PrintText(Game& game, std::string_view text);
void PrintAt(Game& game, int row, int col, std::string_view text);
void PrintAt(Game& game, int row, int col, const Pen& pen, std::string_view text);
void PrintPadded(Game& game, int width, int row, int col, std::string_view text);

// Cells of the map, or of the green if the player is on it, each in the colours of its terrain.
void PrintMapRow(Game& game, std::string_view cells);

void ClearScreen(Game& game);
void RingBell(Game& game);

// In the message box.
void ShowGameMessage(Game& game, std::string_view text);
// The same, with the cursor parked in the middle of the box for a pause or a wait.
void ShowNotice(Game& game, std::string_view text);
void ShowNoticeFor(Game& game, std::string_view text, float seconds);
void ClearGameMessage(Game& game);

// Blinking on the status line, with the cursor parked at that column.
void ShowPrompt(Game& game, std::string_view text, int parkCol);
void ClearPrompt(Game& game);

// For the local screen alone: a line at the cursor, and a fresh start in grey on black.
void PrintLocalLine(Game& game, std::string_view text);
void ClearLocalScreen(Game& game);

}  // namespace talvern::grevin
