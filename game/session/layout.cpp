/*
 * Builds the fixed parts of the play screen as a list of coloured text pieces and prints all or
 * part of it. BuildScreenLayout has to run before either redraw, and again when the display
 * changes between colour and mono, because each piece stores the colours and glyphs picked when it
 * was added. The list holds labels and empty fields, so the values shown in them have to be drawn
 * again after a redraw.
 */
#include "game/session/layout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/scrambled.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

constexpr int RIGHT_SIDE_COL = 40;
constexpr int RIGHT_SIDE_WIDTH = 39;
constexpr int TITLE_WIDTH = 76;

// The pieces from the view pane's row 8 to the aim field.
constexpr std::size_t FIRST_UNDER_WINDOW = 54;
// Both numbers go by the sorted list, so a piece added or removed up to row 18 upsets them. Rows 1
// to 7 hold 3 + 4 * 9 + 2 * 7 = 53 pieces, which makes index 53 the left border of row 8 and 54
// the pane beside it. The stretch ends at index 143, the hint to the right of the aim field.
constexpr std::size_t PIECES_UNDER_WINDOW = 90;

constexpr Pen DIVIDER_PEN{{GREY, GREY}, {GREY, BLACK}};
constexpr Pen LIT_EDGE_PEN{{WHITE, GREY}, {WHITE, BLACK}};
constexpr Pen DARK_EDGE_PEN{{BLACK, GREY}, {WHITE, BLACK}};

using Halves = std::pair<std::string_view, std::string_view>;

constexpr Halves PANEL[] = {
    {" SCORE :           ", "PREVIOUS:        "},
    {" HOLE  :           ", "ROUND   :        "},
    {" PAR   :           ", "WIND    :        "},
    {" STROKE:           ", "DISTANCE:        "},
};

constexpr Halves MENU[] = {
    {" (D) Descr of Hole ", "(R) Redraw Screen"},
    {" (S) Score Card    ", "(Z) Product Info "},
    {" (L) Leader Board  ", "(H) Instructions "},
    {" (T) Tourney Info  ", "(Q) Quit For Now "},
    {" (N) Player Names  ", "(X) Play Shot    "},
    {" (P) Player Stats  ", "                 "},
    {" (I) Instant Replay", ""},
};

void Add(Game& game, int row, int col, const Pen& pen, std::string_view text) {
  game.ScreenLayout.push_back({row, col, pen.For(game.MonoDisplay), std::string(text)});
}

void Add(Game& game, int row, int col, const Pen& pen, PerDisplay<char> glyph, int count = 1) {
  Add(game, row, col, pen, Repeated(glyph.For(game.MonoDisplay), count));
}

void AddTwoColumns(Game& game, int row, const Pen& pen, std::span<const Halves> rows) {
  // The shade takes its background from the column beside it; in mono it is black on black and so
  // unseen.
  const Pen shade{{BLACK, pen.Colour.Background}, {BLACK, BLACK}};
  for (const auto& [left, right] : rows) {
    Add(game, row, 40, pen, left);
    Add(game, row, 59, shade, "▒"_cp);
    Add(game, row, 60, DIVIDER_PEN, {' ', U'║'_cp}, 1);
    Add(game, row, 61, shade, "▒"_cp);
    // The last menu row falls on row 15, where AddEntryLines puts its own piece at column 62. An
    // empty piece here would share that place and shift the positions that RedrawUnderWindow
    // relies on.
    if (!right.empty()) Add(game, row, 62, pen, right);
    ++row;
  }
}

void AddFrame(Game& game) {
  const std::string title = ProductTitle();
  Add(game, 1, 1, BRIGHT_PEN, "▄▄"_cp);
  // A title of 20 characters gets (76 - 20) / 2 = 28 blanks in front, and Padded fills up the rest
  // of the 76.
  Add(game, 1, 3, {{BLUE, GREY}, {BLACK, GREY}},
      Padded(Blanks((TITLE_WIDTH - Length(title)) / 2) + title, TITLE_WIDTH));
  Add(game, 1, 78, BRIGHT_PEN, "▄▄"_cp);
  for (int row = PANE_TOP; row <= PANE_BOTTOM; ++row) {
    Add(game, row, 1, BRIGHT_PEN, "█"_cp);
    Add(game, row, PANE_LEFT, {{BLACK, GREEN}, {WHITE, BLACK}}, Repeated(U'░'_cp, PANE_COLS));
    Add(game, row, 39, {{BLACK, GREY}, {GREY, BLACK}}, {U'▌'_cp, U'│'_cp}, 1);
    Add(game, row, 79, BRIGHT_PEN, "█"_cp);
  }
  Add(game, 24, 1, BRIGHT_PEN, "▀"_cp);
  Add(game, 24, 2, BRIGHT_PEN, Repeated(U'▀'_cp, 77));
  Add(game, 24, 79, BRIGHT_PEN, "▀"_cp);
}

void AddMessageBox(Game& game) {
  const std::string rule = Repeated(U'─'_cp, MESSAGE_WIDTH);
  Add(game, 6, 40, LIT_EDGE_PEN, "┌"_cp);
  Add(game, 6, 41, LIT_EDGE_PEN, rule);
  Add(game, 6, 78, DARK_EDGE_PEN, "┐"_cp);
  Add(game, 7, 40, LIT_EDGE_PEN, "│"_cp);
  Add(game, 7, 41, {{GREY, GREY}, {BLACK, BLACK}}, Blanks(MESSAGE_WIDTH));
  Add(game, 7, 78, DARK_EDGE_PEN, "│"_cp);
  Add(game, 8, 40, LIT_EDGE_PEN, "└"_cp);
  Add(game, 8, 41, DARK_EDGE_PEN, rule);
  Add(game, 8, 78, DARK_EDGE_PEN, "┘"_cp);
}

void AddEntryLines(Game& game) {
  Add(game, OPTION_ROW, 62, MENU_PEN, "    ");
  Add(game, OPTION_ROW, 66, MENU_PEN, "OPTION:  ");
  Add(game, OPTION_ROW, 74, FIELD_PEN, " ");
  Add(game, OPTION_ROW, 75, MENU_PEN, "    ");
  for (int row : {CLUB_ROW - 1, AIM_ROW + 1}) {
    Add(game, row, RIGHT_SIDE_COL, DIVIDER_PEN, {' ', U'═'_cp}, RIGHT_SIDE_WIDTH);
  }
  // The pieces meet without a gap: the label fills columns 40 to 46, the club's two cells are 47
  // and 48, and the hint starts at 49. The aim has three cells, so its hint starts at 50.
  Add(game, CLUB_ROW, RIGHT_SIDE_COL, ENTRY_LINE_PEN, " CLUB: ");
  Add(game, CLUB_ROW, ENTRY_COL, FIELD_PEN, "  ");
  Add(game, CLUB_ROW, 49, ENTRY_LINE_PEN, "   (DR,3W,5W,2I-9I,PW,SW,HElp)");
  Add(game, AIM_ROW, RIGHT_SIDE_COL, ENTRY_LINE_PEN, " AIM : ");
  Add(game, AIM_ROW, ENTRY_COL, FIELD_PEN, "   ");
  Add(game, AIM_ROW, 50, ENTRY_LINE_PEN, "  (0-359, (Z)oom Out, (H)elp)");
}

void AddMeter(Game& game, int barRow, std::string_view legend) {
  Add(game, barRow - 1, METER_COL, PANEL_PEN, legend);
  Add(game, barRow, METER_COL, {{BLACK, BLACK}, {GREY, BLACK}}, Repeated(U'▒'_cp, METER_STEPS));
}

void PrintPieces(Game& game, std::span<const LayoutRec> pieces) {
  for (const LayoutRec& piece : pieces) {
    PrintAt(game, piece.Row, piece.Col, Always(piece.Color), piece.Text);
  }
}

}  // namespace

void BuildScreenLayout(Game& game) {
  game.ScreenLayout.clear();
  AddFrame(game);
  AddTwoColumns(game, 2, PANEL_PEN, PANEL);
  AddMessageBox(game);
  AddTwoColumns(game, 9, MENU_PEN, MENU);
  AddEntryLines(game);
  AddMeter(game, FLIGHT_BAR_ROW, FLIGHT_LEGEND);
  AddMeter(game, POWER_BAR_ROW, POWER_LEGEND);
  // In reading order, a caller's cursor has the least to travel.
  std::ranges::sort(game.ScreenLayout, {},
                    [](const LayoutRec& piece) { return std::pair(piece.Row, piece.Col); });
}

void RedrawScreen(Game& game) {
  ClearScreen(game);
  PrintPieces(game, game.ScreenLayout);
}

void RedrawUnderWindow(Game& game) {
  // The list must hold at least 144 pieces, as the stretch has to lie within it.
  PrintPieces(game, std::span(game.ScreenLayout).subspan(FIRST_UNDER_WINDOW, PIECES_UNDER_WINDOW));
}

}  // namespace talvern::grevin
