/*
 * Shows the top 18 places, one to a row. The list comes ready sorted into places from
 * BuildLeaderList, and the round just played, if there is one, is handed through to it.
 */
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/session/leaders.h"

namespace talvern::grevin {
namespace {

constexpr int HEADER_ROW = 5;
constexpr int LEADER_BOARD_ROWS = 18;

constexpr OutlineTitle TITLE = {
    R"(  ┐ ┌─┐┌─┐┌─\┌─┐┌─┐  ┌─┐┌─┐┌─┐┌─┐┌─\ )"_cp,
    R"(  │ ├─ ├─┤│ │├─ ├\┤  ├─┤│ │├─┤├\┤│ │ )"_cp,
    R"(  └─└─┘┘ └└─┘└─┘└ └  └─┘└─┘┘ └└ └└─┘ )"_cp,
};

Pen PlacePen(int place) {
  if (place == 1) return {{YELLOW, GREEN}, {BLINK + WHITE, BLACK}};
  // Places 2 to PRIZE_PLACES share a pen; those outside the prizes get a duller one.
  return place <= PRIZE_PLACES ? ON_GRASS_PEN : Pen{{BLACK, GREEN}, {GREY, BLACK}};
}

std::string EntryText(const TourneyRec& tourney, const LeaderRec& entry) {
  // Past the last round there is no hole to show, so a single word takes the place of both
  // columns.
  const std::string progress =
      IsPastLastRound(tourney, entry.Round)
          ? "Finished "
          : Padded(IntToText(entry.Round), 4) + " " + IntToText(entry.Hole);
  return std::string(entry.PlayerName.View()) + " " + Padded(ScoreText(entry.ToPar), 7) + progress;
}

void DrawLeaderBoard(Game& game, std::optional<int> roundJustPlayed) {
  ShowGameMessage(game, "        Display leader board.        ");
  const LeaderList leaders = BuildLeaderList(game, roundJustPlayed);
  DrawTitle(game, TITLE);
  DrawEdgedRow(game, HEADER_ROW, HEADING_PEN, " #     PLAYER      SCORE ROUND HOLE ");
  for (int place = 1; place <= LEADER_BOARD_ROWS; ++place) {
    std::string text = RightAligned(IntToText(place), 3) + " ";
    // Places without a player still get their row and number, so the board always covers the same
    // rows.
    if (place <= std::ssize(leaders)) text += EntryText(game.Tourney, leaders[place - 1]);
    DrawEdgedRow(game, HEADER_ROW + place, PlacePen(place), text);
  }
}

}  // namespace

void ShowLeaderBoard(Game& game) {
  DrawLeaderBoard(game, std::nullopt);
}

void ShowLeaderBoardAfterRound(Game& game, int round) {
  DrawLeaderBoard(game, round);
  AwaitPageKey(game, PRESS_TO_CONTINUE);
}

}  // namespace talvern::grevin
