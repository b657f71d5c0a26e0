/*
 * Shows the score card of the own player, of a chosen one or of everyone, over one fixed form.
 * DrawCardForm prints the labels and the pars of the holes once; FillCard then overprints the
 * heading, strokes and sums, so it can run again for another card while the form still stands. The
 * own card comes from memory, while FetchCard reads the others from the shared players file and
 * skips those with none to show. Hole and round indexes start from 0 inside, although the page
 * counts both from 1.
 */
#include <optional>

#include "game/pages/number_prompts.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/session/file_waits.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr std::string_view HEADLINE = "        Display score card(s).       ";

constexpr OutlineTitle TITLE = {
    R"(   ┌─┐┌─┐┌─┐┌─┐┌─┐   ┌─┐┌─┐┌─┐┌─\    )"_cp,
    R"(   └─┐│  │ │├\┤├─    │  ├─┤├\┤│ │    )"_cp,
    R"(   └─┘└─┘└─┘└ └└─┘   └─┘┘ └└ └└─┘    )"_cp,
};

constexpr Pen Shade(int colour) {
  return {{colour, BLACK}, {GREY, BLACK}};
}

constexpr Pen NAME_PEN{{WHITE, BROWN}, {WHITE, BLACK}};
constexpr Pen NINE_PEN{{WHITE, MAGENTA}, {BLACK, GREY}};
constexpr Pen HOLE_PEN{{WHITE, GREEN}, {GREY, BLACK}};
constexpr Pen PAR_PEN{{BLACK, CYAN}, {GREY, BLACK}};
constexpr Colors UNDER_PAR{BLINK + WHITE, BLACK};

constexpr std::string_view PAR_LABEL = "PAR  :                              ";
constexpr std::string_view SCORE_LABEL = "SCORE:                              ";
constexpr std::string_view BAND = "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"_cp;

constexpr int NAME_ROW = 5;
// Each entry takes one screen row from NAME_ROW down, so the order here fixes the rows used
// elsewhere. The front nine's par line is the seventh entry and lands on 5 + 6 = 11, its ParRow;
// an entry put in above it means moving both ParRows and ROUND_PAR_ROW as well.
constexpr std::pair<Pen, std::string_view> FORM[] = {
    {NAME_PEN, "NAME   :                            "},
    {NAME_PEN, "ROUND  :                            "},
    {NAME_PEN, "TOURNEY:                            "},
    {Shade(BROWN), BAND},
    {NINE_PEN, "         F R O N T   N I N E        "},
    {HOLE_PEN, "HOLE : 1  2  3  4  5  6  7  8  9    "},
    {PAR_PEN, PAR_LABEL},
    {YELLOW_PEN, SCORE_LABEL},
    {Shade(MAGENTA), BAND},
    {NINE_PEN, "          B A C K   N I N E         "},
    {HOLE_PEN, "HOLE :10 11 12 13 14 15 16 17 18    "},
    {PAR_PEN, PAR_LABEL},
    {YELLOW_PEN, SCORE_LABEL},
    {Shade(BLUE), BAND},
    {PAR_PEN, PAR_LABEL},
    {YELLOW_PEN, SCORE_LABEL},
    {Shade(DARK_GREY), BAND},
    {Shade(DARK_GREY), BAND},
};

// The strokes stand on the row below the pars.
struct Nine {
  int FirstHole;
  int ParRow;
};
constexpr Nine FRONT_NINE{0, 11};
constexpr Nine BACK_NINE{9, 16};
constexpr int HOLES_PER_NINE = 9;
constexpr int ROUND_PAR_ROW = 19;

constexpr int FIRST_HOLE_COL = 10;
constexpr int HOLE_WIDTH = 2;
constexpr int SUM_COL = 36;
constexpr int SUM_WIDTH = 3;

// Two cells for the figure and one between: place 0 starts in column 10 and place 8 in column 34,
// which leaves column 36 free for the sum.
constexpr int HoleCol(int place) {
  return FIRST_HOLE_COL + (HOLE_WIDTH + 1) * place;
}

// Blank for 0, and crosses for a number that does not fit.
std::string Figure(int number, int width) {
  const std::string text = number == 0 ? "" : IntToText(number);
  return Length(text) > width ? Repeated('X', width) : Padded(text, width);
}

int ParOf(const Game& game, Nine nine) {
  int sum = 0;
  for (int place = 0; place < HOLES_PER_NINE; ++place)
    sum += game.Holes[nine.FirstHole + place].Par;
  return sum;
}

void DrawCardForm(Game& game) {
  DrawTitle(game, TITLE);
  int row = NAME_ROW;
  for (const auto& [pen, text] : FORM) {
    PrintAt(game, row, PANE_LEFT, UNSEEN_PEN, " ");
    PrintAt(game, row++, PANE_LEFT + 1, pen, text);
  }
  ClearPrompt(game);
  SetColor(game, PAR_PEN);
  for (const Nine nine : {FRONT_NINE, BACK_NINE}) {
    for (int place = 0; place < HOLES_PER_NINE; ++place) {
      const int par = game.Holes[nine.FirstHole + place].Par;
      PrintAt(game, nine.ParRow, HoleCol(place), Figure(par, HOLE_WIDTH));
    }
    PrintAt(game, nine.ParRow, SUM_COL, Figure(ParOf(game, nine), SUM_WIDTH));
  }
}

// By the difference alone: a hole in one on a par 4 looks like a par.
Pen StrokesPen(int strokes, int par) {
  // On a par 4, 2 strokes blink yellow, 3 blink red, 4 are cyan and 5 grey, by the pen's first
  // colours.
  if (strokes == par - 2) return {{BLINK + YELLOW, BLACK}, UNDER_PAR};
  if (strokes == par - 1) return {{BLINK + RED, BLACK}, UNDER_PAR};
  return {{strokes > par ? GREY : CYAN, BLACK}, {WHITE, BLACK}};
}

// There is no sum until every hole that counts towards it has been played.
void PrintSum(Game& game, int row, int col, std::optional<int> strokes, int par) {
  const Pen pen = strokes && *strokes < par ? Always(UNDER_PAR) : BRIGHT_PEN;
  // A missing sum prints as three blanks, which also wipes the sum of the card shown before.
  PrintAt(game, row, col, pen, Figure(strokes.value_or(0), SUM_WIDTH));
}

std::optional<int> FillNine(Game& game, Nine nine, const ScoreCard::value_type& round) {
  const int row = nine.ParRow + 1;
  std::optional<int> sum = 0;
  for (int place = 0; place < HOLES_PER_NINE; ++place) {
    const int hole = nine.FirstHole + place;
    const int strokes = round[hole];
    PrintAt(game, row, HoleCol(place), StrokesPen(strokes, game.Holes[hole].Par),
            Figure(strokes, HOLE_WIDTH));
    // A 0 is a hole not yet played. It empties the sum for good, as later strokes are added only
    // while there is one, but the loop runs on so that every cell of the last card is overwritten.
    if (strokes == 0) sum.reset();
    if (sum) *sum += strokes;
  }
  PrintSum(game, row, SUM_COL, sum, ParOf(game, nine));
  return sum;
}

void FillHeading(Game& game, const PlayerRec& player, int round) {
  using Fields = std::array<std::string, 3>;
  const std::string name = player.PlayerName.Trimmed();
  const Fields fields = game.PracticeRound
                            ? Fields{name, "Practice", ""}
                            : Fields{name + " (" + ScoreText(player.ToPar) + ")",
                                     IntToText(round + 1), game.Tourney.TourneyName.Trimmed()};
  SetColor(game, NAME_PEN);
  int row = NAME_ROW;
  for (const std::string& field : fields) PrintPadded(game, 27, row++, 12, field);
}

// Rounds count from 0 here.
void FillCard(Game& game, const SlotRec& slot, int round) {
  // The index must stay inside Card. A Round of 0 would arrive here as -1 and gets the first
  // round's card, and one past the last round gets the last.
  round = std::clamp(round, 0, MAX_ROUNDS - 1);
  FillHeading(game, slot.Player, round);
  const std::optional<int> front = FillNine(game, FRONT_NINE, slot.Card[round]);
  const std::optional<int> back = FillNine(game, BACK_NINE, slot.Card[round]);
  const int par = ParOf(game, FRONT_NINE) + ParOf(game, BACK_NINE);
  PrintAt(game, ROUND_PAR_ROW, FIRST_HOLE_COL, PAR_PEN, Figure(par, SUM_WIDTH));
  PrintSum(game, ROUND_PAR_ROW + 1, FIRST_HOLE_COL,
           front && back ? std::optional(*front + *back) : std::nullopt, par);
}

SlotRec OwnSlot(const Game& game) {
  return {CurrentPlayer(game), game.HoleScores};
}

// Those who have finished are passed over, on purpose.
bool IsOnTheCourse(const Game& game, const PlayerRec& player) {
  return !IsFreeSlot(player) && player.TourneyNumber == game.CurrentTourneyNumber &&
         !IsPastLastRound(game.Tourney, player.Round);
}

// The slot as it is now, if it has a card to show. One that had none is not waited for.
std::optional<SlotRec> FetchCard(Game& game, int slot) {
  if (!IsOnTheCourse(game, game.Slots[slot])) return std::nullopt;
  if (slot == game.CurrentSlot) return OwnSlot(game);
  const SlotRec stored = *WaitForFile(game, WAITING_FOR_PLAYERS, [&] {
    return ReadSlot(SharedFile(PLAYERS_FILE, OpenMode::Read), slot);
  });
  // The copy in memory is brought up to date even when there turns out to be no card. The test is
  // then repeated on the fresh record, because the player may have finished since that copy was
  // made.
  game.Slots[slot] = stored.Player;
  if (!IsOnTheCourse(game, stored.Player)) return std::nullopt;
  return stored;
}

// A player without a card gives way to the next who has one.
void ShowChosenCard(Game& game) {
  ShowGameMessage(game, " Display another player's score card.");
  const Chosen player = AskPlayerNumber(game);
  const Chosen round = AskRoundNumber(game);
  // Both questions come first, as either may cover the page, and one redraw then serves for both.
  if (player.PageCovered || round.PageCovered) DrawCardForm(game);
  // The search does not wrap round: with no card from the chosen slot to the last, the form stays
  // unfilled.
  for (int slot = player.Index; slot < MAX_PLAYERS; ++slot) {
    if (const auto card = FetchCard(game, slot)) return FillCard(game, *card, round.Index);
  }
}

void ShowEveryCard(Game& game) {
  ShowGameMessage(game, "  Display each player's score card.  ");
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    // The card is fetched again before each round, so it shows the latest strokes. A player in
    // round 3 gets indexes 0, 1 and 2 before ++round reaches 3, and a player with a card gets the
    // first even if Round is 0.
    for (int round = 0; const auto card = FetchCard(game, slot);) {
      FillCard(game, *card, round);
      if (!AskToGoOn(game, "  VIEW NEXT SCORE CARD (Y or N) ? Y  ")) return;
      if (++round >= card->Player.Round) break;
    }
  }
}

}  // namespace

void ShowScoreCards(Game& game) {
  ShowGameMessage(game, HEADLINE);
  RefreshPlayers(game);
  DrawCardForm(game);
  if (!game.PracticeRound) {
    const Whose whose = AskWhose(game, " (Y)our, (O)ther, or (S)can cards: Y ");
    if (whose == Whose::Other) return ShowChosenCard(game);
    if (whose == Whose::Everyone) return ShowEveryCard(game);
    ShowGameMessage(game, "  Display your current score card.   ");
  }
  FillCard(game, OwnSlot(game), CurrentPlayer(game).Round - 1);
}

// Here round counts from 1, unlike in FillCard, and the caller chooses it, so it need not be the
// player's present one.
void ShowOwnScoreCard(Game& game, int round, Afterwards afterwards) {
  ShowGameMessage(game, HEADLINE);
  DrawCardForm(game);
  FillCard(game, OwnSlot(game), round - 1);
  if (afterwards == Afterwards::WaitForKey) AwaitPageKey(game, PRESS_TO_CONTINUE);
}

}  // namespace talvern::grevin
