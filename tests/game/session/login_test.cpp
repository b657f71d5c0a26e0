#include "common/courses_file.h"
#include "tests/game/session/visit.h"

namespace talvern::testing {
namespace {

class Login : public Visit {
 protected:
  // Somebody who signs up at another station.
  PlayerRec StoreNewcomer(int slot, std::string_view name, std::string_view password) {
    PlayerRec player = RegularPlayer(name, password, tourney_);
    player.OnLine = Presence::OnLine;
    StorePlayer(slot, player);
    return player;
  }

  void ExpectRefusal(std::string_view keys, std::string_view reason) {
    const std::string before = ReadFile(PLAYERS_FILE);
    Station station = Start();
    station.Type(keys);
    EXPECT_TRUE(station.Shows(reason));
    EXPECT_TRUE(station.Ends());
    EXPECT_TRUE(ReadFile(PLAYERS_FILE) == before) << reason;
  }
};

TEST_F(Login, TakesAKnownPlayerToTheTeeAndCountsTheSession) {
  Station station = Start();
  station.Type("secret\r");
  ASSERT_TRUE(station.Shows("WELCOME, ALICE!"));
  EXPECT_TRUE(IsOnLine(StoredPlayer(0)));
  station.Type("1");
  ASSERT_TRUE(station.Shows(MENU_PROMPT));
  station.Type("\033q");
  ASSERT_TRUE(station.Ends());

  const PlayerRec alice = StoredPlayer(0);
  EXPECT_EQ(status_, 0);
  EXPECT_FALSE(IsOnLine(alice));
  EXPECT_EQ(alice.Sessions, 2);
  EXPECT_EQ(alice.SessionsToday, 1);
  EXPECT_EQ(alice.FirstDate.View(), "01/02/2026");
  EXPECT_EQ(alice.LastDate.View(), "06/15/2026");
}

TEST_F(Login, SignsUpAPlayerWhoGetsEverythingWrongFirst) {
  StoreConfig({.TimeLimit = 25, .SessionsPerDay = 2});
  StoreSlot(1, {.Card = {{{5, 4, 3}}}});  // left by a deleted player
  Station station = Start();
  station.Type("new\r");
  for (const auto& [keys, answer] : {std::pair("new\rnew\r", "You can not use NEW"),
                                     std::pair("key\rkex\r", "Password confirmation failed."),
                                     std::pair("secret\rsecret\r", "difficult to guess"),
                                     std::pair("key\rKEY\r\r", "Please enter the name"),
                                     std::pair("alice\r", "That name is already in use!"),
                                     std::pair("bob\r", "WELCOME, BOB!")}) {
    station.Type(keys);
    ASSERT_TRUE(station.Shows(answer));
  }
  const SlotRec bob = StoredSlot(1);
  EXPECT_EQ(bob.Player.Password.Trimmed(), "KEY");
  EXPECT_EQ(bob.Player.TimeLimit, 25);
  EXPECT_EQ(bob.Player.SessionsPerDay, 2);
  EXPECT_EQ(bob.Card, ScoreCard{});
  EXPECT_FALSE(Contains(ReadFile(PLAYERS_FILE), "KEY"));
  station.Type("1");
  EXPECT_TRUE(station.Shows("TALVERN TOURNAMENT GOLF 1.01"));
  EXPECT_TRUE(station.Shows("Display product information."));
}

TEST_F(Login, ChecksSlotNameAndPasswordAgainAtTheClaim) {
  Station station = Start();
  station.Type("new\rkey\rkey\rbob");
  const PlayerRec first = StoreNewcomer(1, "CAROL", "KEY");
  station.Type("\r");
  ASSERT_TRUE(station.Shows("difficult to guess"));
  station.Type("other\rother\rbob");
  const PlayerRec second = StoreNewcomer(2, "BOB", "THIRD");
  station.Type("\r");
  ASSERT_TRUE(station.Shows("That name is already in use!"));
  station.Type("rob\r");
  ASSERT_TRUE(station.Shows(OPTIONS_MENU));
  EXPECT_EQ(StoredPlayer(1), first);
  EXPECT_EQ(StoredPlayer(2), second);
  EXPECT_EQ(StoredPlayer(3).PlayerName.Trimmed(), "ROB");
}

TEST_F(Login, GivesNoSlotPastOneThatStaysLocked) {
  const OtherStation editor(PLAYERS_FILE, SlotRange(0));  // Alice's, with her password
  ExpectRefusal("new\rsecret\rsecret\r", NOT_VALID);
}

TEST_F(Login, ChecksALockedSlotAsItIsStoredOnceItIsFree) {
  std::optional<OtherStation> editor(std::in_place, PLAYERS_FILE, SlotRange(0));
  Station station = Start();
  station.Type("new\rsecret\rsecret\r");
  ASSERT_TRUE(station.Shows("ONE MOMENT PLEASE..."));
  station.RunFor(20s);
  editor.reset();
  ASSERT_TRUE(station.Shows("difficult to guess"));
  EXPECT_FALSE(ScreenHas("ONE MOMENT PLEASE..."));

  station.Type("key\rkey\r");
  editor.emplace(PLAYERS_FILE, SlotRange(0));
  ChangeAlice([](PlayerRec& alice) { alice.PlayerName = "ALICIA"; });  // the operator's edit
  station.Type("alice\r");
  ASSERT_TRUE(station.Shows("ONE MOMENT PLEASE..."));
  station.RunFor(20s);
  editor.reset();
  ASSERT_TRUE(station.Shows("WELCOME, ALICE!"));
  EXPECT_EQ(StoredPlayer(1).Password.Trimmed(), "KEY");
}

TEST_F(Login, SavesNothingForAVisitorWhoIdlesInTheForm) {
  Station station = Start();
  station.Type("new\rkey\rkey\r");
  StoreNewcomer(1, "CAROL", "OTHER");
  const std::string before = ReadFile(PLAYERS_FILE);
  ASSERT_TRUE(station.Ends(130s));
  EXPECT_TRUE(ReadFile(PLAYERS_FILE) == before);
}

TEST_F(Login, RefusesAndLeavesThePlayersAsTheyAre) {
  ExpectRefusal("wrong\r", "INVALID PASSWORD!");
  {
    const OtherStation editor(PLAYERS_FILE, SlotRange(0));
    ExpectRefusal("secret\r", NOT_VALID);
  }
  ChangeAlice([](PlayerRec& alice) {
    alice.SessionsPerDay = alice.SessionsToday = 2;
    alice.LastDate = "06/15/2026";
  });
  ExpectRefusal("secret\r", "again until tomorrow.");
  StoreConfig({.AllowNewPlayers = 'N'});
  ExpectRefusal("new\r", "are not allowed to play.");
  StoreConfig({});
  for (int slot = 1; slot < MAX_PLAYERS; ++slot) StoreNewcomer(slot, "X", "P" + IntToText(slot));
  ExpectRefusal("new\r", "there is no player slot free.");
  ExpectRefusal("p7\r", "Player is currently on-line.");
}

TEST_F(Login, LosesToTheStationThatHoldsTheSlotFirst) {
  Station station = Start();
  // The card alone, so that the search finds the player off-line and only the claim must wait.
  std::optional<OtherStation> other(std::in_place, PLAYERS_FILE, ByteRange{PLAYER_REC_BYTES, 1});
  station.Type("secret\r");
  ASSERT_TRUE(station.Shows("WAITING FOR PLAYER FILE UNLOCK..."));
  other.reset();
  const PlayerRec winner = StoreNewcomer(0, "ALICE", "SECRET");
  EXPECT_TRUE(station.Shows("Player is currently on-line."));
  ASSERT_TRUE(station.Ends());
  EXPECT_EQ(StoredPlayer(0), winner);
}

TEST_F(Login, WaitsForAPlayersFileThatIsBeingBuilt) {
  const std::string whole = ReadFile(PLAYERS_FILE);
  WriteFile(PLAYERS_FILE, whole.substr(0, 500));
  Station station = Start();
  station.RunFor(10s);
  WriteFile(PLAYERS_FILE, whole);
  station.Type("secret\r");
  EXPECT_TRUE(station.Shows("WELCOME, ALICE!"));
}

TEST_F(Login, RefusesAStationThatMayNotWrite) {
  StoreConfig({});
  MakeFolderReadOnly();
  const Unprivileged user;
  Station station = Start();
  EXPECT_TRUE(station.Shows("YOU DO NOT HAVE THE NECESSARY ACCESS RIGHTS"));
  EXPECT_TRUE(station.Ends());
  EXPECT_EQ(status_, 1);
}

TEST_F(Login, ChangesDisplayAndIdentityFromTheMenu) {
  ChangeAlice([](PlayerRec& alice) { alice.ToPar = -2; });
  Station station = Start();
  station.Type("secret\r4");
  ASSERT_TRUE(station.Shows("4) Switch to color displays"));
  station.Type("3key\rkey\ralicia\r5");
  ASSERT_TRUE(station.Ends());
  const PlayerRec alice = StoredPlayer(0);
  EXPECT_FALSE(alice.Colour);
  EXPECT_EQ(alice.PlayerName.Trimmed(), "ALICIA");
  EXPECT_EQ(alice.Password.Trimmed(), "KEY");
  EXPECT_EQ(alice.ToPar, -2);
  EXPECT_EQ(alice.Sessions, 1);
}

TEST_F(Login, CountsASlotPastTheLastRoundAsFinished) {
  ChangeAlice([](PlayerRec& alice) { alice.Round = 900; });
  Station station = Start();
  station.Type("secret\r");
  EXPECT_TRUE(station.Shows("1) Play a practice round"));
}

TEST_F(Login, PlaysOnFromADamagedPlace) {
  ChangeAlice([](PlayerRec& alice) {
    alice.Round = -3;
    alice.Hole = 500;
    alice.Stroke = 2;
    alice.BallMapCol = alice.BallMapRow = 1e9f;
  });
  Station station = Start();
  station.Type("secret\r1");
  ASSERT_TRUE(station.Shows(MENU_PROMPT));
  EXPECT_EQ(Player().Round, 1);
  EXPECT_EQ(Player().Hole, HOLES_PER_ROUND);
}

TEST_F(Login, PicksAPracticeCourseAndHoleWithoutLosingThePlaceInTheTournament) {
  ChangeAlice([](PlayerRec& alice) { alice.Hole = 4; });
  WriteCourse("DUNES");
  const std::string list =
      Encode(CourseRec{"MISSING", "Lost Valley"}) + Encode(CourseRec{"DUNES", "The Dunes"});
  WriteFile(COURSES_FILE, Padded(list, COURSES_FILE_BYTES));
  Station station = Start();
  station.Type("secret\r2");
  ASSERT_TRUE(station.Shows(" 2   The Dunes"));
  station.Type("z\r");  // there is no hole to zoom in on yet
  ASSERT_TRUE(station.Shows("▌34 "));
  station.Type("1\r");
  ASSERT_TRUE(station.Shows("THAT COURSE IS NOT AVAILABLE."));
  station.Type("2\r");
  ASSERT_TRUE(station.Shows("START ON WHICH HOLE"));
  station.Type("1912");
  ASSERT_TRUE(station.Shows(MENU_PROMPT));
  EXPECT_EQ(game_.CurrentCourseFile, "DUNES");
  EXPECT_EQ(Player().Hole, 12);

  station.HangUp();
  ASSERT_TRUE(station.Ends());
  EXPECT_EQ(StoredPlayer(0).Hole, 4);
  EXPECT_EQ(StoredPlayer(0).Sessions, 2);
}

TEST_F(Login, EndsAPracticeRoundThatHasNoCourses) {
  Station station = Start();
  station.Type("secret\r2");
  EXPECT_TRUE(station.Shows("THERE ARE NO COURSES AVAILABLE!"));
  ASSERT_TRUE(station.Ends());
  EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
}

}  // namespace
}  // namespace talvern::testing
