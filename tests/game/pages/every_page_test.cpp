// What holds for all the pages, shown with the worst that the data files can hold.
#include <limits>

#include "game/session/layout.h"
#include "tests/game/pages/page_test.h"
#include "tests/support/emulator.h"

namespace talvern::testing {
namespace {

// A page with the keys that take it to its end, one key for each wait.
struct Tour {
  void (*Page)(Game&);
  std::string_view Keys;
};

// The lambda has no captures, so it converts to the plain function pointer and can supply the
// page's second argument.
constexpr Tour TOURS[] = {
    {[](Game& game) { ShowTourneyInfo(game, Afterwards::WaitForKey); }, " "},
    {ShowTourneyCompleted, " "},
    {ShowScoreCards, "syyn"},
    {ShowScoreCards, "o024"},
    {ShowLeaderBoard, ""},
    {ShowPlayerList, "yyy"},
    {ShowPlayerStats, "syyn"},
    {ShowHoleDescription, ""},
    {ShowInstructions, "yyyyyyyy "},
    {ShowProductInfo, "  "},
};

// Terminal controls (clear screen, line break, bell, backspace, delete) and then enough dashes to
// overrun a narrow field.
constexpr char HOSTILE[] = "\x1b[2J\r\n\a\bX\x7f-----------------------------";

// The parameter is whether the display is monochrome.
class EveryPage : public PageTest, public ::testing::WithParamInterface<bool> {
 protected:
  EveryPage() {
    tourney_.TourneyName = tourney_.InfoLine[0] = HOSTILE;
    tourney_.Sponsor = HOSTILE;
    tourney_.Rounds = LARGEST_WORD;
    for (const auto& [slot, number] : {std::pair(1, SMALLEST_WORD), std::pair(2, LARGEST_WORD)}) {
      // Slot 1 has the smallest number as its round too; slot 2 stays in round 4, with hole and
      // score at the largest.
      SlotRec rival{Rival("RIVAL", slot == 1 ? number : 4, number, number)};
      rival.Player.PlayerName = HOSTILE;
      rival.Player.LastDate = HOSTILE;
      rival.Player.TopFourCount = number;
      // With one tournament played, the percentage of top-four finishes is as extreme as the count
      // itself.
      rival.Player.TourneysPlayed = 1;
      rival.Player.PuttAverage = std::numeric_limits<float>::quiet_NaN();
      for (auto& round : rival.Card) round.fill(number);
      StoreSlot(slot, rival);
    }
    WriteFile(TOURNEY_STATS_FILE, Repeated('\xFE', STATS_FILE_BYTES));
    TeeUp();
    RefreshTourneyInfo(game_, Refresh::Forced);
    // TeeUp switches to colour, so the display under test is chosen after it and the layout is
    // built again.
    game_.MonoDisplay = GetParam();
    BuildScreenLayout(game_);
  }

  // Calls `check` at each of the page's waits, and at its end.
  void Walk(const Tour& tour, auto check) {
    // The trace shows the index in TOURS, so the argument has to be an element of that array and
    // not a copy.
    SCOPED_TRACE(&tour - TOURS);
    Station station = Open(tour.Page);
    for (char key : tour.Keys) {
      // Checking before each key and once after the end gives five checks for a tour of four keys.
      check();
      station.Press(key);
    }
    ASSERT_TRUE(station.HasEnded()) << ScreenText();
    check();
  }
};

bool IsForPages(int row, int col) {
  const bool inMessage =
      row == MESSAGE_ROW && col >= MESSAGE_COL && col < MESSAGE_COL + MESSAGE_WIDTH;
  return inMessage || IsInPane({row, col});
}

// Every cell first gets a marker. At each wait a cell of the pane or message area must have lost
// it, and a cell elsewhere must still have it.
TEST_P(EveryPage, CoversThePaneAndNothingElseAndLeavesTheGameAlone) {
  constexpr Cell UNTOUCHED{'~', 0x5A};
  const SlotRec live{Player(), game_.HoleScores};
  for (const Tour& tour : TOURS) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (int col = 1; col <= SCREEN_COLS; ++col) PutCell(row, col, UNTOUCHED);
    }
    // The message area counts as the pages' own, so its markers must go even if a page shows no
    // message.
    ClearGameMessage(game_);
    Walk(tour, [&] {
      ASSERT_EQ((SlotRec{Player(), game_.HoleScores}), live);
      for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int col = 1; col <= SCREEN_COLS; ++col) {
          ASSERT_EQ(GetCell(row, col) != UNTOUCHED, IsForPages(row, col)) << ScreenText();
          if (!game_.MonoDisplay || !IsForPages(row, col)) continue;
          const auto [foreground, background] = ColorsAt(row, col);
          // ColorsAt adds BLINK to the foreground of a blinking cell; the remainder leaves the
          // plain colour to compare.
          ASSERT_THAT(foreground % BLINK, ::testing::AnyOf(BLACK, GREY, WHITE))
              << row << ',' << col;
          ASSERT_THAT(background, ::testing::AnyOf(BLACK, GREY)) << row << ',' << col;
        }
      }
    });
  }
}

TEST_P(EveryPage, LooksTheSameToACaller) {
  ConnectLine();
  // The caller sees output only from the connection on, so one full redraw brings the emulator
  // level with the screen.
  RedrawScreen(game_);
  Emulator caller(Emulator::Kind::Caller);
  for (const Tour& tour : TOURS) {
    Walk(tour, [&] {
      // Taking the bytes and emptying the buffer feeds each piece to the emulator once, whatever
      // the number of waits.
      const std::string sent = std::exchange(TestDevices().SentToCaller, "");
      EXPECT_EQ(sent.find_first_of("\r\n\a\b\x7f"), std::string::npos);
      caller.Feed(sent);
      // Text is compared without the last row and the last column, and blinking within the columns
      // of the pane.
      for (int row = 1; row < SCREEN_ROWS; ++row) {
        ASSERT_EQ(caller.TextAt(row, 1, SCREEN_COLS - 1), TextAt(row, 1, SCREEN_COLS - 1));
        for (int col = PANE_LEFT; col <= PANE_RIGHT; ++col) {
          ASSERT_EQ(caller.LookAt(row, col).Blinks, ColorsAt(row, col).Foreground >= BLINK);
        }
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(InColourAndMonochrome, EveryPage, ::testing::Bool());

}  // namespace
}  // namespace talvern::testing
