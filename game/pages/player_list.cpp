/*
 * Lists the player slots, two to a row, with colours for who is playing, finished or not taking
 * part. The slots are refreshed first, then the title and the key to the colours are drawn once,
 * and only the rows between them change from page to page.
 */
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr int HEADER_ROW = 5;
constexpr int PLAYER_LIST_ROWS = 14;
constexpr int SLOTS_PER_PAGE = 2 * PLAYER_LIST_ROWS;
// Two entries and the divider fill the pane: 18 + 1 + 18 = 37.
constexpr int ENTRY_WIDTH = 18;

constexpr OutlineTitle TITLE = {
    R"(      ┌─┐ ┐  ┌─┐ ┐ ┌ ┌─┐ ┌─┐ ┌─┐     )"_cp,
    R"(      ├─┘ │  ├─┤ └┬┘ ├─  ├\┤ └─┐     )"_cp,
    R"(      └   └─ ┘ └  ┘  └─┘ └ └ └─┘     )"_cp,
};

constexpr Pen PLAYING_PEN{{WHITE, MAGENTA}, {WHITE, BLACK}};
constexpr Pen FINISHED_PEN{{WHITE, RED}, {BLINK + WHITE, BLACK}};
constexpr Pen NOT_PLAYING_PEN{{BLACK, GREY}, {GREY, BLACK}};

Pen StatePen(const Game& game, int slot) {
  const PlayerRec& player = game.Slots[slot];
  // A player whose record belongs to another tournament counts as not playing, whatever round it
  // holds.
  if (IsFreeSlot(player) || player.TourneyNumber != game.CurrentTourneyNumber) {
    return NOT_PLAYING_PEN;
  }
  // During practice, the current player's Round is not the tournament's, so the state comes from
  // the round that was set aside.
  const bool practising = game.PracticeRound && slot == game.CurrentSlot;
  const int round = practising ? game.SavedRound : player.Round;
  return IsPastLastRound(game.Tourney, round) ? FINISHED_PEN : PLAYING_PEN;
}

void DrawEntry(Game& game, int row, int col, int slot) {
  // Past the last slot, blanks are still printed, or entries of the page before would show
  // through.
  if (slot >= MAX_PLAYERS) return PrintAt(game, row, col, NOT_PLAYING_PEN, Blanks(ENTRY_WIDTH));
  const PlayerRec& player = game.Slots[slot];
  std::string text = Padded(IntToText(slot + 1), 2) + (IsOnLine(player) ? U'■'_cp : ' ');
  PrintAt(game, row, col, StatePen(game, slot), text.append(player.PlayerName.View()));
}

void DrawEntries(Game& game, int firstSlot) {
  for (int line = 0; line < PLAYER_LIST_ROWS; ++line) {
    const int row = HEADER_ROW + 1 + line;
    // Numbers run across, then down: players 1 and 2 on the first row, 3 and 4 on the second.
    DrawEntry(game, row, PANE_LEFT, firstSlot + 2 * line);
    PrintAt(game, row, PANE_LEFT + ENTRY_WIDTH, NOT_PLAYING_PEN, "│"_cp);
    DrawEntry(game, row, PANE_LEFT + ENTRY_WIDTH + 1, firstSlot + 2 * line + 1);
  }
}

}  // namespace

void ShowPlayerList(Game& game) {
  ShowGameMessage(game, "           Display players.          ");
  RefreshPlayers(game);
  DrawTitle(game, TITLE);
  DrawRow(game, HEADER_ROW, HEADING_PEN, "#     PLAYER       #      PLAYER     ");
  DrawRow(game, 20, PLAYING_PEN, "Playing in this tournament   ■On-Line"_cp);
  DrawRow(game, 21, FINISHED_PEN, "Finished this tournament             ");
  DrawRow(game, 22, NOT_PLAYING_PEN, "Not playing in this tournament       ");
  // At 28 slots a page, the second page starts with player 29.
  for (int first = 0; first < MAX_PLAYERS; first += SLOTS_PER_PAGE) {
    if (first > 0 && !AskToGoOn(game, "    VIEW MORE PLAYERS (Y or N) ? Y   ")) return;
    DrawEntries(game, first);
  }
}

}  // namespace talvern::grevin
