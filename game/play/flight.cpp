#include "game/play/flight.h"

#include <algorithm>
#include <cmath>

#include "common/waiting.h"
#include "game/play/aim.h"
#include "game/play/ball.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

constexpr int LONGEST_STRAIGHT_SHOT = 50;  // yards; no shorter shot has time to curve
constexpr int STRAIGHT_TREE_TENTHS = 2;    // the chance that a tree in the way stops the ball
constexpr int CURVED_TREE_TENTHS = 3;

// Moves the ball one cell of the grid it is over, and gives the yards.
float MoveBall(Game& game, Flight& flight, const Step& step) {
  PlayerRec& player = CurrentPlayer(game);
  EraseBall(game, flight.BallScreen);
  flight.BallScreen += step.Move;
  const float mapYards = Real(step.Length() * MAP_COL_YARDS);
  const float yards = player.OnGreen ? Real(step.Length() * GREEN_COL_FEET) / 3.0f : mapYards;
  player.BallMapRow += Real(step.Move.Row) * yards / mapYards;
  player.BallMapCol += Real(step.Move.Col) * yards / mapYards;
  if (player.OnGreen) {
    player.BallGreenRow += step.Move.Row;
    player.BallGreenCol += step.Move.Col;
  }
  flight.Travelled += yards;
  return yards;
}

// Over the green's grid a ball ignores the boundary and is judged where it rests. This only spares
// the player minutes of waiting for one that a course's absurd club has sent over the horizon.
bool IsGoneForGood(Spot cell) {
  return ColumnsBetween(cell, {MAX_MAP_ROWS / 2, MAP_ROW_CHARS / 2}) > 2 * MAP_ROW_CHARS;
}

bool HitsTree(Game& game, const Flight& flight, int tenths) {
  if (flight.Mode == Take::Replay) {
    return game.Last.PrevHitTree && flight.Travelled >= game.Last.PrevTravelled;
  }
  Reseed(game.Dice);
  if (RandomBelow(game.Dice, 10) < 10 - tenths) return false;
  ShowGameMessage(game, "         WHACK!  HIT THE TREE!       ");
  return true;
}

bool IsStoppedLow(char terrain, Height height) {
  if (height == Height::LowRising) return terrain == HOUSES;
  return height == Height::LowFalling && (terrain == HOUSES || terrain == SAND);
}

// The ball slows as it flies, and hurries where nobody can see it.
float StepSeconds(float fraction, bool inPane, bool overGreen) {
  float seconds = 0.1f * fraction + 0.05f;
  if (!inPane) seconds /= 2.0f;
  return overGreen ? seconds / 3.0f + 0.01f : seconds;
}

void EnterGreenIfNear(Game& game, Flight& flight) {
  PlayerRec& player = CurrentPlayer(game);
  const HoleRec& hole = CurrentHole(game);
  const Spot ball = MapSpot(player);
  const bool isNear = ball.Row >= hole.GreenTop - 1 && ball.Row <= hole.GreenBottom + 1 &&
                      ball.Col >= hole.GreenLeft - 1 && ball.Col <= hole.GreenRight + 1;
  if (!isNear || !MapBallToGreen(player, hole)) return;
  player.OnGreen = flight.ReachedGreen = true;
  DrawGreenView(game, Redraw::Force);
  flight.BallScreen = BallOnScreen(player);
}

// Shows the ball over the cell it has just reached. False if the flight ends there.
bool PassCell(Game& game, Flight& flight, float fraction, int treeTenths) {
  const PlayerRec& player = CurrentPlayer(game);
  const Spot cell = MapSpot(player);
  const char terrain = TerrainUnderBall(game);
  flight.BallOffMap = player.OnGreen ? IsGoneForGood(cell) : terrain == OUT_OF_BOUNDS;
  flight.HitTree = !player.OnGreen && terrain == TREES &&
                   IsAtTreeHeight(flight.Stroke.Club, fraction) &&
                   HitsTree(game, flight, treeTenths);
  if (flight.BallOffMap || flight.HitTree) return false;

  const Height height = HeightOf(flight.Stroke.Club, fraction);
  const bool inPane = IsInPane(flight.BallScreen);
  DrawMovingBall(game, flight.BallScreen, BallGlyph(height));
  if (inPane && IsStoppedLow(terrain, height)) return false;  // out of sight it flies on
  if (!player.OnGreen && terrain == SAND && fraction >= 0.9f) return false;

  WaitSeconds(StepSeconds(fraction, inPane, player.OnGreen));
  EnterGreenIfNear(game, flight);
  if (!SwallowsBall(terrain)) flight.LastSafe = cell;
  return true;
}

// The degrees of one turn of a curving ball, negative to the left.
int TurnOf(const Swing& swing, bool overGreen) {
  const float strength = 37.5f * std::max(DrawAmount(swing), FadeAmount(swing));
  const int degrees =
      overGreen ? std::min(Round(strength / 5.0f), 5) : std::min(Round(strength), 25);
  return DrawAmount(swing) > 0.0f ? -degrees : degrees;
}

// The row steps and column steps between two turns. A short club turns more often.
Spot BudgetsFor(const Game& game, int club, const Heading& heading) {
  const auto budget = [&](float own, float other) {
    const float steps =
        own * Real(game.ClubDistance[club]) / (other * Real(game.ClubDistance[DRIVER]));
    return std::min(Round(steps * (CurrentPlayer(game).OnGreen ? 5.0f : 2.0f)), 3);
  };
  return {budget(RowWeight(heading), ColWeight(heading)),
          budget(2.0f * ColWeight(heading), RowWeight(heading))};
}

// The second half of a draw or a fade. It counts whole yards, so over the green every step is one.
void FlyBall(Game& game, Flight& flight) {
  constexpr int GREATEST_TURN = 90;
  int flown = Round(flight.Travelled);
  int angle = flight.Stroke.AimAngle;
  int turned = 0;
  Heading heading;
  Spot budget;
  for (bool inAir = true; inAir;) {
    if (budget == Spot{}) {
      const int turn =
          turned < GREATEST_TURN ? TurnOf(flight.Stroke, CurrentPlayer(game).OnGreen) : 0;
      angle = NormalAngle(angle + turn);
      turned += std::abs(turn);
      heading = HeadingOf(angle);
      budget = BudgetsFor(game, flight.Stroke.Club, heading);
    }
    const bool sideways = budget.Col > budget.Row;
    --(sideways ? budget.Col : budget.Row);
    const Step step{sideways ? Spot{0, heading.StepCol} : Spot{heading.StepRow, 0}};
    flown += Round(MoveBall(game, flight, step));
    inAir = PassCell(game, flight, Real(flown) / Real(flight.ShotDistance), CURVED_TREE_TENTHS) &&
            flown < flight.ShotDistance;
  }
}

}  // namespace

void FlyShot(Game& game, Flight& flight) {
  flight.BallScreen = BallOnScreen(CurrentPlayer(game));
  flight.LastSafe = MapSpot(CurrentPlayer(game));
  const float distance = Real(flight.ShotDistance);
  const bool curves =
      flight.ShotDistance > LONGEST_STRAIGHT_SHOT && flight.Stroke.FlightCount != STRAIGHT_FLIGHT;
  const float curvePoint = Real(Round(distance * 0.5f));

  for (Path path = ShotPathOf(flight.Stroke.AimAngle);;) {
    const Step step = NextStep(path);
    if (IsSpent(flight.Travelled, flight.ShotDistance, step)) return;
    if (curves && flight.Travelled >= curvePoint) return FlyBall(game, flight);
    MoveBall(game, flight, step);
    if (!PassCell(game, flight, flight.Travelled / distance, STRAIGHT_TREE_TENTHS)) return;
  }
}

bool MapBallToGreen(PlayerRec& player, const HoleRec& hole) {
  // The grid is anchored at the cup, which is the pin seen from nearer.
  const auto convert = [](float ball, int pin, int cup, int columns) {
    const int feet = Round(std::abs(Real(pin) - ball) * Real(3 * MAP_COL_YARDS * columns));
    const float cells = Real(feet) / Real(GREEN_COL_FEET * columns);
    return Round(Floor(ball) <= pin ? Real(cup) - cells : Real(cup) + cells);
  };
  int row = convert(player.BallMapRow, hole.PinRow, hole.CupRow, 2);
  int col = convert(player.BallMapCol, hole.PinCol, hole.CupCol, 1);
  if (row == hole.GreenRowCount + 1) --row;
  if (col == 0) ++col;
  if (col == MAP_ROW_CHARS) --col;
  if (player.OnGreen || !GreenGrid::Holds(row, col) || row > hole.GreenRowCount) return false;
  player.BallGreenRow = row;
  player.BallGreenCol = col;
  return true;
}

char TerrainUnderBall(const Game& game) {
  const Spot cell = MapSpot(CurrentPlayer(game));
  return game.MapRows.At(cell.Row, cell.Col);
}

}  // namespace talvern::grevin
