/*
 * Tests the list of all slots and the page of one player's statistics. Both number the slots from
 * 1 on screen, while the tests store players by index from 0, so index 98 appears as 99. Keys are
 * typed as a player would, and the pane is read in between or after the page has ended.
 */
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

using PlayerList = PageTest;
using PlayerStats = PageTest;

TEST_F(PlayerList, PagesThroughEverySlot) {
  TeeUp();
  StorePlayer(1, Rival("DONE", 5));
  // Belongs to tournament 7 and not to the one being played, which gives the grey entry below.
  StorePlayer(2, RegularPlayer("ABSENT", "ABSENT", TourneyRec{.TourneyNumber = 7}));
  StorePlayer(98, Rival("CAROLINE MARTIN"));
  Station station = Open(ShowPlayerList);
  EXPECT_EQ(Pane(5, 7), R"(
#     PLAYER       #      PLAYER
1 ■ALICE          │2  DONE
3  ABSENT         │4)");
  EXPECT_EQ(ColorsAt(6, 5), (Colors{WHITE, MAGENTA}));
  EXPECT_EQ(ColorsAt(6, 24), (Colors{WHITE, RED}));
  EXPECT_EQ(ColorsAt(7, 5), (Colors{BLACK, GREY}));
  EXPECT_EQ(GetCursor().Col, 35);
  // A page holds 28 slots, so three turns lead from 1 to the page that starts at 85, with 97 in
  // row 12. Enter counts as yes.
  station.Type("y\rY");
  EXPECT_TRUE(station.HasEnded());
  EXPECT_EQ(Pane(12, 14), R"(
97                │98
99 CAROLINE MARTIN│
                  │)");
  EXPECT_EQ(PaneRow(23), "");

  Visit(ShowPlayerList, "yn");
  EXPECT_EQ(PaneRow(6), "29                │30");
}

TEST_F(PlayerList, PractisingPlayerIsColouredByTheTournament) {
  tourney_.Rounds = 1;
  TeeUp();
  game_.PracticeRound = true;
  // In a tournament of one round, a saved round of 2 means finished and gives red, though the
  // practice round is 1. With the two swapped the player is still playing and gets magenta.
  for (const auto [tourneyRound, practiceRound, background] :
       {std::array{2, 1, RED}, std::array{1, 2, MAGENTA}}) {
    game_.SavedRound = tourneyRound;
    Player().Round = practiceRound;
    Visit(ShowPlayerList, "n");
    EXPECT_EQ(ColorsAt(6, 5).Background, background);
  }
}

TEST_F(PlayerStats, ShowsEveryFigureOfTheOwnRecord) {
  TeeUp();
  PlayerRec& player = Player();
  // Every counter gets a number of its own, 10 to 20, so two lines that were swapped would show.
  int count = 10;
  for (int* counter :
       {&player.Sessions, &player.TourneysWon, &player.PuttsMadeOver30, &player.PuttsMissedUnder10,
        &player.PenaltyStrokes, &player.HoleInOnes, &player.Eagles, &player.Birdies, &player.Pars,
        &player.Bogies, &player.Others}) {
    *counter = count++;
  }
  player.TourneysPlayed = 3;
  // One top-four finish in three tournaments makes the 33.33333 % below.
  player.TopFourCount = 1;
  player.AvgFinish = -3;
  player.FirstDate = "01/02/2026";
  player.LastDate = "03/04/2026";
  player.PuttAverage = 1.875f;
  Visit(ShowPlayerStats, "?");
  EXPECT_EQ(Pane(5, 23), R"(
      PLAYER STATISTICS FOR ALICE
 NUMBER OF SESSIONS      : 10
 TOURNAMENTS PLAYED IN   : 3
 TOURNAMENTS WON         : 11
 FINISHED 1ST-4TH PLACE  : 33.33333 %
 AVERAGE FINISHING SCORE : -3
 FIRST DATE PLAYED       : 01/02/2026
 LAST DATE PLAYED        : 03/04/2026
 AVERAGE NUMBER OF PUTTS : 1.875
 PUTTS MADE OVER 30 FEET : 12
 PUTTS MISSED UNDER 10 FT: 13
 PENALTY STROKES         : 14
 HOLE-IN-ONES            : 15
 EAGLES                  : 16
 BIRDIES                 : 17
 PARS                    : 18
 BOGIES                  : 19
 OTHERS                  : 20
)");
}

TEST_F(PlayerStats, ScanSkipsFreeSlotsAndAsksNothingAfterTheLast) {
  StorePlayer(5, Rival("Gregory"));
  StorePlayer(98, Rival("CAROLINE MARTIN"));
  TeeUp();
  Station station = Open(ShowPlayerStats);
  // The scan starts with ALICE in slot 0, and the y moves on to the next occupied slot.
  station.Type("sy");
  EXPECT_EQ(PaneRow(5), "    PLAYER STATISTICS FOR GREGORY");
  EXPECT_EQ(PaneRow(9), " FINISHED 1ST-4TH PLACE  : 0 %");
  station.Press(KEY_ENTER);
  // CAROLINE is in the last slot, so her page ends without a question.
  EXPECT_EQ(PaneRow(5), "PLAYER STATISTICS FOR CAROLINE MARTIN");
  EXPECT_TRUE(station.HasEnded());
}

TEST_F(PlayerStats, ChosenPlayersPageComesBackWholeAfterTheList) {
  StorePlayer(5, Rival("BOB"));
  TeeUp();
  // Number 06 is index 5, and two digits need no Enter.
  Visit(ShowPlayerStats, "o06");
  const std::string page = Pane();
  EXPECT_THAT(page, HasSubstr("FOR BOB"));
  // The 0 opens the list and n leaves it. Number 02 is then free, so the choice moves on to BOB,
  // and nothing of the list may remain around his page.
  Visit(ShowPlayerStats, "o0\rn02");  // slot 2 is free
  EXPECT_EQ(Pane(), page);
}

}  // namespace
}  // namespace talvern::testing
