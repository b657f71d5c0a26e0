// The watchdog, the waits for files, and the exit to which both lead.
#include "game/session/guard.h"
#include "game/session/keyboard.h"
#include "game/session/session.h"
#include "game/session/slots.h"
#include "game/session/tourney.h"
#include "tests/game/fixture.h"

namespace talvern::testing {
namespace {

using namespace grevin;

class Session : public GameTest {
 protected:
  Session() { LogIn(); }

  // A session that does this and then takes keys for ever.
  Station Start(void (*first)(Game&) = [](Game&) {}) {
    // The loop has no end of its own: the watchdog or a lost line has to leave it from within
    // AwaitKey, and RunSession turns that into the status.
    return Station([this, first] {
      status_ = RunSession(game_, [&] {
        first(game_);
        for (;;) AwaitKey(game_);
      });
    });
  }

  // Neither of the statuses with which a session ends, so a session that never finished shows.
  int status_ = -1;
};

TEST_F(Session, DropsAnIdlePlayerEvenOverMidnightAndSavesOnlyOnce) {
  // Starts the clock a minute before midnight, so the two idle minutes run across the change of
  // date.
  TestDevices().CalendarStart += (12h - 1min) / 1s;
  Player().ToPar = 3;
  Station station = Start();
  // Quiet for 119 seconds and gone within the next two: the limit is 120.
  EXPECT_FALSE(station.Shows("LACK OF ACTIVITY", 119s));
  ASSERT_TRUE(station.Shows("EXITING DUE TO LACK OF ACTIVITY.", 2s));
  PlayerRec stored = StoredPlayer(0);
  EXPECT_FALSE(IsOnLine(stored));
  EXPECT_EQ(stored.ToPar, 3);

  stored.OnLine = Presence::OnLine;  // at another station, while the farewell stands
  StorePlayer(0, stored);
  ASSERT_TRUE(station.Ends(6s));
  // The slot was saved before the farewell; another save after it would undo what the other
  // station stored.
  EXPECT_EQ(StoredPlayer(0), stored);
  EXPECT_EQ(status_, 0);
}

TEST_F(Session, KeepsItsTimeLimitOverMidnightAndReReadsButNeverStoresIt) {
  TestDevices().CalendarStart += (12h - 1min) / 1s;
  Player().TimeLimit = 3;
  // RefreshPlayers reads the stored record again, whose limit is 0, and must not replace the 3
  // minutes in memory with it.
  Station station = Start(RefreshPlayers);
  station.RunFor(90s);
  // The key after 90 seconds keeps the idle limit away, so that the time limit is what ends the
  // visit: 90 and 89 seconds are just under 180, two more are over.
  station.Type("x");
  EXPECT_FALSE(station.Shows("YOUR TIME IS UP!", 89s));
  EXPECT_TRUE(station.Shows("YOUR TIME IS UP!", 2s));
  EXPECT_TRUE(station.Ends());
  EXPECT_EQ(StoredPlayer(0).TimeLimit, 0);
}

TEST_F(Session, SavesAtOnceWhenTheLineIsLost) {
  ConnectLine();
  game_.HoleScores[0][0] = 4;
  Station station = Start();
  station.HangUp();
  // Far sooner than the idle limit, so it is the lost line that ends the session.
  ASSERT_TRUE(station.Ends(1s));
  EXPECT_TRUE(ScreenHas("Connection was lost."));
  EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
  EXPECT_EQ(StoredSlot(0).Card[0][0], 4);
}

TEST_F(Session, StoresOnlyTheVisitOfAPracticeRound) {
  PlayerRec expected = StoredPlayer(0);
  // Blanked to see that the visit fills it in.
  expected.FirstDate = "";
  StorePlayer(0, expected);
  game_.PracticeRound = true;
  // A place in the practice round, which must not show up in the stored player.
  Player().Hole = 7;
  Station station = Start(SaveProgress);
  station.HangUp();
  ASSERT_TRUE(station.Ends());

  expected.OnLine = Presence::OffLine;
  // Only the visit itself is added: one more session, the first of the day, and its dates.
  expected.Sessions = 2;
  expected.SessionsToday = 1;
  expected.FirstDate = expected.LastDate = "06/15/2026";
  EXPECT_EQ(StoredPlayer(0), expected);
}

TEST_F(Session, WaitsToSaveALockedSlot) {
  // Optional, so that the lock can be let go in the middle of the test.
  std::optional<OtherStation> other(std::in_place, PLAYERS_FILE, SlotRange(0));
  Player().Hole = 5;
  Station station = Start(SaveProgress);
  ASSERT_TRUE(station.Shows("WAITING FOR PLAYER FILE UNLOCK..."));
  other.reset();
  station.RunFor(2s);
  // The save is tried again once the lock is gone, without any key.
  EXPECT_EQ(StoredPlayer(0).Hole, 5);
  EXPECT_FALSE(ScreenHas("WAITING"));
}

TEST_F(Session, ReportsASaveThatStaysLockedOut) {
  // Held to the end of the test, so every try to save fails and the session has to give up with
  // status 1.
  const OtherStation other(PLAYERS_FILE, SlotRange(0));
  Station station = Start(SaveProgress);
  ASSERT_TRUE(station.Ends(130s));
  EXPECT_TRUE(ScreenHas("could not be saved"));
  EXPECT_EQ(status_, 1);
}

TEST_F(Session, EndsWhenADataFileIsGone) {
  // The files stay removed, so the later passes must name their own file although the earlier ones
  // are missing too.
  for (const auto& [file, message] : {std::pair("TESTLINK.SCR", "THE COURSE FILE IS GONE!"),
                                      std::pair(PLAYERS_FILE, "THE PLAYERS.GRV FILE IS GONE!"),
                                      std::pair(TOURNEY_FILE, "THE TOURNEY.GRV FILE IS GONE!")}) {
    std::filesystem::remove(file);
    Station station = Start(CheckDataFiles);
    EXPECT_TRUE(station.Shows(message));
    EXPECT_TRUE(station.Ends(15s));
    // The way out must not create the file anew.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(Session, GoesOnAfterACopyOfThePlayersFile) {
  // A lock at the file's tail stands for a copy that is being made; the check has to wait for it
  // and then go on.
  std::optional<OtherStation> other(std::in_place, PLAYERS_FILE, TailRecord);
  Station station = Start(CheckDataFiles);
  ASSERT_TRUE(station.Shows("ONE MOMENT PLEASE..."));
  other.reset();
  EXPECT_TRUE(station.RunUntil([&] { return station.IsWaitingForKey(); }, 2s));
}

TEST_F(Session, RebuildsAPlayersFileThatStaysShort) {
  std::filesystem::resize_file(PLAYERS_FILE, 1000);
  Station station = Start(CheckDataFiles);
  station.RunFor(30s);
  // Half a minute is not enough to give the file up, as it might still be growing.
  EXPECT_EQ(std::filesystem::file_size(PLAYERS_FILE), 1000U);
  station.RunFor(30s);
  EXPECT_EQ(ReadFile(PLAYERS_FILE), EmptyPlayersFile());
  // The file is now empty, but the player in memory keeps his name.
  EXPECT_EQ(Player().PlayerName.Trimmed(), "ALICE");
}

TEST_F(Session, DoesNotGoOnWithAnUnreadTournament) {
  tourney_.TourneyNumber = 2;
  // The file now differs from the game, so going on without reading it would leave the old number
  // in place.
  StoreTourney(tourney_);
  std::optional<OtherStation> other(std::in_place, TOURNEY_FILE, TOURNEY_RANGE);
  Station station = Start(ReloadTourney);
  // Long, but below the 120 seconds after which the watchdog would step in.
  station.RunFor(100s);
  EXPECT_TRUE(ScreenHas("WAITING FOR TOURNEY FILE UNLOCK..."));
  other.reset();
  station.RunFor(2s);
  EXPECT_EQ(game_.CurrentTourneyNumber, 2);
}

TEST_F(Session, LeavesAnIncompleteTournamentAloneUntilTheWatchdogBites) {
  std::filesystem::resize_file(TOURNEY_FILE, 100);
  Station station = Start(ReloadTourney);
  EXPECT_TRUE(station.Shows("LACK OF ACTIVITY", 125s));
  // The short file is left as it was found and not filled up or replaced.
  EXPECT_EQ(std::filesystem::file_size(TOURNEY_FILE), 100U);
}

}  // namespace
}  // namespace talvern::testing
