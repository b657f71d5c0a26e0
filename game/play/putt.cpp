#include "game/play/putt.h"

#include <algorithm>

#include "common/waiting.h"
#include "game/play/aim.h"
#include "game/play/ball.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

constexpr int GIMMIE_FEET = 3;
constexpr int USUAL_LAST_ROW = 30;

struct Roll {
  int AimAngle = 0;
  bool IsChip = false;
  int ShotDistance = 0;  // feet; the slopes change it on the way
  float Travelled = 0.0f;
  Spot BallScreen;
  char PreviousCell = '\0';
  float SlopeRun = 0.0f;
};

// False if the edge of the grid stops the ball.
bool MoveBall(Game& game, Roll& roll, const Step& step) {
  PlayerRec& player = CurrentPlayer(game);
  EraseBall(game, roll.BallScreen);
  roll.Travelled += Real(step.Length() * GREEN_COL_FEET);
  const int lastRow =
      std::clamp(CurrentHole(game).GreenRowCount, USUAL_LAST_ROW, MAX_GREEN_ROWS - 1);
  const Spot wanted = BallSpot(player) + step.Move;
  player.BallGreenRow = std::clamp(wanted.Row, 0, lastRow);
  player.BallGreenCol = std::clamp(wanted.Col, 1, MAP_ROW_CHARS);
  if (BallSpot(player) != wanted) return false;

  // The view follows a ball that leaves it at the top or at a side, but not at the bottom.
  roll.BallScreen += step.Move;
  const Spot screen = roll.BallScreen;
  const bool leftView = step.Move.Row != 0
                            ? screen.Row <= PANE_TOP
                            : screen.Col < PANE_LEFT - 1 || screen.Col > PANE_RIGHT + 1;
  if (leftView) {
    DrawGreenView(game, Redraw::Force);
    roll.BallScreen = BallOnScreen(player);
  }
  return true;
}

void FeelSlope(Roll& roll, char cell) {
  roll.SlopeRun = cell == roll.PreviousCell ? roll.SlopeRun + 0.25f : 0.0f;
  roll.PreviousCell = cell;
  roll.ShotDistance =
      Round(Real(roll.ShotDistance) + SlopeEffect(cell, roll.AimAngle, roll.SlopeRun));
}

float FractionRolled(const Roll& roll) {
  return roll.Travelled / Real(std::max(roll.ShotDistance, 1));
}

float StepSeconds(const Roll& roll) {
  if (roll.ShotDistance < 30) return 0.2f;
  return 0.1f * FractionRolled(roll) + (roll.IsChip ? 0.025f : 0.075f);
}

// Gives whether the roll ended on the cup. Kept on purpose: out of sight a ball feels no slope and
// cannot drop.
bool RollBall(Game& game, Roll& roll) {
  for (Path path = PathOf(roll.AimAngle);; WaitSeconds(StepSeconds(roll))) {
    const Step step = NextStep(path);
    if (IsSpent(roll.Travelled, roll.ShotDistance, step) || !MoveBall(game, roll, step))
      return false;
    if (!IsInPane(roll.BallScreen)) continue;
    const char cell = CellAt(game, BallSpot(CurrentPlayer(game)));
    if (cell == CUP && roll.Travelled >= Real(roll.ShotDistance)) return true;
    if (!roll.IsChip) FeelSlope(roll, cell);
    const Height height = roll.IsChip ? HeightOf(DRIVER, FractionRolled(roll)) : Height::LowRising;
    DrawMovingBall(game, roll.BallScreen, BallGlyph(height));
  }
}

// A replay takes the stroke's own outcome: a replayed chip may reach the cup on a length that the
// chip did not go.
bool Drops(Game& game, const Roll& roll, Take take) {
  if (take == Take::Live) {
    Reseed(game.Dice);
    const int cupRoll = RandomBelow(game.Dice, roll.IsChip ? 20 : 10);
    game.Last.PrevDropped = DropsInCup(roll.ShotDistance, cupRoll);
  }
  if (game.Last.PrevDropped) return true;
  ShowNoticeFor(game, "  AAAAAAAAAAAAAAWWWWWWWWWWWWWWWWW... ", COMMENT_SECONDS);
  return false;
}

}  // namespace

PuttResult PlayPutt(Game& game, const Swing& swing, Take take) {
  PlayerRec& player = CurrentPlayer(game);
  const char lie = CellAt(game, BallSpot(player));
  const int feet = Round(Real(PuttScale(DistanceToPin(game))) * PowerFraction(swing));
  // Kept on purpose: a replayed chip goes its plain length.
  Roll roll{.AimAngle = AlignedAim(swing),
            .IsChip = IsChipLie(lie),
            .ShotDistance = take == Take::Live ? RollFromLie(lie, feet, game.Dice) : feet,
            .BallScreen = BallOnScreen(player)};

  AddTo(player.HolePutts);
  if (RollBall(game, roll) && Drops(game, roll, take)) {
    ShowNoticeFor(game, "          It's in the hole!          ", COMMENT_SECONDS);
    return PuttResult::Holed;
  }
  AddTo(player.Stroke);
  if (DistanceToPin(game) > GIMMIE_FEET) return PuttResult::Missed;
  AddTo(player.HolePutts);
  ShowNoticeFor(game, "     That next putt is a gimmie...   ", COMMENT_SECONDS);
  return PuttResult::Gimmie;
}

}  // namespace talvern::grevin
