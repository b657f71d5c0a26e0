/*
 * Paints the main screen and the highlight on its menu. DrawMainScreen works from back to front:
 * backdrop, raised panel, shadow, then a box and label for each item. ItemBox alone decides where
 * an item stands, so the boxes, labels and highlight bars stay in line. Colours go through Attr
 * with the utility, since the display may be monochrome.
 */
#include "maint/frame/main_screen.h"

#include "common/scrambled.h"

namespace talvern::grevman {
namespace {

using namespace ColorTable;

// Rows 6 to 20 inside the frame have room for five item boxes of three rows.
constexpr Rect MENU_PANEL{5, 17, 21, 64};
constexpr FrameStyle RAISED_FRAME{"█▀▄"_cp, "█ █"_cp, "▀▄█"_cp};
constexpr FrameStyle SQUARE_RAISED_FRAME{"█▀█"_cp, "█ █"_cp, "█▄█"_cp};

// Item 0 takes rows 6 to 8 and item 2 rows 12 to 14, with the label on the middle row.
Rect ItemBox(int item) {
  return {6 + 3 * item, 26, 8 + 3 * item, 55};
}

void DrawShadedBox(const Utility& utility, Rect area, const FrameStyle& style, Color shaded) {
  DrawFrame(area, style, Attr(utility, LIT_EDGE), Attr(utility, shaded));
  FillRect(Interior(area), Attr(utility, PANEL));
}

void PrintTitleLine(const Utility& utility, int row, int col, int width, const std::string& text) {
  // A text of 30 in a width of 40 gets 5 blanks in front; the padding fills the rest and covers
  // the backdrop there. If the spare width is odd, the extra blank is on the right.
  PrintPadded(width, row, col, Blanks((width - Length(text)) / 2) + text, Attr(utility, TITLE));
}

void DrawBackdrop(const Utility& utility) {
  FillRect({1, 1, 2, SCREEN_COLS}, Attr(utility, BESIDE_TITLE), U'░'_cp);
  // Lies over the middle of the lighter fill, and the titles then go over both.
  FillRect({1, 9, 2, 72}, Attr(utility, BESIDE_TITLE), U'▒'_cp);
  PrintTitleLine(utility, 1, 21, 40, ProductTitle());
  PrintTitleLine(utility, 2, 12, 57,
                 "GREVMAN - THE SYSTEM OPERATOR'S MAINTENANCE UTILITY"_scrambled);
  FillRect(WholeRow(3), Attr(utility, BELOW_TITLE), U'▒'_cp);
  constexpr std::string_view STRIPES = "░▓▒"_cp;
  for (int row = 4; row <= 22; ++row) {
    // The stripes repeat every three rows: row 4 takes the second character, row 5 the third and
    // row 6 the first.
    FillRect(WholeRow(row), Attr(utility, BACKGROUND), STRIPES[row % STRIPES.size()]);
  }
  FillRect(WholeRow(23), Attr(utility, ABOVE_STATUS), U'▄'_cp);
  FillRect(WholeRow(24), Attr(utility, STATUS));
  FillRect(WholeRow(25), Attr(utility, BELOW_STATUS), U'▀'_cp);
}

void PrintItemLabel(const Utility& utility, int item, Color label, Color hotLetter) {
  const MainMenuItem& entry = MAIN_MENU[item];
  const Rect place = Interior(ItemBox(item));
  PrintAt(place.Top, place.Left, entry.Label, Attr(utility, label));
  // Colours the first place where the hot key occurs in the label. The label must contain it in
  // the same case.
  PutCell(place.Top, place.Left + static_cast<int>(entry.Label.find(entry.HotKey)),
          {entry.HotKey, Attr(utility, hotLetter)});
}

}  // namespace

void DrawMainScreen(const Utility& utility) {
  // Has to come first, as it fills the rows that the panel stands on.
  DrawBackdrop(utility);
  // A plain monochrome adapter has no dark grey to set a bevelled corner off with.
  const bool bevelled = utility.VideoAdapter >= DisplayType::Cga;
  DrawShadedBox(utility, MENU_PANEL, bevelled ? RAISED_FRAME : SQUARE_RAISED_FRAME, SHADED_EDGE);
  DrawShadow(MENU_PANEL);
  for (int item = 0; item < std::ssize(MAIN_MENU); ++item) {
    DrawShadedBox(utility, ItemBox(item), SINGLE_FRAME, PANEL);
    PrintItemLabel(utility, item, PANEL, HOT_LETTER);
  }
}

// Draws bars in columns 19 to 25 and 56 to 62, on either side of the box. Nothing here takes them
// away again; the menu restores the main screen before it highlights another item.
void HighlightMainItem(const Utility& utility, int item) {
  constexpr int BAR_WIDTH = 7;
  const Rect box = ItemBox(item);
  for (int left : {box.Left - BAR_WIDTH, box.Right + 1}) {
    FillRect({box.Top, left, box.Bottom, left + BAR_WIDTH - 1}, Attr(utility, SELECTED_ITEM),
             U'█'_cp);
  }
  PrintItemLabel(utility, item, SELECTED_ITEM, SELECTED_HOT_LETTER);
}

}  // namespace talvern::grevman
