/*
 * Books a finished hole and then shows its results. The round, hole, strokes and par are copied
 * into a tally first, because moving to the next tee overwrites the player's own values. The slot
 * is written after that move, so a stored game stands on the next tee with the hole already
 * scored. Praise and score cards, which keep the player waiting, come only after the storing.
 */
#include "game/play/hole_out.h"

#include "common/waiting.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/play/ball.h"
#include "game/play/course/hole_stats.h"
#include "game/session/guard.h"
#include "game/session/output.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

constexpr int FRONT_NINE = 9;

// From an eagle down.
constexpr std::string_view PRAISE[][3] = {
    {"     GREAT EAGLE!  WAY TO PLAY!      ", "AWESOME EAGLE! LOOK OUT LEADER BOARD!",
     "IT DOESN'T GET MUCH BETTER THAN THAT!"},
    {"             NICE BIRDIE!            ", " NICE BIRD!  THAT'S THE WAY TO PLAY! ",
     "  YOU'RE NOT TRYING TO WIN, ARE YOU? "},
    {"               Nice Par.             ", "Good par,but pars don't win tourneys.",
     "Good par. Let's birdie the next hole."},
    {"        Better luck next hole.       ", "    You need birdies...not bogies.   ",
     " Bogies won't help you win tourneys. "},
    {"     You can do better than that.    ", "   That hole could really cost you.  ",
     "Time to regroup. Birdie the next one."},
};

void Praise(Game& game, ScoreClass score) {
  // The class minus Eagle is the index into PRAISE, so the table needs one row per class from
  // Eagle on, in the enum's order.
  if (score < ScoreClass::Eagle) return;  // there are no words for better than that
  Reseed(game.Dice);
  // Only the first of each three makes no mention of the tournament.
  const int draw = game.PracticeRound ? 0 : RandomBelow(game.Dice, 10);
  // Draws 0 to 3 take the first text, 4 to 6 the second and 7 to 9 the third.
  const auto& words = PRAISE[static_cast<int>(score) - static_cast<int>(ScoreClass::Eagle)];
  ShowNoticeFor(game, words[draw <= 3 ? 0 : draw <= 6 ? 1 : 2], COMMENT_SECONDS);
}

// Must run before AdvanceToNextTee, which clears HolePutts and changes the Round and Hole that
// pick the score's cell. CounterFor gives null for a class without a counter.
void ScoreHole(Game& game, const HoleTally& tally) {
  PlayerRec& player = CurrentPlayer(game);
  const ScoreClass score = ClassifyScore(tally.Strokes, tally.Par);
  if (score == ScoreClass::HoleInOne) AddTo(player.HoleInOnes);
  if (int* counter = CounterFor(player, score)) AddTo(*counter);
  AddTo(player.ToPar, tally.Strokes - tally.Par);
  player.PuttAverage = RunningAverage(player.PuttAverage, player.HolePutts);
  game.HoleScores[player.Round - 1][player.Hole - 1] = tally.Strokes;
}

void AdvanceToNextTee(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  player.Stroke = 1;
  player.OnGreen = false;
  player.HolePutts = 0;
  if (++player.Hole <= HOLES_PER_ROUND) return;
  player.Hole = 1;
  ++player.Round;
  // ToPar already includes this hole. The result is the mean with the earlier value, rounded down:
  // -3 and 0 give -2.
  player.AvgFinish = Floor(Real(player.ToPar + player.AvgFinish) / 2.0f);
  if (IsPastLastRound(game.Tourney, player.Round)) player.Finished = true;
}

// The flag tells which call threw. If the score was saved, only the counting is made up for; if
// not, StoreOnExit has to succeed before the hole may be counted. The exception then goes on to
// end the session.
void StoreHole(Game& game, HoleTally tally) {
  bool stored = false;
  try {
    SaveHoleScore(game);
    stored = true;
    CountHole(game, tally);
  } catch (...) {
    // The session ends in a wait. The statistics are up to us, but only for a hole that the slot
    // carries: from a slot left before it, the hole is played, and counted, again.
    if (stored || StoreOnExit(game)) CountHoleOnExit(game, tally);
    throw;
  }
}

// The round is passed in because the player's own has already gone up after the last hole. The
// leader board follows only a full tournament round.
void ShowCards(Game& game, int round, int hole) {
  if (hole != FRONT_NINE && hole != HOLES_PER_ROUND) return;
  if (hole == FRONT_NINE || game.PracticeRound) {
    return ShowOwnScoreCard(game, round, Afterwards::WaitForKey);
  }
  ShowOwnScoreCard(game, round, Afterwards::Return);
  AwaitPageKey(game, " PRESS A KEY TO VIEW THE LEADER BOARD");
  ShowLeaderBoardAfterRound(game, round);
}

}  // namespace

void HoleOut(Game& game) {
  PlayerRec& player = CurrentPlayer(game);
  const int roundBeforeAdvance = player.Round;
  const HoleTally tally{.Hole = player.Hole,
                        .Strokes = player.Stroke,
                        .Par = CurrentHole(game).Par,
                        .DueToTourney = !game.PracticeRound};
  ScoreHole(game, tally);
  AdvanceToNextTee(game);
  StoreHole(game, tally);

  Praise(game, ClassifyScore(tally.Strokes, tally.Par));
  ShowCards(game, roundBeforeAdvance, tally.Hole);
  // Comes after ShowCards, which still needs the old scores.
  if (game.PracticeRound && player.Round > MAX_ROUNDS) {  // practice goes on, with a new card
    StartOver(player);
    game.HoleScores = {};
  }
  ForgetView(game);
  CheckDataFiles(game);
  RefreshTourneyInfo(game, Refresh::IfChanged);
  // StoreHole wrote the slot before a practice card could be reset, so the state is saved again.
  SaveProgress(game);
}

}  // namespace talvern::grevin
