/*
 * Shows the career figures of the player, of another, or of everyone in turn. A form with title
 * and labels is drawn once, and FillStats then writes only the heading and the values, so the form
 * must be on screen first. Labels and values come from the same list, which keeps each figure on
 * the row of its label. All of it reads the slots that RefreshPlayers brought up to date at the
 * start.
 */
#include "game/pages/number_prompts.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr int HEADING_ROW = 5;
// Labels are 27 characters long and start at column 2, so the values begin right behind them.
constexpr int VALUE_COL = 29;
constexpr int VALUE_WIDTH = 10;
constexpr Pen STATS_PEN{{GREY, BLUE}, {WHITE, BLACK}};

constexpr OutlineTitle TITLE = {
    "         ┌─┐ ─┬─ ┌─┐ ─┬─ ┌─┐         "_cp,
    "         └─┐  │  ├─┤  │  └─┐         "_cp,
    "         └─┘  └  ┘ └  └  └─┘         "_cp,
};

struct Statistic {
  std::string_view Label;
  std::string Value;
};

std::string Percentage(int part, int whole) {
  // Multiplied first, or a third would come out as 33.33334.
  return RealToText(whole == 0 ? 0.0f : Real(100 * part) / Real(whole)) + " %";
}

// The position in this list is the row on the page. The 17 entries run from row 6 to row 22, so
// one more would reach row 23.
std::vector<Statistic> StatisticsOf(const PlayerRec& player) {
  return {
      {" NUMBER OF SESSIONS      : ", IntToText(player.Sessions)},
      {" TOURNAMENTS PLAYED IN   : ", IntToText(player.TourneysPlayed)},
      {" TOURNAMENTS WON         : ", IntToText(player.TourneysWon)},
      {" FINISHED 1ST-4TH PLACE  : ", Percentage(player.TopFourCount, player.TourneysPlayed)},
      {" AVERAGE FINISHING SCORE : ", ScoreText(player.AvgFinish)},
      {" FIRST DATE PLAYED       : ", std::string(player.FirstDate.View())},
      {" LAST DATE PLAYED        : ", std::string(player.LastDate.View())},
      {" AVERAGE NUMBER OF PUTTS : ", RealToText(player.PuttAverage)},
      {" PUTTS MADE OVER 30 FEET : ", IntToText(player.PuttsMadeOver30)},
      {" PUTTS MISSED UNDER 10 FT: ", IntToText(player.PuttsMissedUnder10)},
      {" PENALTY STROKES         : ", IntToText(player.PenaltyStrokes)},
      {" HOLE-IN-ONES            : ", IntToText(player.HoleInOnes)},
      {" EAGLES                  : ", IntToText(player.Eagles)},
      {" BIRDIES                 : ", IntToText(player.Birdies)},
      {" PARS                    : ", IntToText(player.Pars)},
      {" BOGIES                  : ", IntToText(player.Bogies)},
      {" OTHERS                  : ", IntToText(player.Others)},
  };
}

void DrawStatsForm(Game& game) {
  DrawTitle(game, TITLE);
  int row = HEADING_ROW;
  DrawRow(game, row, INVERSE_PEN, "");
  // An empty record will do here, since only the labels are used.
  for (const Statistic& line : StatisticsOf({})) DrawRow(game, ++row, STATS_PEN, line.Label);
}

void FillStats(Game& game, const PlayerRec& player) {
  const std::string heading = "PLAYER STATISTICS FOR " + Upper(player.PlayerName.Trimmed());
  int row = HEADING_ROW;
  DrawRow(game, row, INVERSE_PEN, Centred(heading, PANE_COLS));
  SetColor(game, STATS_PEN);
  for (const Statistic& line : StatisticsOf(player)) {
    // Every player's values go to the same ten columns, so a scan writes each over the one before.
    PrintPadded(game, VALUE_WIDTH, ++row, VALUE_COL, line.Value);
  }
}

// A free slot gives way to the next that is taken.
void ShowChosenStats(Game& game) {
  ShowGameMessage(game, "  Display stats for another player.  ");
  const Chosen player = AskPlayerNumber(game);
  // The player list or the zoomed view has replaced the labels, and FillStats does not draw them.
  if (player.PageCovered) DrawStatsForm(game);
  // Searches from the chosen slot upwards and does not wrap around. If player 5 is asked for and
  // slots 5 and 6 are free, player 7 is shown; if no taken slot follows, the form keeps its empty
  // values.
  const auto taken =
      std::find_if_not(game.Slots.begin() + player.Index, game.Slots.end(), IsFreeSlot);
  if (taken != game.Slots.end()) FillStats(game, *taken);
}

void ShowEveryonesStats(Game& game) {
  ShowGameMessage(game, " Display statistics for each player. ");
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    if (IsFreeSlot(game.Slots[slot])) continue;
    FillStats(game, game.Slots[slot]);
    // After the very last slot there is nobody to ask about, so the scan ends without a question.
    if (slot == MAX_PLAYERS - 1 || !AskToGoOn(game, " VIEW NEXT PLAYER'S STATS (Y or N)? Y"))
      return;
  }
}

}  // namespace

void ShowPlayerStats(Game& game) {
  ShowGameMessage(game, "      Display player statistics.     ");
  RefreshPlayers(game);
  DrawStatsForm(game);
  // The form is already up while this waits, so the choice has only to fill it in.
  const Whose whose = AskWhose(game, " (Y)our, (O)ther, or (S)can stats: Y ");
  if (whose == Whose::Other) return ShowChosenStats(game);
  if (whose == Whose::Everyone) return ShowEveryonesStats(game);
  ShowGameMessage(game, "      Display your statistics.       ");
  FillStats(game, CurrentPlayer(game));
}

}  // namespace talvern::grevin
