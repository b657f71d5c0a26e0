/*
 * Runs single shots, putts, a power meter, the loading of holes and the building of course
 * indexes, and checks where the ball rests, what was counted and what the screen or the files
 * show. Load prepares a generated course and a player on it; a test then places the ball by
 * assigning Player() and calls the function directly. What shows a screen and waits for keys or
 * ticks runs inside a Station. For a replay, KeepForReplay has to come before the live stroke, and
 * the player is put back from game_.Last before the stroke is repeated.
 */
#include <cmath>

#include "game/play/course/aiming_aids.h"
#include "game/play/course/course_files.h"
#include "game/play/course/loading.h"
#include "game/play/course/views.h"
#include "game/play/meters.h"
#include "game/play/putt.h"
#include "game/play/replay.h"
#include "game/play/shot.h"
#include "game/session/session.h"
#include "game/session/slots.h"
#include "game/session/watchdog.h"
#include "tests/game/fixture.h"

namespace talvern::testing {
namespace {

using namespace grevin;

class Stroke : public GameTest {
 protected:
  // The course has to be written before the hole is loaded from it. The wind is stilled last,
  // after the loading, so that only the swing and the dice decide where a ball goes.
  void Load(const HolePlan& plan) {
    WriteCourse("TESTLINK", plan);
    LogIn();
    LoadHole(game_);
    game_.WindSpeed = 0;
  }

  // From the tee, with the green position that an earlier hole might have left.
  void TeeOff(const Swing& swing) {
    // The whole record is assigned, which also puts the stroke back to 1 and the penalties and
    // putts to none.
    Player() = {.BallMapCol = 16.0f, .BallMapRow = 18.0f, .BallGreenCol = 22, .BallGreenRow = 10};
    // Must see the player before the shot moves him, or the backup would hold the end of the shot.
    KeepForReplay(game_, swing);
    PlayShot(game_, swing, Take::Live);
  }

  // Both rows are included, and the other rows keep the terrain of the default plan.
  static HolePlan Covered(char terrain, int firstRow, int lastRow) {
    HolePlan plan;
    for (int row = firstRow; row <= lastRow; ++row) plan.Map[row].assign(29, terrain);
    return plan;
  }
};

TEST_F(Stroke, PenaltiesAreCountedAndTheBallGoesBackToDryLand) {
  struct Case {
    char Terrain;
    int Penalty;
    int Row;
    const char* Message;
  };
  // The ball flies up from row 18 across a band in rows 8 to 15. A lost ball is dropped at row 16,
  // the first row before the band, while out of bounds sends it back to the tee.
  for (const Case& each : {Case{'^', 1, 16, "in the drink"},
                           {'X', 1, 16, "ball is gone"},
                           {'H', 1, 16, "ball is gone"},
                           {'O', 2, 18, "Out of bounds"}}) {
    Load(Covered(each.Terrain, 8, 15));
    // Aimed at 0, straight, with full power.
    TeeOff({SAND_WEDGE, "SW", 0, 20, 39});
    EXPECT_TRUE(ScreenHas(each.Message)) << ScreenText();
    // The tee shot makes the stroke 2 and the penalty comes on top: 3 for the water, 4 for out of
    // bounds.
    EXPECT_EQ(Player().Stroke, 2 + each.Penalty);
    EXPECT_EQ(Player().PenaltyStrokes, each.Penalty);
    EXPECT_EQ(MapSpot(Player()).Row, each.Row);
  }
}

TEST_F(Stroke, ABallInTheWaterBesideTheGreenIsNotOnIt) {
  HolePlan plan;
  // Water in part of three rows; the green position that the player carries is an old one and must
  // not decide where this ball lies.
  for (int row = 5; row <= 7; ++row) plan.Map[row].replace(18, 11, "^^^^^^^^^^^");
  Load(plan);
  Player() = {.BallMapCol = 21.0f, .BallMapRow = 8.0f, .BallGreenCol = 22, .BallGreenRow = 10};
  PlayShot(game_, {SAND_WEDGE, "SW", 0, 20, 3}, Take::Live);
  EXPECT_FALSE(Player().OnGreen);
  // Shows that the ball did reach the water; one that stopped short on land would be off the green
  // as well.
  EXPECT_EQ(Player().PenaltyStrokes, 1);
}

TEST_F(Stroke, NoShotRestsOutOfBoundsAndEveryReplayEndsWhereItsShotDid) {
  // Trees stand right in front of the tee and the first four rows are out of bounds, so shots go
  // wrong at both ends.
  HolePlan plan = Covered('T', 15, 16);
  for (int row = 0; row <= 3; ++row) plan.Map[row] = "O";
  std::swap(plan.Green[6], plan.Green[10]);  // the cup's row that rounds least kindly
  Load(plan);
  int greens = 0;
  int trees = 0;
  for (int shot = 0; shot < 600; ++shot) {
    // Clubs, flights and powers repeat after 9, 13 and 7 shots. These share no factor, so no
    // combination comes back before shot 819 and all 600 swings differ. Power runs from 33 to 39.
    Swing swing{shot % 9, "DR", 0, 14 + shot % 13, 39 - shot % 7};
    TeeOff(swing);
    const PlayerRec live = Player();
    greens += live.OnGreen;
    trees += game_.Last.PrevHitTree;
    // On the green the green position counts, so the map cell is asked for only elsewhere.
    if (!live.OnGreen) {
      ASSERT_NE(CellAt(game_, MapSpot(live)), OUT_OF_BOUNDS) << shot;
    }
    Player() = game_.Last.ShotBackup;
    // The replay takes the aim that the live shot kept, not the one written in the swing above.
    swing.AimAngle = game_.Last.PrevAim;
    PlayShot(game_, swing, Take::Replay);
    // Compares the whole record, so a replay that counted a stroke or a penalty differently would
    // fail too.
    ASSERT_EQ(Player(), live) << shot;
  }
  // Without enough greens and trees among the shots, the checks above would prove little.
  EXPECT_GT(greens, 30);
  EXPECT_GT(trees, 30);
}

TEST_F(Stroke, AShotThatRestsInsideTheGreenStaysOnIt) {
  HolePlan plan;
  std::swap(plan.Green[6], plan.Green[10]);
  Load(plan);
  for (int yards = 169; yards <= 174; ++yards) {  // up to 20 feet past the cup
    Player() = {.BallMapCol = 16.0f, .BallMapRow = 18.0f};
    // A replay takes its length from here, which settles the yards that a live shot would leave to
    // the dice.
    game_.Last.PrevShotDistance = yards;
    PlayShot(game_, {6, "5I", 0, 20, 39}, Take::Replay);
    EXPECT_TRUE(Player().OnGreen) << yards;
  }
}

// The fringe row after the last one is on the green, even after a green of the most rows.
TEST_F(Stroke, AShotComingDownOntoTheLastFringeRowStaysOnTheGreen) {
  struct Case {
    int Yards;
    int GreenRow;
    bool OnGreen;
  };
  HolePlan plan;
  // The rows added are copies of the green's first row.
  plan.Green.resize(MAX_GREEN_ROWS, plan.Green[0]);
  Load(plan);
  // Here a yard more is a row more: 110 yards end on row 41, the last that counts as green, and
  // 111 on row 42, beyond it.
  for (const Case& each : {Case{109, 40, true}, {110, 41, true}, {111, 42, false}}) {
    Player() = {.BallMapCol = 16.0f, .BallMapRow = 1.0f};
    game_.Last.PrevShotDistance = each.Yards;
    PlayShot(game_, {SAND_WEDGE, "SW", 180, STRAIGHT_FLIGHT, 39}, Take::Replay);
    EXPECT_EQ(Player().BallGreenRow, each.GreenRow) << each.Yards;
    EXPECT_EQ(bool(Player().OnGreen), each.OnGreen) << each.Yards;
  }
  // Loading must accept row 41 too, or a player who left the game there would find his ball on the
  // tee.
  Player() = {.Stroke = 3, .BallGreenCol = 16, .BallGreenRow = 41, .OnGreen = true};
  LoadHole(game_);
  EXPECT_EQ(BallSpot(Player()), (Spot{41, 16})) << "where the player left it";
}

TEST_F(Stroke, PuttsAreCountedAndALowCupCanBeReached) {
  HolePlan plan;
  plan.Green.resize(38, plan.Green[0]);
  // Moves the cup from row 10 down to row 34, and the first putt starts two rows below it.
  std::swap(plan.Green[10], plan.Green[34]);
  Load(plan);
  Player() = {.Stroke = 2, .BallGreenCol = 22, .BallGreenRow = 36, .OnGreen = true};
  EXPECT_EQ(PlayPutt(game_, {0, "", 0, 20, 15}, Take::Live), PuttResult::Holed);
  // The stroke in play is already number 2, so holing it leaves the number alone.
  EXPECT_EQ(Player().Stroke, 2);
  EXPECT_EQ(Player().HolePutts, 1);

  Player() = {.Stroke = 2, .BallGreenCol = 18, .BallGreenRow = 34, .OnGreen = true};
  EXPECT_EQ(PlayPutt(game_, {0, "", 90, 20, 10}, Take::Live), PuttResult::Gimmie);
  // The putt stops short and the rest is conceded: the conceded one is the third stroke and the
  // second putt.
  EXPECT_EQ(Player().Stroke, 3);
  EXPECT_EQ(Player().HolePutts, 2);
}

// A replayed chip goes its plain length, which ends on the cup, while the chip itself went a little
// longer or shorter.
TEST_F(Stroke, AReplayDropsIntoTheCupOnlyIfItsStrokeDid) {
  struct Case {
    const char* Stroke;
    int BallCol;
    int Power;
  };
  Load({});
  const Spot cup{10, 22};
  // The chip starts 21 columns from the cup and the putt 20, each with one power step less than
  // that.
  for (const Case& each : {Case{"chip", 1, 20}, {"putt", 2, 19}}) {
    SCOPED_TRACE(each.Stroke);
    const Swing swing{0, "", 90, STRAIGHT_FLIGHT, each.Power};
    int missedButReplayedOnTheCup = 0;
    for (int stroke = 0; stroke < 60; ++stroke) {
      Player() = {
          .Stroke = 3, .BallGreenCol = each.BallCol, .BallGreenRow = cup.Row, .OnGreen = true};
      KeepForReplay(game_, swing);
      const bool dropped = PlayPutt(game_, swing, Take::Live) == PuttResult::Holed;
      // The live stroke has moved the ball and counted itself, so the replay needs the player as
      // he was before it.
      Player() = game_.Last.ShotBackup;
      const bool replayDropped = PlayPutt(game_, swing, Take::Replay) == PuttResult::Holed;
      // The replayed ball ends on the cup whether or not the live one dropped, so only the
      // remembered result can tell the two apart.
      ASSERT_EQ(BallSpot(Player()), cup) << stroke;
      EXPECT_EQ(replayDropped, dropped) << stroke;
      missedButReplayedOnTheCup += !dropped;
    }
    // Enough live strokes must have missed, or the comparison would never meet the hard case.
    EXPECT_GT(missedButReplayedOnTheCup, 10);
  }
}

// Green row 10 is drawn on screen row 7, and in every second column: column 21 on screen column 11,
// column 31 on 16. A cup in an even column is printed for itself.
TEST_F(Stroke, TheZoomedOutGreenShowsBallAndCupOnTheRowOfTheirGreenRow) {
  struct Case {
    int CupCol;
    int CupScreenCol;
  };
  for (const Case& each : {Case{21, 11}, {22, 12}}) {
    HolePlan plan;
    // Columns count from 1 and the string from 0, so the plan's cup at index 21 is column 22. The
    // first case moves it one column left, the second swaps it with itself.
    std::swap(plan.Green[10][21], plan.Green[10][each.CupCol - 1]);
    Load(plan);
    Player() = {.Stroke = 2, .BallGreenCol = 31, .BallGreenRow = 10, .OnGreen = true};
    Station station([&] { ZoomOutGreen(game_); });
    EXPECT_EQ(TextAt(7, each.CupScreenCol, 1), "o") << each.CupCol;
    EXPECT_EQ(TextAt(7, 16, 1), ".") << each.CupCol;
    // This key goes on from the green to the compass, the next one leaves it.
    station.Press(' ');
    // The cup lies due west, and so it does on the compass.
    EXPECT_EQ(TextAt(7, 9, 3), "270") << each.CupCol;
    EXPECT_EQ(TextAt(7, 22, 2), "90") << each.CupCol;
    station.Press(' ');
    EXPECT_TRUE(station.Ends());
  }
}

TEST_F(Stroke, AFullBarTakes39TicksAtAnEvenPace) {
  Load({});
  // No key is pressed, so the bar runs to its end and gives 39.
  Station station([&] { EXPECT_EQ(RunPowerMeter(game_), 39); });
  ASSERT_TRUE(station.RunUntil([] { return TextAt(23, 40, 1) == "█"; }));
  const Instant start = Now();
  for (int step = 2; step <= 39; ++step) {
    ASSERT_TRUE(station.RunUntil([&] { return TextAt(23, 39 + step, 1) == "█"; }));
    // Measured from the first cell: step 10 fills column 49 nine ticks later.
    EXPECT_EQ(Now() - start, (step - 1) * TICK);
  }
  ASSERT_TRUE(station.Ends());
  // The last cell stands for a full tick before the meter returns.
  EXPECT_EQ(Now() - start, 39 * TICK);
}

TEST_F(Stroke, AnInvalidHoleEndsTheSessionWithThePlayerStoredOffLineFirst) {
  // A par of 6 and a green of two empty rows are each enough to refuse the hole.
  for (const HolePlan& plan : {HolePlan{.Par = 6}, HolePlan{.Green = {"", ""}}}) {
    LogIn();
    WriteCourse("TESTLINK", plan);
    // LogIn comes before the bad plan is written, and the hole is loaded within the session, which
    // has to end with status 0.
    Station station([&] { EXPECT_EQ(RunSession(game_, [&] { LoadHole(game_); }), 0); });
    ASSERT_TRUE(station.Shows("NEXT HOLE IS INVALID!"));
    PlayerRec stored = StoredPlayer(0);
    EXPECT_FALSE(IsOnLine(stored));

    stored.OnLine = Presence::OnLine;  // at another station, while the goodbye stands
    StorePlayer(0, stored);
    EXPECT_TRUE(station.Ends());
    // A second save on the way out would overwrite what the other station has stored since.
    EXPECT_EQ(StoredPlayer(0), stored);
  }
}

TEST_F(Stroke, ADamagedBallPositionPutsTheBallOnTheTee) {
  Load({});
  for (const PlayerRec& stored :
       {PlayerRec{.Stroke = 3, .BallMapCol = 1e30f, .BallMapRow = std::nanf("")},
        PlayerRec{.Stroke = 3, .BallGreenCol = 900, .BallGreenRow = -4, .OnGreen = true}}) {
    Player() = stored;
    LoadHole(game_);
    // Row 18, column 16 is the tee; the count of strokes is kept.
    EXPECT_EQ(BallSpot(Player()), (Spot{18, 16}));
    EXPECT_EQ(Player().Stroke, 3);
  }
}

TEST_F(Stroke, AnIndexFromTheLastCenturyIsStale) {
  namespace fs = std::filesystem;
  Load({});
  const auto longAgo = fs::last_write_time("TESTLINK.NDX") - std::chrono::years(35);
  // An index of the right size but full of zeros: if it were taken as it is, the last hole's green
  // would read 0.
  WriteFile("TESTLINK.NDX", std::string(INDEX_FILE_BYTES, '\0'));
  // Set after the writing, which would give the file the present time.
  fs::last_write_time("TESTLINK.NDX", longAgo);
  EXPECT_NE(LoadCourseIndex(game_).Greens[17], 0);
}

TEST_F(Stroke, AScriptPutBackWithItsOldTimeGetsANewIndex) {
  namespace fs = std::filesystem;
  // Gathers what would change if the hole were read from the wrong place in the script: its
  // measures and a cell each of the map and the green.
  const auto drawn = [&] {
    const HoleRec& hole = CurrentHole(game_);
    return std::tuple(hole.Par, hole.TeeRow, hole.GreenTop, hole.CupRow, hole.MapRowCount,
                      hole.GreenRowCount, game_.MapRows.At(0, 2), game_.GreenRows.At(0, 1));
  };
  for (const bool sameSizeAndTime : {false, true}) {
    Load({});
    const auto before = drawn();
    // Each line put on top has 5 characters, so cutting 15 from the end keeps the script at its
    // old size.
    const std::string script = ReadFile("TESTLINK.SCR");
    const auto written = fs::last_write_time("TESTLINK.SCR");
    // Three lines more at the top, and a time of writing before the index's, as a restore leaves
    // it; the second time even with the size and time of the script it replaces.
    WriteFile("TESTLINK.SCR", "REM\r\nREM\r\nREM\r\n" +
                                  script.substr(0, script.size() - (sameSizeAndTime ? 15 : 0)));
    fs::last_write_time("TESTLINK.SCR", sameSizeAndTime ? written : written + 1h);
    LoadHole(game_);
    // The hole now begins three lines further down, and only a new index finds it there.
    EXPECT_EQ(drawn(), before) << sameSizeAndTime;
  }
}

TEST_F(Stroke, AStationBuildsAnIndexOnceForEachChangeOfItsScriptWhateverOthersBuild) {
  namespace fs = std::filesystem;
  LogIn();
  // A second station with a copy of the game, so each keeps its own memory of what it has built,
  // over the same files.
  grevin::Game other = game_;
  const auto builds = [](grevin::Game& station) {
    // Cleared first, or the text of an earlier build would still be on the screen and count for
    // this one.
    ClearConsole();
    (void)LoadCourseIndex(station);
    return ScreenHas("HAVE FUN!");
  };
  for (int change = 1; change <= 2; ++change) {
    // Within the minute of the script's writing its index stays stale, however often it is built.
    WriteFile("TESTLINK.SCR", ReadFile("TESTLINK.SCR"));
    EXPECT_TRUE(builds(game_)) << change;
    (void)builds(other);
    // The other station has loaded the index in between, and that must not set this one building
    // again.
    EXPECT_FALSE(builds(game_)) << change;
    EXPECT_FALSE(builds(other)) << change;
  }
  // The repeated builds have replaced the index and not lengthened it.
  EXPECT_EQ(fs::file_size("TESTLINK.NDX"), INDEX_FILE_BYTES);
}

}  // namespace
}  // namespace talvern::testing
