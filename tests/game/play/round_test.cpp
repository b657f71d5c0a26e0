/*
 * Plays holes and whole tournaments through RunGame at a simulated station, then compares the
 * stored slot, card and statistics with what the golfer did. The golfer presses the keys, and a
 * test stops him at a chosen wait to hang up, hold a lock or ask for a replay. Start renews the
 * station, the devices and the game but leaves the files alone, so a second Start goes on from
 * whatever the first session stored. One test at the end does the same with the real program in a
 * pseudo terminal.
 */
#include <csignal>

#include "common/courses_file.h"
#include "game/play/play_loop.h"
#include "tests/game/fixture.h"
#include "tests/game/play/golfer.h"
#include "tests/support/process.h"

namespace talvern::testing {
namespace {

using namespace grevin;

int HolesCounted(const auto& record) {
  return record.Eagles + record.Birdies + record.Pars + record.Bogies + record.Others;
}

class Playing : public GameTest {
 protected:
  // The status is what RunGame has to return; it is compared only when the program ends, which may
  // be long after Start has returned.
  void Start(std::uint64_t seed = 1, std::string_view options = "1", int status = EXIT_SUCCESS) {
    // The old station goes first, because its program still works on the game and the devices that
    // the next lines replace.
    station_.reset();
    ResetDevices();
    game_ = {};
    // Set after the game is wiped, which would put the seed back to its default.
    game_.Dice.State = seed;
    station_.emplace([this, status] { EXPECT_EQ(RunGame(game_), status); });
    station_->Type("SECRET\r");
    station_->Type(options);
  }

  bool PlayUntil(const std::function<bool()>& done) { return golfer_.PlayUntil(*station_, done); }

  // Also holds at once, without a stroke, if the station already stands at the menu of that hole.
  bool PlayToTee(int hole) {
    return PlayUntil([&] { return IsAtOptionMenu(*station_) && Player().Hole == hole; });
  }

  // The script is copied next to the other data files, and the stored tournament is made to name
  // it; both must happen before Start, when the program reads them.
  void UseHollymer() {
    WriteFile("HOLLYMER.SCR", ReadFile(SourcePath("courses/HOLLYMER.SCR")));
    tourney_.CourseFile = "HOLLYMER";
    StoreTourney(tourney_);
  }

  // Of the first hole. The average also counts a hole in one, which no counter does.
  static void ExpectCountedOnce() {
    // The average alone would not betray a hole counted twice with the same score, so the counters
    // must add up to 1 as well.
    const int strokes = StoredSlot(0).Card[0][0];
    for (const char* file : {"TESTLINK.STA", TOURNEY_STATS_FILE}) {
      EXPECT_EQ(StoredStats(file, 1).AvgStrokes, Real(strokes));
      EXPECT_EQ(HolesCounted(StoredStats(file, 1)), strokes > 1 ? 1 : 0);
    }
    EXPECT_EQ(StoredPlayer(0).Hole, 2);
    // The first hole is a par 3: a stored score of 5 has to leave the player at 2.
    EXPECT_EQ(StoredPlayer(0).ToPar, strokes - 3);
  }

  Golfer golfer_;
  // Declared last and so destroyed first, while the golfer and the inherited game that its program
  // uses still exist.
  std::optional<Station> station_;
};

// The statistics are worked out again from the stored card and must equal the stored records field
// by field.
TEST_F(Playing, ATournamentOnHollymerAddsUp) {
  UseHollymer();
  for (int seed : {1, 2, 3}) {
    StorePlayer(0, RegularPlayer("ALICE", "SECRET", tourney_));
    // Otherwise the averages of the seed before would run on into this one.
    std::filesystem::remove(TOURNEY_STATS_FILE);
    // The seed serves twice: seed 3 also misses each meter by up to 3 steps.
    golfer_ = {.Unsteadiness = seed};
    Start(seed);
    ASSERT_TRUE(PlayUntil([] { return Contains(RowText(5), "TOURNAMENT COMPLETED!"); }))
        << ScreenText();
    station_->Press(' ');
    ASSERT_TRUE(station_->Ends());

    const auto [player, card] = StoredSlot(0);
    int total = 0;
    for (int hole = 1; hole <= HOLES_PER_ROUND; ++hole) {
      StatsRec expected;
      // The rounds are fed in the order of play, since a running average can round differently in
      // another order.
      for (const auto& round : card) {
        const int strokes = round[hole - 1];
        EXPECT_GT(strokes, 0);
        total += strokes;
        expected.AvgStrokes = RunningAverage(expected.AvgStrokes, strokes);
        const ScoreClass score = ClassifyScore(strokes, game_.Holes[hole - 1].Par);
        // CounterFor gives null for a score that has no counter; such a score enters the average
        // alone.
        if (int* counter = CounterFor(expected, score)) ++*counter;
      }
      EXPECT_EQ(StoredStats(TOURNEY_STATS_FILE, hole), expected) << hole;
    }
    std::cout << "seed " << seed << ": " << total << " strokes\n";
    // Four rounds of par 72 make 288, so a total of 300 strokes must be stored as 12 over.
    EXPECT_EQ(player.ToPar, total - 4 * 72);
    EXPECT_LT(total, 4 * 100);
    EXPECT_TRUE(player.Finished);
    // One past the last of the four rounds.
    EXPECT_EQ(player.Round, 5);
    EXPECT_FALSE(IsOnLine(player));
  }
}

// Each pass plays the same hole from the start and cuts it one wait later than the pass before,
// until a cut falls on the option menu of the second hole.
TEST_F(Playing, CuttingTheLineAtAnyWaitNeitherLosesNorDoublesAStrokeOrAHole) {
  for (int cut = 1, lastHole = 1; lastHole == 1 && !HasFailure(); ++cut) {
    SCOPED_TRACE(cut);
    StorePlayer(0, RegularPlayer("ALICE", "SECRET", tourney_));
    for (const char* file : {"TESTLINK.STA", TOURNEY_STATS_FILE}) std::filesystem::remove(file);
    golfer_ = {};
    Start();
    int waits = 0;
    ASSERT_TRUE(PlayUntil([&] { return ++waits == cut; }));
    // Read only at the option menu, so that the waits between holing out and the next tee are cut
    // as well.
    if (IsAtOptionMenu(*station_)) lastHole = Player().Hole;
    // A power key that the game has not read yet has set nothing.
    const int swings = golfer_.Swings - (TakeKey() && ScreenHas("set power") ? 1 : 0);
    station_.reset();

    const auto [player, card] = StoredSlot(0);
    EXPECT_FALSE(IsOnLine(player));
    if (player.Hole == 1) {
      // Stroke is the number of the stroke to be played and starts at 1: two swings and one
      // penalty stroke make it 4.
      EXPECT_EQ(player.Stroke, 1 + swings + player.PenaltyStrokes);
    } else {  // with or without a conceded putt
      // A conceded putt adds a stroke for which no power key was pressed, so three swings without
      // a penalty may stand on the card as 3 or 4.
      EXPECT_GE(card[0][0], swings + player.PenaltyStrokes);
      EXPECT_LE(card[0][0], swings + player.PenaltyStrokes + 1);
    }
    // The second visit finishes the hole from the stored slot. If the first had already holed out,
    // it only has to reach the tee, and must not count the hole again.
    golfer_.Unsteadiness = 1;
    Start();
    ASSERT_TRUE(PlayToTee(2)) << ScreenText();
    station_.reset();
    ExpectCountedOnce();
  }
}

TEST_F(Playing, ALockedStatisticsRecordIsWaitedForEvenIfTheLineDrops) {
  Start();
  ASSERT_TRUE(PlayToTee(1));
  {
    // Holds the first hole's record until the end of the block, so the golfer can hole out but the
    // hole cannot be counted yet.
    const OtherStation other(TOURNEY_STATS_FILE, StatsRange(1));
    ASSERT_TRUE(PlayUntil([] { return ScreenHas("WAITING FOR STATS FILE"); }));
    station_->HangUp();
    // Lets the program meet the lost line while the record is still locked.
    station_->RunFor(100ms);
  }
  ASSERT_TRUE(station_->Ends());
  ExpectCountedOnce();
}

TEST_F(Playing, AHoleIsCountedOnlyOnceItsSlotIsStored) {
  // Released while the exit still tries to store the slot, or only after it has given up.
  for (const Duration held : {Duration(100ms), Duration(5s)}) {
    SCOPED_TRACE(held / 1ms);
    PlayerRec player = RegularPlayer("ALICE", "SECRET", tourney_);
    // One stroke is played and the ball lies close to the cup, so the hole ends soon after Start.
    player.Stroke = 2;
    player.OnGreen = true;
    player.BallGreenRow = 11;  // a putt of 4 feet
    player.BallGreenCol = 22;
    StoreSlot(0, {player, {}});
    for (const char* file : {"TESTLINK.STA", TOURNEY_STATS_FILE}) std::filesystem::remove(file);
    const bool stored = held < 1s;  // the exit keeps trying for longer than that
    Start(1, "1", stored ? EXIT_SUCCESS : EXIT_FAILURE);
    ASSERT_TRUE(PlayUntil([&] { return IsAtOptionMenu(*station_); }));
    {
      const OtherStation other(PLAYERS_FILE, SlotRange(0));
      // In memory the player is already on hole 2 while the file still has him on hole 1; the line
      // is lost exactly between the two.
      ASSERT_TRUE(PlayUntil(
          [&] { return Player().Hole == 2 && ScreenHas("WAITING FOR PLAYER FILE UNLOCK..."); }));
      station_->HangUp();
      station_->RunFor(held);
    }
    ASSERT_TRUE(station_->Ends());
    SlotRec slot = StoredSlot(0);
    EXPECT_EQ(slot.Player.Hole, stored ? 2 : 1);
    if (!stored) {
      // Had the hole been counted here, playing it again from the stored slot would count it
      // twice.
      for (const char* file : {"TESTLINK.STA", TOURNEY_STATS_FILE}) {
        EXPECT_EQ(StoredStats(file, 1), StatsRec{}) << file;
      }
    }

    slot.Player.OnLine = Presence::OffLine;  // as the operator releases it
    StoreSlot(0, slot);
    Start();
    ASSERT_TRUE(PlayToTee(2)) << ScreenText();
    station_.reset();
    ExpectCountedOnce();
  }
}

TEST_F(Playing, AReplayChangesNothingEvenOnTheNextTee) {
  Start();
  ASSERT_TRUE(PlayToTee(1));
  // The last pass comes after the hole is finished, so it replays the final stroke while the
  // player already stands on the second tee.
  while (Player().Hole == 1 && !HasFailure()) {
    golfer_.PlayStroke(*station_);
    const Game before = game_;
    const std::string panel = TextAt(5, 40, 39);
    const Instant start = Now();
    station_->Press('i');
    ASSERT_TRUE(station_->RunUntil([&] { return IsAtOptionMenu(*station_); }));
    // Shows that a replay really ran; a key that was ignored would leave everything unchanged too.
    EXPECT_GT(Now() - start, 1s);
    EXPECT_EQ(Player(), CurrentPlayer(before));
    EXPECT_EQ(game_.WindSpeed, before.WindSpeed);
    EXPECT_EQ(TextAt(5, 40, 39), panel);
  }
}

TEST_F(Playing, EscStepsBackAndTheAimingAidsLeaveTheViewAsItWas) {
  Start();
  station_->Type("xpw\r");
  EXPECT_EQ(TextAt(17, 47, 2), "PW");
  const std::string before = ScreenText();
  station_->Press('h');
  EXPECT_TRUE(ScreenHas("315"));
  station_->Press(' ');
  EXPECT_EQ(ScreenText(), before);
  station_->Press('z');
  EXPECT_TRUE(ScreenHas("Zoom out"));
  station_->Type("  ");
  EXPECT_EQ(ScreenText(), before);

  station_->Press(KEY_ENTER);
  // This Esc is pressed ahead, right after the Enter that accepts the aim, and must lead back to
  // the direction instead of getting lost.
  station_->PressAhead(KEY_ESC);
  EXPECT_TRUE(station_->Shows("Enter direction"));
  station_->Press(KEY_ESC);
  EXPECT_TRUE(ScreenHas("Enter club"));
  station_->Press(KEY_ESC);
  station_->Press('q');
  ASSERT_TRUE(station_->Ends());
  // Leaving after all these entries has cost no stroke.
  EXPECT_EQ(StoredPlayer(0).Stroke, 1);
}

TEST_F(Playing, PracticeGoesOnAfterAFourthRoundAndStoresNoPlay) {
  WriteFile(COURSES_FILE, Padded("TESTLINKTest Links", COURSES_FILE_BYTES));
  // The keys lead to a practice round that begins on hole 18.
  Start(1, "21\r18");
  ASSERT_TRUE(PlayToTee(18));
  // Puts the player into the last round by hand, so that finishing this hole would end a
  // tournament; practice has to begin again at round 1 with an empty card.
  Player().Round = 4;
  ASSERT_TRUE(PlayToTee(1));
  EXPECT_EQ(Player().Round, 1);
  EXPECT_EQ(game_.HoleScores, ScoreCard{});
  station_.reset();
  EXPECT_EQ(StoredSlot(0).Card, ScoreCard{});
  // Practice does count in the course's own statistics, but not in those of the tournament.
  EXPECT_GT(StoredStats("TESTLINK.STA", 18).AvgStrokes, 0.0f);
  EXPECT_EQ(StoredStats(TOURNEY_STATS_FILE, 18), StatsRec{});
}

TEST_F(Playing, TheRealProgramPlaysAHole) {
  Pty pty;
  Process grevin({.Command = {ProgramPath("grevin")}, .Terminal = &pty, .Speed = 4});
  ASSERT_TRUE(pty.Shows("Enter your password"));
  pty.Type("SECRET\r");
  ASSERT_TRUE(pty.Shows("Options Menu"));
  pty.Type("1");
  // Sends the key two columns before the mark, since the bar moves on while the key travels: a
  // mark at step 10 stands in column 50, and the key goes out at column 48. The lower bound of 2
  // keeps the column at 40, the bar's first. After two seconds the key is sent anyway.
  const auto stopAt = [&](int row, int step) {
    pty.RunUntil([&] { return pty.Screen().TextAt(row, 38 + std::max(step, 2), 1) == "█"; }, 2s);
    pty.Send(" ");
  };
  // The limit ends the test if the ball never drops.
  for (int stroke = 0; stroke < 60; ++stroke) {
    ASSERT_TRUE(
        pty.RunUntil([&] { return pty.Has("Enter a selection") || pty.Has("Enter club"); }));
    if (StoredPlayer(0).Hole == 2) break;
    for (int entry = 0; entry < 3 && !pty.Has("ENTER=Set"); ++entry) {
      const std::string message = pty.Screen().TextAt(7, 41, 37);
      pty.Send("\r");
      // Without waiting for the new message, the next Enter could be sent for an entry that is
      // already done.
      ASSERT_TRUE(pty.RunUntil([&] { return pty.Screen().TextAt(7, 41, 37) != message; }));
    }
    // Counts from column 40; if no mark is found it ends at 38.
    int mark = 0;
    while (mark < 38 && pty.Screen().TextAt(23, 40 + mark, 1) != "▓") ++mark;
    stopAt(21, 20);
    stopAt(23, mark);
  }
  // The signal must end the program in good order, with status 0 and the hole stored.
  grevin.Signal(SIGTERM);
  EXPECT_EQ(grevin.Wait(), 0);
  ExpectCountedOnce();
}

}  // namespace
}  // namespace talvern::testing
