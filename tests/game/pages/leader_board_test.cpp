/*
 * Checks the order, wording and colours of the standings, and the special board shown after a
 * round. Rivals are put straight into the player file.
 */
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

using LeaderBoard = PageTest;

TEST_F(LeaderBoard, ShowsTheStandingsAsLastSaved) {
  TeeUp();
  // These three are stored after the login, so the board has to read the file and not the slots
  // already loaded.
  StorePlayer(1, Rival("BOB", 2, 7, 3));
  StorePlayer(2, Rival("CAROLINE MARTIN", 5, 1, -12));
  StorePlayer(3, Rival("DAVE", 1, 18, 350));
  Visit(ShowLeaderBoard);
  EXPECT_EQ(Pane(5, 10), R"(
▌ #     PLAYER      SCORE ROUND HOLE
▌  1 CAROLINE MARTIN -12    Finished
▌  2 ALICE           Even   1    1
▌  3 BOB             +3     2    7
▌  4 DAVE            +300   1    18
▌  5)");
  EXPECT_EQ(PaneRow(23), "▌ 18");
  EXPECT_EQ(ColorsAt(6, 7), (Colors{YELLOW, GREEN}));
  EXPECT_EQ(ColorsAt(9, 7), (Colors{WHITE, GREEN}));
  EXPECT_EQ(ColorsAt(10, 7), (Colors{BLACK, GREEN}));

  game_.MonoDisplay = true;
  Visit(ShowLeaderBoard);
  EXPECT_EQ(Pane(5, 6),
            "\n▌ #     PLAYER      SCORE ROUND HOLE\n   1 CAROLINE MARTIN -12    Finished");
  EXPECT_EQ(ColorsAt(6, 7), (Colors{BLINK + WHITE, BLACK}));
}

TEST_F(LeaderBoard, AfterARoundThePlayerIsRankedOnItsLastHoleButSavedOnTheNextTee) {
  // The rivals stand at par to 19 over. The first is level with ALICE but a round further, so she
  // comes second and rank 17 is at +15.
  for (int slot = 1; slot <= 20; ++slot) StorePlayer(slot, Rival("RIVAL", 2, 1, slot - 1));
  TeeUp();
  Player().Round = 2;
  Station station = Open(ShowLeaderBoardAfterRound, 1);
  EXPECT_EQ(PaneRow(7), "▌  2 ALICE           Even   1    18");
  EXPECT_EQ(Pane(22, 23), "\n▌ 17 RIVAL           +15    2    1\n       PRESS A KEY TO CONTINUE");
  // Round 1, hole 18 is for the board alone; the player in memory and the one on disk are both on
  // the next tee.
  for (const PlayerRec& player : {Player(), StoredPlayer(0)}) {
    EXPECT_EQ(std::pair(player.Round, player.Hole), std::pair(2, 1));
  }
  station.Press(' ');
  EXPECT_TRUE(station.HasEnded());
  EXPECT_EQ(PaneRow(23), "");
}

}  // namespace
}  // namespace talvern::testing
