/*
 * Tests the score card page: the player's own card, a scan through those still playing, and the
 * card of a chosen player and round. The own card comes from game_.HoleScores in memory, rivals'
 * cards from the player file, so tests set the one after the login and store the others. Most
 * tests tell the cards apart by the score on the first hole. The last ones cover locked slots and
 * a hang-up while a rival's card is on the screen.
 */
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

// Every hole of the test course is a par 3.
class ScoreCards : public PageTest {
 protected:
  // The first hole of round r took 10 times the mark plus r, which tells the cards apart.
  void StoreRival(int slot, std::string_view name, int round, int mark) {
    SlotRec rival{Rival(name, round)};
    // All rounds are filled, even those not begun, so showing one too many would be noticed. Mark
    // 2 gives 21 for round 1 and 23 for round 3.
    for (int r = 0; r < MAX_ROUNDS; ++r) rival.Card[r][0] = 10 * mark + r + 1;
    StoreSlot(slot, rival);
  }

  // Joins the name line, the digit of the round and the score on hole 1, as in "BOB (Even) 2 22".
  // A hole not yet played leaves two blanks at the end.
  static std::string CardShown() {
    return TrimRight(TextAt(5, 12, 27)) + " " + TextAt(6, 12, 1) + " " + TextAt(12, 10, 2);
  }
};

TEST_F(ScoreCards, OwnCardAfterTheFrontNine) {
  TeeUp();
  Player().ToPar = -1;
  // The nine scores add up to 26 against a par of 27, which agrees with the ToPar of -1.
  game_.HoleScores[0] = {1, 2, 3, 4, 3, 3, 3, 4, 3};
  Station station = Open(ShowOwnScoreCard, 1, Afterwards::WaitForKey);
  EXPECT_EQ(Pane(), R"(
   ┌─┐┌─┐┌─┐┌─┐┌─┐   ┌─┐┌─┐┌─┐┌─\
   └─┐│  │ │├\┤├─    │  ├─┤├\┤│ │
   └─┘└─┘└─┘└ └└─┘   └─┘┘ └└ └└─┘
 NAME   : ALICE (-1)
 ROUND  : 1
 TOURNEY: Electronic Open
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
          F R O N T   N I N E
 HOLE : 1  2  3  4  5  6  7  8  9
 PAR  : 3  3  3  3  3  3  3  3  3 27
 SCORE: 1  2  3  4  3  3  3  4  3 26
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
           B A C K   N I N E
 HOLE :10 11 12 13 14 15 16 17 18
 PAR  : 3  3  3  3  3  3  3  3  3 27
 SCORE:
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
 PAR  : 54
 SCORE:
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
 ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
       PRESS A KEY TO CONTINUE)");
  // The scores 1, 2, 3 and 4 on par 3 holes show the four looks in turn: two under, one under, par
  // and one over. The total blinks because it is under par.
  EXPECT_EQ(ColorsAt(12, 10).Foreground, BLINK + YELLOW);
  EXPECT_EQ(ColorsAt(12, 13).Foreground, BLINK + RED);
  EXPECT_EQ(ColorsAt(12, 16).Foreground, CYAN);
  EXPECT_EQ(ColorsAt(12, 19).Foreground, GREY);
  EXPECT_EQ(ColorsAt(12, 36).Foreground, BLINK + WHITE);
}

TEST_F(ScoreCards, LastRoundIsShownAfterTheTournamentIsFinished) {
  StoreRival(1, "BOB", 4, 2);
  TeeUp();
  game_.MonoDisplay = true;
  // Round 5 of a tournament of four means finished, while the card asked for is still round 4, at
  // index 3.
  Player().Round = 5;
  game_.HoleScores[3].fill(3);
  game_.HoleScores[3][0] = 2;
  // The 4 on the last hole makes up for the 2 on the first: 2 + 16 x 3 + 4 = 54, exactly par.
  game_.HoleScores[3][17] = 4;
  EXPECT_TRUE(Open(ShowOwnScoreCard, 4, Afterwards::Return).HasEnded());
  EXPECT_EQ(CardShown(), "ALICE (Even) 4 2 ");
  EXPECT_EQ(PaneRow(20), " SCORE: 54");
  EXPECT_EQ(ColorsAt(20, 10).Foreground, WHITE) << "level par does not blink";
  EXPECT_EQ(ColorsAt(12, 10).Foreground, BLINK + WHITE);
  EXPECT_EQ(ColorsAt(17, 34).Foreground, WHITE);
}

TEST_F(ScoreCards, ScanShowsEveryRoundBegunByThoseStillPlaying) {
  StoreRival(1, "DONE", 5, 9);
  StorePlayer(2, RegularPlayer("ABSENT", "ABSENT", TourneyRec{.TourneyNumber = 7}));
  TeeUp();
  // Set in memory and not saved, so the scan must take the player's own card from the game and not
  // from the file.
  game_.HoleScores[0][0] = 11;
  StoreRival(4, "BOB", 2, 2);  // these two have come since the login
  StoreRival(98, "CAROL", 1, 3);
  Station station = Open(ShowScoreCards);
  station.Press('s');
  // DONE has finished and ABSENT belongs to another tournament, so neither appears. BOB is in
  // round 2 and has two cards.
  for (const char* card :
       {"ALICE (Even) 1 11", "BOB (Even) 1 21", "BOB (Even) 2 22", "CAROL (Even) 1 31"}) {
    EXPECT_EQ(CardShown(), card);
    EXPECT_EQ(GetCursor().Col, 36);
    // The q is not an answer and must leave the card as it is; Enter then moves on.
    station.Type("q\r");
  }
  EXPECT_TRUE(station.HasEnded());
}

TEST_F(ScoreCards, LongSumsLeaveNothingOnTheNextCard) {
  SlotRec hacker{Rival("HACKER")};
  hacker.Card[0].fill(12);
  // A score of 100 does not fit its two columns and shows as XX, but still counts: 100 + 8 x 12 =
  // 196. That sum fills the blank before it, which BOB's shorter card has to clear.
  hacker.Card[0][0] = 100;
  StoreSlot(0, hacker);
  StoreRival(1, "BOB", 1, 2);
  TeeUp();
  Station station = Open(ShowScoreCards);
  station.Press('S');
  EXPECT_EQ(PaneRow(12), " SCORE: XX 12 12 12 12 12 12 12 12196");
  station.Type("YN");
  EXPECT_EQ(PaneRow(12), " SCORE: 21");
  EXPECT_EQ(PaneRow(20), " SCORE:");
  EXPECT_TRUE(station.HasEnded());
}

TEST_F(ScoreCards, ChosenPlayerWithoutACardGivesWayToTheNext) {
  StoreRival(1, "DONE", 5, 9);
  StoreRival(4, "BOB", 3, 2);
  TeeUp();
  // Number 2 is DONE, who has no card to show, so BOB in the next occupied slot is taken, with his
  // round 3.
  Visit(ShowScoreCards, "o2\r3");
  EXPECT_EQ(CardShown(), "BOB (Even) 3 23");
  // Nobody is in slot 5 or after it, so the card stays without a name.
  Visit(ShowScoreCards, "o061");
  EXPECT_EQ(PaneRow(5), " NAME   :");
}

TEST_F(ScoreCards, CardComesBackWholeAfterTheListOrTheZoom) {
  StoreRival(1, "BOB", 1, 2);
  TeeUp();
  Visit(ShowScoreCards, "o021");
  const std::string card = Pane();
  // The list and the zoom are opened from the question for the number, the zoom also from the
  // question for the round and after the list. The first literal is split because a hex escape
  // takes in all the hex digits that follow it.
  for (const char* keys : {"o\rn\x1b"
                           "021",
                           "oz  021", "o02z  1", "o\rnz  \rn021"}) {
    Visit(ShowScoreCards, keys);
    EXPECT_EQ(Pane(), card) << keys;
    EXPECT_THAT(Message(), Not(HasSubstr("aim"))) << keys;
  }
  Station station = Open(ShowScoreCards);
  station.Type("oz  ");
  EXPECT_EQ(PaneRow(23), "  PLAYER # (1-99, OR 0 TO LIST):0");
}

TEST_F(ScoreCards, SilenceMeansTheOwnCard) {
  TeeUp();
  Station station = Open(ShowScoreCards);
  EXPECT_EQ(GetCursor().Col, 37);
  // No key is pressed; the question has to give up by itself within this time.
  EXPECT_TRUE(station.Ends(31s));
  EXPECT_EQ(CardShown(), "ALICE (Even) 1   ");
}

TEST_F(ScoreCards, PracticeShowsTheCardInMemoryWithoutAsking) {
  TeeUp();
  game_.PracticeRound = true;
  game_.HoleScores[0][0] = 4;
  // With no keys given, Visit passes only if the page asks nothing.
  Visit(ShowScoreCards);
  EXPECT_EQ(Pane(5, 7), "\n NAME   : ALICE\n ROUND  : Practice\n TOURNEY:");
  EXPECT_EQ(PaneRow(12), " SCORE: 4");
}

TEST_F(ScoreCards, LockedSlotIsWaitedForAndThenReadAsItIs) {
  StoreRival(2, "BOB", 1, 2);
  StoreRival(3, "CAROL", 1, 3);
  TeeUp();
  // This lock on a free slot is held to the end of the test, so a page that waited for it would
  // not finish.
  const OtherStation addingAPlayer(PLAYERS_FILE, SlotRange(1));
  std::optional<OtherStation> deletingBob(std::in_place, PLAYERS_FILE, SlotRange(2));
  Station station = Open(ShowScoreCards);
  station.Type("o021");
  ASSERT_TRUE(station.Shows("WAITING FOR PLAYER FILE UNLOCK"));
  // BOB is gone before his lock is released. The page must read the slot after the wait, find it
  // empty and go on to CAROL.
  StoreSlot(2, {});
  deletingBob.reset();
  ASSERT_TRUE(station.Ends());
  EXPECT_EQ(CardShown(), "CAROL (Even) 1 31");
  EXPECT_EQ(Message(), "");
}

TEST_F(ScoreCards, HangUpOverARivalsCardSavesThePlayersOwn) {
  StoreRival(1, "BOB", 1, 2);
  TeeUp();
  game_.HoleScores[0][0] = 4;
  Player().TimeLimit = 20;  // the board's, for this session
  // RunSession is needed around the page, since the saving after a hang-up is what is being
  // tested.
  Station station([&] { RunSession(game_, [&] { ShowScoreCards(game_); }); });
  station.Type("sy");
  EXPECT_EQ(CardShown(), "BOB (Even) 1 21");
  EXPECT_EQ(Player().TimeLimit, 20);
  station.HangUp();
  ASSERT_TRUE(station.Ends());
  // A 4 on the first hole and zeros elsewhere: ALICE's card and not the 21 that was on the screen.
  EXPECT_EQ(StoredSlot(0).Card, (ScoreCard{{{4}}}));
}

}  // namespace
}  // namespace talvern::testing
