// The instructions and the help on choosing a club.
#include <span>

#include "game/pages/help_text.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/play/course/views.h"

namespace talvern::grevin {
namespace {

// One row of a legend. The symbol goes into the gap between the dots.
struct Symbol {
  // A screen row, not an index into the page: LegendPage subtracts PANE_TOP to place the text,
  // while DrawHelpPage prints the glyphs at the row as it stands.
  int Row;
  std::string_view Text;
  std::string_view Glyphs;
  Pen Color;
  // Falls back on Glyphs, so a symbol names its own only where a monochrome screen needs another
  // shape, as the cart path does.
  std::string_view MonoGlyphs = Glyphs;
};

// The gap starts at offset 4 of each text, which is column 6 with the pane's first column at 2. A
// change to the leading dots must move this too.
constexpr int SYMBOL_COL = 6;
constexpr Colors MONO_GROUND{GREY, BLACK};
constexpr Pen GRASS_PEN{{GREEN, BLACK}, MONO_GROUND};
constexpr Pen SAND_PEN{{GREY, GREY}, {BLACK, GREY}};
constexpr Pen SLOPE_PEN{{WHITE, GREEN}, MONO_GROUND};
constexpr Pen PATH_PEN{{GREY, BLACK}, {WHITE, BLACK}};

// A row that no symbol names, such as 18, stays blank and sets the groups apart.
constexpr Symbol MAP_LEGEND[] = {
    {8, " ...   ... Fairway (the place to be) ", "▓▓▓"_cp, GRASS_PEN},
    {9, " ...   ... Light Rough (not too bad) ", "▒▒▒"_cp, GRASS_PEN},
    {10, " ...   ... Deep Rough (bad place)    ", "░░░"_cp, GRASS_PEN},
    {11, " ...   ... Sand Trap (very bad area) ", "...", SAND_PEN},
    {12, " ...   ... Trees (terrible place)    ", "☼☼☼"_cp, {{BLACK, GREEN}, MONO_GROUND}},
    {13, " ...   ... Water (1 penalty stroke)  ", "≈≈≈"_cp, {{BLUE, BLUE}, MONO_GROUND}},
    {14, " ...   ... Hazard (1 penalty stroke) ", "···"_cp, PLAIN_PEN},
    {15, " ...   ... Out of Bounds (2 strokes) ", "   ", UNSEEN_PEN},
    {16, " ...   ... Houses (out of bounds)    ", "πππ"_cp, PLAIN_PEN},
    {17, " ...   ... Cart Path (sometimes good)", "░░░"_cp, PATH_PEN, "≡≡≡"_cp},
    {19, " ...   ... Your Golf Ball (heights)  ", ".oO", ON_GRASS_PEN},
    {20, " ...   ... Green (the target area)   ", "███"_cp, {{LIGHT_GREEN, GREEN}, {WHITE, BLACK}}},
    {21, " ...   ... Pin or Flag (the target)  ", " Γ "_cp, {{WHITE, GREEN}, {BLACK, GREY}}},
};

constexpr Symbol GREEN_LEGEND[] = {
    {8, " ...   ... Level area                ", "   ", {{GREEN, GREEN}, MONO_GROUND}},
    {9, " ...   ... Downhill to the east      ", ">>>", SLOPE_PEN},
    {10, " ...   ... Downhill to the west      ", "<<<", SLOPE_PEN},
    {11, " ...   ... Downhill to the north     ", "^^^", SLOPE_PEN},
    {12, " ...   ... Downhill to the south     ", "vvv", SLOPE_PEN},
    {14, " ...   ... Fairway                   ", "▓▓▓"_cp, GRASS_PEN},
    {15, " ...   ... Sand trap                 ", "...", SAND_PEN},
    {17, " ...   ... Golf Ball                 ", " . ", ON_GRASS_PEN},
    {18, " ...   ... Hole                      ", " o ", ON_GRASS_PEN},
};

// Indexed by club number, in the same order as ClubDistances. Dots fill each label to 23
// characters, so that the yards line up.
constexpr std::array<std::string_view, CLUB_COUNT> CLUB_LABELS = {
    " DRIVER (DR).......... ", " 3 WOOD (3W).......... ", " 5 WOOD (5W).......... ",
    " 2 IRON (2I).......... ", " 3 IRON (3I).......... ", " 4 IRON (4I).......... ",
    " 5 IRON (5I).......... ", " 6 IRON (6I).......... ", " 7 IRON (7I).......... ",
    " 8 IRON (8I).......... ", " 9 IRON (9I).......... ", " PITCHING WEDGE (PW).. ",
    " SAND WEDGE (SW)...... "};

// Legend stays empty on pages of prose and on the chart. It only points to its symbols, which must
// outlive the page; the constant tables above do.
struct HelpPage {
  PageLines Lines;
  std::span<const Symbol> Legend;
};

// Leaves the first line to the title.
HelpPage ProsePage(std::string_view text) {
  // The added newline leaves element 0 empty for the title. The text's own opening newline then
  // leaves element 1 blank, and the prose begins at element 2.
  return {SplitIntoLines(std::string("\n").append(text))};
}

HelpPage LegendPage(std::string_view view, std::span<const Symbol> legend) {
  HelpPage page{.Legend = legend};
  page.Lines[2] = "            GRAPHICS LEGEND          ";
  page.Lines[4] = view;
  for (const Symbol& symbol : legend) page.Lines[symbol.Row - PANE_TOP] = symbol.Text;
  return page;
}

// The heading takes three lines and a blank one follows, so club 0 lands at firstLine + 4. With
// firstLine 4, the thirteenth club takes element 20, the last that a page has; starting any lower
// would write past the end.
HelpPage ChartPage(const ClubDistances& distances, int firstLine) {
  HelpPage page;
  page.Lines[firstLine] = "     Below is a chart of about how   ";
  page.Lines[firstLine + 1] = " far a golf ball travels with a full ";
  page.Lines[firstLine + 2] = " power swing for each club.          ";
  for (int club = 0; club < CLUB_COUNT; ++club) {
    page.Lines[firstLine + 4 + club] =
        std::string(CLUB_LABELS[club]) + IntToText(distances[club]) + " yards";
  }
  return page;
}

std::vector<HelpPage> InstructionPages(const ClubDistances& distances) {
  std::vector<HelpPage> pages;
  for (std::string_view text : INSTRUCTIONS) pages.push_back(ProsePage(text));
  pages.push_back(LegendPage(" Fairway Overhead View               ", MAP_LEGEND));
  pages.push_back(LegendPage(" Green Overhead View                 ", GREEN_LEGEND));
  pages.push_back(ChartPage(distances, 4));
  pages.back().Lines[2] = "             DISTANCE CHART          ";
  return pages;
}

// Takes the page by value, as it writes the title into it. The glyphs must come after DrawPage,
// which fills whole rows in one pen and would wipe them out.
void DrawHelpPage(Game& game, const Pen& pen, std::string_view title, HelpPage page) {
  page.Lines[0] = title;
  DrawPage(game, pen, page.Lines);
  for (const Symbol& symbol : page.Legend) {
    PrintAt(game, symbol.Row, SYMBOL_COL, symbol.Color,
            game.MonoDisplay ? symbol.MonoGlyphs : symbol.Glyphs);
  }
}

}  // namespace

void ShowClubSelectionHelp(Game& game) {
  DrawHelpPage(game, ON_GRASS_PEN, "          CLUB SELECTION HELP    pg.1", ProsePage(CLUB_ADVICE));
  AwaitPageKey(game, PRESS_TO_READ_MORE);
  DrawHelpPage(game, ON_GRASS_PEN, "          CLUB SELECTION HELP    pg.2",
               ChartPage(game.ClubDistance, 2));
  AwaitPageKey(game, "      PRESS A KEY TO RESUME PLAY     ");
  // The help has covered the pane, so the view is drawn again even if nothing in it has changed.
  DrawView(game, Redraw::Force);
}

void ShowInstructions(Game& game) {
  ShowGameMessage(game, "        Display instructions.        ");
  int number = 0;
  for (const HelpPage& page : InstructionPages(game.ClubDistance)) {
    // Asked before every page but the first. N leaves at once, with the last page still up and
    // without the closing prompt.
    if (number > 0 && !AskToGoOn(game, "    VIEW NEXT SCREEN (Y or N) ? Y    ")) return;
    // Counts up before printing, so the first page is pg.1. Six texts, two legends and the chart
    // make nine pages. The title with one digit is exactly 37 characters wide, so a tenth page
    // would have its second digit cut off by DrawRow.
    DrawHelpPage(game, WINDOW_PEN, "          GREVIN INSTRUCTIONS    pg." + IntToText(++number),
                 page);
  }
  AwaitPageKey(game, "         PRESS A KEY TO PLAY!        ");
}

}  // namespace talvern::grevin
