/*
 * Draws the page for the hole being played: sponsor on top, the hole's text below it, and two
 * blocks of statistics side by side at the bottom. The frame and labels go up before the figures
 * are loaded, and the values are then filled in beside the labels. Both blocks share one set of
 * labels and one drawing routine, and differ only in heading, place and colours.
 */
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/play/course/hole_stats.h"

namespace talvern::grevin {
namespace {

constexpr int RULE_ROW = 16;
constexpr int HEADING_ROW = RULE_ROW + 1;
constexpr int DIVIDER_COL = 20;

// DrawValues lists its figures in this same order, and takes the width of the first label for all,
// so they must stay equally long.
constexpr std::string_view LABELS[] = {
    "AVG SCORE: ", "EAGLES   : ", "BIRDIES  : ", "PARS     : ", "BOGIES   : ", "OTHERS   : "};

// One of the two blocks of statistics, as wide as its heading.
struct Block {
  std::string_view Heading;
  int Col;
  int HeadingBackground;
  int Background;
};

// The widths add up to the pane's 37 columns: a blank one, 17 for this heading, the divider, and
// 18 for the other heading.
constexpr Block TOURNEY_BLOCK{"  STATS-TOURNEY  ", PANE_LEFT + 1, BLUE, MAGENTA};
constexpr Block COURSE_BLOCK{"  STATS-TO DATE   ", DIVIDER_COL + 1, GREEN, BROWN};

constexpr Pen WhiteOn(int background) {
  return {{WHITE, background}, {BLACK, GREY}};
}

std::string SponsorOf(const TourneyRec& tourney, int hole) {
  // Holes count from 1 and the array from 0. A hole outside the round, or one with a blank
  // sponsor, falls back on the tournament's sponsor.
  const bool hasOwn =
      hole >= 1 && hole <= HOLES_PER_ROUND && !tourney.HoleSponsor[hole - 1].IsBlank();
  return hasOwn ? tourney.HoleSponsor[hole - 1].Trimmed() : tourney.Sponsor.Trimmed();
}

void DrawSponsor(Game& game) {
  const std::string text = " Sponsor: " + SponsorOf(game.Tourney, CurrentPlayer(game).Hole);
  PrintAt(game, PANE_TOP, PANE_LEFT, {{BLACK, GREEN}, {BLACK, BLACK}}, "▌"_cp);
  PrintAt(game, PANE_TOP, PANE_LEFT + 1, WhiteOn(GREEN), Centred(text, PANE_COLS - 1));
}

void DrawFrame(Game& game) {
  DrawRow(game, RULE_ROW, BRIGHT_PEN, "──────────────────┬──────────────────"_cp);
  for (int row = HEADING_ROW; row <= PANE_BOTTOM; ++row) {
    PrintAt(game, row, PANE_LEFT, " ");
    PrintAt(game, row, DIVIDER_COL, "│"_cp);
  }
}

void DrawLabels(Game& game, const Block& block) {
  int row = HEADING_ROW;
  PrintAt(game, row, block.Col, WhiteOn(block.HeadingBackground), block.Heading);
  SetColor(game, WhiteOn(block.Background));
  for (std::string_view label : LABELS) {
    PrintPadded(game, Length(block.Heading), ++row, block.Col, label);
  }
}

void DrawValues(Game& game, const Block& block, const StatsRec& stats) {
  constexpr int LABEL_WIDTH = Length(LABELS[0]);
  SetColor(game, WhiteOn(block.Background));
  int row = HEADING_ROW;
  for (const std::string& value :
       {RealToText(stats.AvgStrokes), IntToText(stats.Eagles), IntToText(stats.Birdies),
        IntToText(stats.Pars), IntToText(stats.Bogies), IntToText(stats.Others)}) {
    // The label takes 11 characters, which leaves 17 - 11 = 6 columns for a tournament figure and
    // 7 for one to date.
    PrintPadded(game, Length(block.Heading) - LABEL_WIDTH, ++row, block.Col + LABEL_WIDTH, value);
  }
}

}  // namespace

void ShowHoleDescription(Game& game) {
  ShowGameMessage(game, "     Display description of hole.    ");
  DrawSponsor(game);
  int row = PANE_TOP;
  for (const std::string& line : game.HoleText) DrawRow(game, ++row, YELLOW_PEN, " " + line);
  DrawFrame(game);
  DrawLabels(game, TOURNEY_BLOCK);
  DrawLabels(game, COURSE_BLOCK);
  LoadHoleStats(game);  // may wait, so the rest of the page is up first
  DrawValues(game, TOURNEY_BLOCK, game.TourneyStats);
  DrawValues(game, COURSE_BLOCK, game.CourseStats);
}

}  // namespace talvern::grevin
