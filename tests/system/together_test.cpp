// Both real programs on one folder.
#include "tests/game/fixture.h"
#include "tests/system/user.h"

namespace talvern::testing {
namespace {

class Together : public GameTest {
 protected:
  Together() { WriteFile("GREVIN.EXE", ""); }
};

TEST_F(Together, APlayerAddedByTheOperatorPractisesOnACourseAddedByTheOperator) {
  WriteCourse("PINES", {.Par = 5});
  User op("grevman");
  // The last exchange sends nothing: it only waits for the menu to return before the test goes on.
  op.Answer({{"PLAYER MAINTENANCE", "p"},
             {"B) ADD A NEW PLAYER", "b"},
             {"PLAYER'S NAME OR HANDLE", "bob\rswordfish\r\r\r"},
             {"B) ADD A NEW PLAYER", "x"},
             {"start a new player file.", "c"},
             {"B) ADD AN AVAILABLE", "b"},
             {"COURSE FILENAME:", "pines\r"},
             {"B) ADD AN AVAILABLE", ""}});
  // Alice has slot 0, so the new player is in slot 1. Changing one field of the stored record
  // keeps the password typed above, which the login needs.
  PlayerRec bob = StoredPlayer(1);
  bob.FirstDate = "01/02/2026";  // spares him the first session's pages
  StorePlayer(1, bob);

  User player("grevin");
  // Par 5 on the screen shows that the game plays the course written above.
  player.Answer({{"Enter your password", "swordfish\r"},
                 {"WELCOME, BOB!", "2"},
                 {"PLAY WHICH COURSE", "1\r"},
                 {"START ON WHICH HOLE", "7\r"},
                 {"PAR   : 5", "q"}});
  EXPECT_EQ(player.Program.Wait(), 0);
}

TEST_F(Together, ASignUpWaitsForTheOperatorsEditToSeeThePasswordInIt) {
  User op("grevman");
  // The empty answer leaves the edit form open, so the sign-up has to wait until the Esc further
  // down closes it.
  op.Answer({{"PLAYER MAINTENANCE", "p"},
             {"C) EDIT A PLAYER", "c"},
             {"Highlight the player to edit", "\r"},
             {"PLAYER'S NAME OR HANDLE", ""}});
  User player("grevin");
  player.Answer({{"Enter your password", "new\r"}});
  // This is Alice's password, so the sign-up is refused once the edit ends. The empty field sent
  // after that leads back to the password question.
  player.Fill(10, "secret");
  player.Fill(12, "secret");
  player.Answer({{"ONE MOMENT PLEASE...", ""}});
  op.Answer({{"PLAYER'S NAME OR HANDLE", "\x1b"}});
  player.Answer({{"difficult to guess", ""}});
  player.Fill(10, "");
  player.Answer({{"Enter your password", "secret\r"}, {"WELCOME, ALICE!", "5"}});
  EXPECT_EQ(player.Program.Wait(), 0);
  // Slot 1 is still blank because the refused sign-up stored nobody.
  EXPECT_TRUE(StoredPlayer(1).Password.IsBlank());
}

TEST_F(Together, AFinisherWinsWhenTheNextTournamentStarts) {
  PlayerRec alice = StoredPlayer(0);
  // Round 5 lies past the last of the four rounds. The result must be stored before the operator
  // starts the new tournament, because it belongs to the old one.
  alice.Round = 5;
  alice.ToPar = -3;
  alice.Finished = true;
  StorePlayer(0, alice);
  User op("grevman");
  op.Answer(NEW_TOURNEY);
  User player("grevin");
  player.Answer({{"Enter your password", "secret\r"},
                 {"1) Play in the current tournament", "1"},
                 {"PRESS A KEY TO SEE WHO WON!", " "},
                 {"1ST PLACE: ALICE (-3)", " "},
                 {"PRESS A KEY TO GO TO THE FIRST TEE!", " "},
                 {"ROUND   : 1 of 4", "q"}});
  EXPECT_EQ(player.Program.Wait(), 0);
  EXPECT_EQ(StoredPlayer(0).TourneysWon, 1);
}

TEST_F(Together, AnEditReachesAPlayerAfterTheCurrentHole) {
  PutAliceBesideTheCup();
  User player("grevin");
  // The player is already at the putt when the edit is made, so the news comes only before hole 2.
  // The aim of 133 less the pull of 43 is 90, straight right to the cup.
  player.Answer({{"Enter your password", "secret\r"}, {"Options Menu", "1"}, {"2 ft", "\r"}});
  User op("grevman");
  op.Answer({{"TOURNAMENT MAINTENANCE", "t"},
             {"B) EDIT TOURNAMENT", "b"},
             {"TOURNAMENT NAME", "Midsummer Cup  " + WHOLE_TOURNEY_FORM},
             {"Is everything OK", "\r"},
             {"HOLE #18 SPONSOR", "\x1b"},
             {"The changes to the tournament have been made.", " "}});
  // Stopped at once, the first meter pulls the putt by 43 degrees and the second makes it a tap.
  player.Answer({{"Enter direction", "133\r"},
                 {"ENTER=Set Alignment", " "},
                 {"set power", " "},
                 {"PRESS A KEY TO SEE THE CHANGES!", " "},
                 {"Welcome to the Midsummer Cup", " "},
                 {"HOLE  : 2", "q"}});
  EXPECT_EQ(player.Program.Wait(), 0);
}

}  // namespace
}  // namespace talvern::testing
