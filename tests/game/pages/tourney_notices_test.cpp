/*
 * Tests the notices about the tournament: the welcome, the change notice, the winners of the last
 * one and the completion. The game compares the stored tournament with the number and the stamp
 * kept in the player's record. A new stamp alone means an edit, a new number means another
 * tournament. Tests therefore log in first, then change the file, and let RefreshTourneyInfo find
 * the difference.
 */
#include "common/winners_file.h"
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

class TourneyNotices : public PageTest {
 protected:
  // Keeps the number and changes the stamp, which makes it the same tournament with changes. Only
  // the file is written; game_ has the old one until it refreshes.
  void EditTourney() {
    tourney_.TourneyName = "Winter Cup";
    tourney_.StartStamp = "06-16-202609:00:00";
    StoreTourney(tourney_);
  }
  void StartNextTourney() {
    ++tourney_.TourneyNumber;
    EditTourney();
  }
};

TEST_F(TourneyNotices, KnownTournamentIsAnnouncedOnlyOnRequest) {
  // The list of prizes stops at the first empty one, so the fourth must not appear.
  tourney_.Prize = {"A silver cup", "A sleeve of balls", "", "Not shown"};
  tourney_.EndDate = "on Sunday";
  tourney_.InfoLine[2] = "   No caddies.";
  TeeUp();
  const std::string before = ScreenText();
  // Number and stamp still match the player's, so even a forced refresh draws nothing.
  EXPECT_TRUE(Open(RefreshTourneyInfo, Refresh::Forced).HasEnded());
  EXPECT_EQ(ScreenText(), before);

  EXPECT_TRUE(Open(ShowTourneyInfo, Afterwards::Return).HasEnded());
  EXPECT_EQ(Pane(2, 18), R"(
▌Welcome to the Electronic Open at
▌the Test Links!
▌
▌This tournament is being sponsored
▌by Quillmere.
▌
▌1st prize: A silver cup
▌2nd prize: A sleeve of balls
▌
▌This tournament ends on Sunday.
▌
▌You must finish 4 rounds to
▌complete this tournament.
▌
▌Have Fun!
▌
▌No caddies.)");
  EXPECT_EQ(ColorsAt(23, 38), (Colors{WHITE, BROWN}));
}

TEST_F(TourneyNotices, ChangeNoticeFollowsTheEditAndIgnoresKeysTypedAhead) {
  TeeUp();
  Player().Stroke = 2;
  EditTourney();
  // Holding the tournament's lock keeps the page waiting, which gives the test time to type ahead.
  std::optional<OtherStation> editor(std::in_place, TOURNEY_FILE, TOURNEY_RANGE);
  Station station = Open(RefreshTourneyInfo, Refresh::IfChanged);
  EXPECT_EQ(Message(), "WAITING FOR TOURNEY FILE UNLOCK...");
  // This key comes before the notice is drawn and must not dismiss it, or the player would miss
  // the changes.
  station.PressAhead(' ');
  editor.reset();
  ASSERT_TRUE(station.Shows("PRESS A KEY TO SEE THE CHANGES!"));
  EXPECT_EQ(PaneRow(11), "  THERE HAVE BEEN SOME CHANGES MADE");
  EXPECT_EQ(ColorsAt(11, 4), (Colors{WHITE, RED}));
  station.Press(' ');
  EXPECT_THAT(Pane(), HasSubstr("Welcome to the Winter Cup"));
  EXPECT_EQ(PaneRow(23), "   PRESS A KEY TO CONTINUE PLAYING!");
  EXPECT_NE(Player().TourneyStamp, tourney_.StartStamp) << "not seen to the end yet";
  station.Press(' ');
  EXPECT_TRUE(station.HasEnded());
  EXPECT_EQ(Player().TourneyStamp, tourney_.StartStamp);
}

TEST_F(TourneyNotices, NewTournamentShowsTheWinnersOfThePlayersLastOne) {
  TeeUp();
  StartNextTourney();
  // Names a prize for the first place alone, so the other places get no PRIZE line.
  const WinnersRec winners{1, {"BOB (-4)", "ALICE (+2)", "(nobody!)", "(nobody!)"}, {"A cup"}};
  // The record of tournament 7 comes first, so the page has to search by number and cannot just
  // take the first one.
  WriteFile(WINNERS_FILE, Encode(WinnersRec{7, {"WRONG"}}) + Encode(winners));
  Station station = Open(RefreshTourneyInfo, Refresh::Forced);
  EXPECT_EQ(PaneRow(16), "    WINNERS HAVE BEEN DETERMINED!");
  station.Press(' ');
  EXPECT_EQ(Pane(7, 18), R"(
 1ST PLACE: BOB (-4)
 PRIZE    : A cup

 2ND PLACE: ALICE (+2)

 3RD PLACE: (nobody!)

 4TH PLACE: (nobody!)



   CONGRATULATIONS TO THE WINNERS!)");
  station.Press(' ');
  EXPECT_EQ(PaneRow(23), " PRESS A KEY TO GO TO THE FIRST TEE!");
  station.Press(' ');
  EXPECT_TRUE(station.HasEnded());
  EXPECT_EQ(Player().TourneyNumber, 2);
}

TEST_F(TourneyNotices, NewcomerGoesStraightToTheAnnouncement) {
  TeeUp();
  // With 0 there is no earlier tournament whose winners could be shown, so a single key leads to
  // the tee.
  Player().TourneyNumber = 0;
  Station station = Open(RefreshTourneyInfo, Refresh::Forced);
  EXPECT_EQ(PaneRow(23), " PRESS A KEY TO GO TO THE FIRST TEE!");
  station.Press(' ');
  EXPECT_EQ(Player().TourneyNumber, 1);
}

TEST_F(TourneyNotices, PracticeKeepsItsCourseAndDoesNotJoinTheNewTournament) {
  TeeUp();
  game_.PracticeRound = true;
  // No script of this name has been written. The practice round must stay on its own course and
  // not try to load this one.
  tourney_.CourseFile = "NOWHERE";
  StartNextTourney();
  Station station = Open(RefreshTourneyInfo, Refresh::IfChanged);
  station.Press(' ');
  // There is no winners file in this test, so the places read "(unknown)".
  EXPECT_EQ(PaneRow(7), " 1ST PLACE: (unknown)");
  station.Press(' ');
  EXPECT_TRUE(station.HasEnded());
  EXPECT_EQ(Player().TourneyNumber, 1);
  EXPECT_EQ(game_.CurrentCourseFile, "TESTLINK");
  // The announcement is brought up to date even though the player has not joined.
  EXPECT_EQ(game_.TourneyInfoLines[0], "Welcome to the Winter Cup!");
}

TEST_F(TourneyNotices, CompletionSpeaksOfAPrizeOnlyIfThereIsOne) {
  TeeUp();
  Visit(ShowTourneyCompleted, " ");
  EXPECT_EQ(PaneRow(5), "        TOURNAMENT COMPLETED!");
  EXPECT_THAT(Pane(), Not(HasSubstr("PRIZE")));
  // Set in the loaded tournament and not in the file, as the page speaks of the one in memory.
  game_.Tourney.Prize[0] = "A cup";
  Visit(ShowTourneyCompleted, " ");
  EXPECT_EQ(PaneRow(13), "    YOU ARE NOW ELIGABLE TO WIN A");
}

}  // namespace
}  // namespace talvern::testing
