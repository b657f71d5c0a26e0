/*
 * Prints on the local console and repeats it for a remote caller as ANSI sequences. The caller's
 * cursor position and last colours are tracked in Output, so only differences are sent. That works
 * only while all bytes for the caller pass through these functions; anything sent past them would
 * put later text in the wrong place or colour. The two functions for local output leave the
 * caller's screen and its tracking alone.
 */
#include "game/session/output.h"

#include <array>
#include <cstdlib>

#include "common/waiting.h"
#include "platform/line.h"

namespace talvern::grevin {
namespace {

constexpr Pen MESSAGE_PEN{{BLACK, GREY}, {WHITE, BLACK}};

// Does nothing without a remote caller, so functions such as ClearScreen and RingBell need no test
// of their own.
void Send(const Game& game, std::string_view bytes) {
  if (game.Output.RemoteActive) SendToLine(bytes);
}

void SendSequence(const Game& game, std::string_view body) {
  Send(game, "\x1b[");
  Send(game, body);
}

// Moves the caller's cursor along one axis. It is never placed absolutely.
void SendMove(const Game& game, int& tracked, int wanted, char backward, char forward) {
  if (wanted == tracked) return;
  // Going from row 5 to row 8 sends ESC[3B, and from column 40 to 35 sends ESC[5D.
  SendSequence(game,
               IntToText(std::abs(wanted - tracked)) + (wanted > tracked ? forward : backward));
  tracked = wanted;
}

// A leading 0 resets all attributes, 1 turns on bold for the bright colours and 5 turns on blink.
// A colour without a case gives an empty part.
std::string_view ForegroundPart(int foreground) {
  switch (foreground) {
    case BLACK: return "0;30";
    case BLUE: return "0;34";
    case GREEN: return "0;32";
    case CYAN: return "0;36";
    case RED: return "0;31";
    case MAGENTA: return "0;35";
    case BROWN: return "0;33";
    case GREY: return "0;37";
    case DARK_GREY: return "1;30";
    case LIGHT_GREEN: return "1;32";
    case LIGHT_CYAN: return "1;36";
    case YELLOW: return "1;33";
    case WHITE: return "1;37";
    case BLINK + BLACK: return "5;30";
    case BLINK + RED: return "5;31";
    case BLINK + YELLOW: return "5;33";
    case BLINK + WHITE: return "5;37";
    default: return "";
  }
}

std::string_view BackgroundPart(int background) {
  // Indexed by the console's colour numbers, whose order differs from ANSI's: blue is 1 here but 4
  // there, hence "44" in second place. These codes have no bright background, so WHITE falls back
  // to grey.
  constexpr std::array PARTS = {"40", "44", "42", "46", "41", "45", "43", "47"};
  if (background == WHITE) return PARTS[GREY];
  return background <= GREY ? PARTS[background] : "";
}

void SendColors(Game& game, Colors colors) {
  Screens& output = game.Output;
  if (colors == Colors{output.LastForeground, output.LastBackground}) return;
  // Bold and blink stay on until something resets them, and blink alone is not bright.
  if (!output.LastColorCode.starts_with('0')) SendSequence(game, "0;33;40m");
  // Yellow and white are bright, which their blink codes do not say, so bold is switched on first.
  // The code that follows starts with 5 rather than 0 and leaves it on.
  if (colors.Foreground >= BLINK + YELLOW) SendSequence(game, "1;37;40m");
  // The whole code is kept, because its first character tells the next call whether a reset is
  // due. After "1;33;44m" one is sent, after "0;37;40m" none.
  output.LastColorCode = ForegroundPart(colors.Foreground);
  output.LastColorCode.append(";").append(BackgroundPart(colors.Background)).append("m");
  SendSequence(game, output.LastColorCode);
  output.LastForeground = colors.Foreground;
  output.LastBackground = colors.Background;
}

void PrintLocally(const Game& game, std::string_view text) {
  const auto [foreground, background] = game.Output.Local;
  // Packs the console's attribute byte: foreground in bits 0 to 3, background in bits 4 to 6,
  // blink in bit 7. Grey on blue gives 7 | 1 << 4 = 23.
  const auto attr =
      static_cast<Attribute>(foreground % BLINK | background % 8 << 4 | foreground / BLINK << 7);
  for (char glyph : text) {
    const Cursor cursor = GetCursor();
    PutCell(cursor.Row, cursor.Col, {glyph, attr});
    // The cursor is moved by hand, since PutCell is given its position. After the last column the
    // text goes on at the start of the next row.
    if (cursor.Col < SCREEN_COLS) {
      MoveCursor(cursor.Row, cursor.Col + 1);
    } else {
      MoveCursor(cursor.Row + 1, 1);
    }
  }
}

// The trees are the one glyph that has a control character's code.
std::string Harmless(std::string_view text) {
  std::string harmless(text);
  for (char& glyph : harmless) {
    // A control character would move the caller's cursor without the tracking knowing. A blank
    // takes its place, so the length stays the same.
    if (glyph != TREES && !IsPrintable(CodeOf(glyph))) glyph = ' ';
  }
  return harmless;
}

struct Look {
  char Glyph;
  Pen Color;
};

// Chooses glyph and colours for one map cell. Some codes mean different things on the green and on
// the fairway map, so onGreen is needed to tell them apart. Cells with the same foreground and
// background show as plain blocks of colour.
Look LookOf(char cell, bool onGreen, bool mono) {
  constexpr char BALL = 'Q';  // a script may paint one on the ground
  switch (cell) {
    case FAIRWAY:
    case LIGHT_ROUGH:
    case DEEP_ROUGH:
    case TREES: return {cell, {{GREEN, BLACK}, {GREY, BLACK}}};
    case WATER: return {cell, {{BLUE, BLUE}, {GREY, BLACK}}};
    case SAND: return {cell, {{GREY, GREY}, {BLACK, GREY}}};
    case CART_PATH: return {mono ? cell : U'░'_cp, PLAIN_PEN};
    case PIN: return {cell, {{WHITE, GREEN}, {BLACK, GREY}}};
    case PUTTING_GREEN:  // on the green the same cell is sand
      return {cell, onGreen ? Always({WHITE, WHITE}) : Pen{{GREEN, GREEN}, {WHITE, GREY}}};
    case BALL: return {'.', RESTING_BALL_PEN};
    case OUT_OF_BOUNDS: return {cell, onGreen ? ON_GRASS_PEN : UNSEEN_PEN};  // or the cup
    case SLOPE_EAST:
    case SLOPE_WEST:
    case SLOPE_NORTH:
    case SLOPE_SOUTH:
    case TEE: return {cell, {{LIGHT_GREEN, GREEN}, {GREY, BLACK}}};
    case LEVEL: return {cell, {{GREEN, GREEN}, {GREY, BLACK}}};
    default: return {cell, PLAIN_PEN};
  }
}

}  // namespace

void LocateCursor(Game& game, int row, int col) {
  MoveCursor(row, col);
  if (!game.Output.RemoteActive) return;
  // Rows and columns are moved separately, each from the tracked position, and an axis that is
  // already right sends nothing.
  SendMove(game, game.Output.RemoteRow, row, 'A', 'B');
  SendMove(game, game.Output.RemoteCol, col, 'D', 'C');
}

void SetColor(Game& game, Colors colors) {
  game.Output.Local = colors;
  if (game.Output.RemoteActive) SendColors(game, colors);
}

void SetColor(Game& game, const Pen& pen) {
  SetColor(game, pen.For(game.MonoDisplay));
}

void PrintText(Game& game, std::string_view text) {
  if (text == "\r") return;
  const std::string glyphs = Harmless(text);
  PrintLocally(game, glyphs);
  Screens& output = game.Output;
  if (!output.RemoteActive) return;
  Send(game, glyphs);
  // Follows the caller's cursor, one column for each glyph: five glyphs from column 10 leave it at
  // 15. The next move is counted from there.
  if (output.RemoteCol != SCREEN_COLS) output.RemoteCol += Length(glyphs);
  if (output.RemoteCol > SCREEN_COLS) {
    ++output.RemoteRow;
    output.RemoteCol = 1;
  }
}

void PrintAt(Game& game, int row, int col, std::string_view text) {
  LocateCursor(game, row, col);
  PrintText(game, text);
}

void PrintAt(Game& game, int row, int col, const Pen& pen, std::string_view text) {
  LocateCursor(game, row, col);
  SetColor(game, pen);
  PrintText(game, text);
}

void PrintPadded(Game& game, int width, int row, int col, std::string_view text) {
  PrintAt(game, row, col, Padded(text, width));
}

// Prints from the current cursor position, so the row must be located first. Cells are sent one at
// a time, but a run of equal colours costs one colour sequence, as SendColors skips repeats.
void PrintMapRow(Game& game, std::string_view cells) {
  const bool onGreen = CurrentPlayer(game).OnGreen;
  for (char cell : Harmless(cells)) {
    const Look look = LookOf(cell, onGreen, game.MonoDisplay);
    SetColor(game, look.Color);
    PrintText(game, {&look.Glyph, 1});
  }
}

void ClearScreen(Game& game) {
  // Set before clearing, because many terminals fill the cleared screen with the current
  // background.
  SetColor(game, PLAIN_PEN);
  ClearConsole();
  SendSequence(game, "2J");  // which also sends an ANSI terminal's cursor home
  game.Output.RemoteRow = game.Output.RemoteCol = 1;
}

void RingBell(Game& game) {
  SoundBell();
  Send(game, "\a");
}

void ShowGameMessage(Game& game, std::string_view text) {
  // Padding to the full width wipes out what is left of a longer message before it. An empty text
  // thus clears the line.
  PrintAt(game, MESSAGE_ROW, MESSAGE_COL, MESSAGE_PEN, Padded(text, MESSAGE_WIDTH));
  LocateCursor(game, 1, 1);
}

// Unlike a plain game message, this leaves the cursor parked at the message instead of in the top
// left corner.
void ShowNotice(Game& game, std::string_view text) {
  ShowGameMessage(game, text);
  LocateCursor(game, MESSAGE_ROW, MESSAGE_PARK_COL);
}

void ShowNoticeFor(Game& game, std::string_view text, float seconds) {
  ShowNotice(game, text);
  WaitSeconds(seconds);
}

void ClearGameMessage(Game& game) {
  ShowGameMessage(game, "");
}

void ShowPrompt(Game& game, std::string_view text, int parkCol) {
  PrintAt(game, STATUS_ROW, PANE_LEFT, PROMPT_PEN, Padded(text, PANE_COLS));
  LocateCursor(game, STATUS_ROW, parkCol);
}

void ClearPrompt(Game& game) {
  PrintAt(game, STATUS_ROW, PANE_LEFT, PLAIN_PEN, Blanks(PANE_COLS));
}

void PrintLocalLine(Game& game, std::string_view text) {
  // Read before printing, which moves the cursor. The next line then starts one row below this
  // one.
  const int row = GetCursor().Row;
  PrintLocally(game, text);
  MoveCursor(row + 1, 1);
}

void ClearLocalScreen(Game& game) {
  // Only the local colours go back to their defaults. What was last sent to the caller still
  // holds, so it is not reset.
  game.Output.Local = {};
  ClearConsole();
}

}  // namespace talvern::grevin
