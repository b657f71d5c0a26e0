/*
 * Turns an angle into a walk of single row and column steps, and finds the angle whose walk comes
 * nearest a target. HeadingOf splits the angle into two shares, PathOf makes them into the lengths
 * of alternating runs, and NextStep deals out one step a call. Each call changes the Path, so
 * every walk needs a fresh one.
 */
#include "game/play/aim.h"

#include <limits>

namespace talvern::grevin {
namespace {

// At angle 18 the weights are 81 and 21, so the row runs get Ratio 81 / 21 = 3.86 and Remainder 81
// % 21 = 18 hundredths.
Path::Run RunOf(float own, float other) {
  return {.Ratio = own / other, .Remainder = Real(Round(own) % Round(other)) / 100.0f};
}

int LengthOf(const Path::Run& run) {
  // At angle 18 the walk opens with 3.86 rounded to 4 row steps; the column run then comes to 0.52
  // + 4 * 0.42 = 2.2, so 2 steps.
  return Round(run.Ratio + Real(run.Steps) * run.Remainder);
}

// A direction of 0 is never beyond, so each step is tested only along the axis it moves on.
bool IsBeyond(int position, int target, int direction) {
  return (position - target) * direction > 0;
}

}  // namespace

int NormalAngle(int angle) {
  // The inner % keeps the sign of a negative angle, hence the 360 added: -30 becomes 330.
  return (angle % 360 + 360) % 360;
}

Heading HeadingOf(int angle) {
  // Each quadrant holds its last angle, and its first share falls from 1 to 0 across it.
  const int quadrant = angle == 0 ? 0 : (angle - 1) / 90;
  const float falling = Real(90 * (quadrant + 1) - angle) / 90.0f;
  const bool startsUpright = quadrant % 2 == 0;
  return {.RowShare = startsUpright ? falling : 1.0f - falling,
          .ColShare = startsUpright ? 1.0f - falling : falling,
          .StepRow = angle >= 90 && angle <= 270 ? 1 : -1,
          .StepCol = angle <= 180 ? 1 : -1};
}

// The 1 added keeps the weight above 0, as RunOf divides by it.
float RowWeight(const Heading& heading) {
  return 100.0f * heading.RowShare + 1.0f;
}

float ColWeight(const Heading& heading) {
  return 100.0f * heading.ColShare + 1.0f;
}

Path PathOf(int angle) {
  const Heading heading = HeadingOf(angle);
  // The column steps count double because a column is half as long as a row.
  return {.Direction = heading,
          .Rows = RunOf(RowWeight(heading), ColWeight(heading)),
          .Cols = RunOf(2.0f * ColWeight(heading), RowWeight(heading))};
}

Path ShotPathOf(int angle) {
  Path path = PathOf(angle);
  for (Path::Run* run : {&path.Rows, &path.Cols}) run->Ratio = Real(Round(run->Ratio));
  return path;
}

Step NextStep(Path& path) {
  Step step;
  // The two ratios multiply to 2, so at most one of the runs is empty.
  while (path.StepsLeft == 0) {
    path.InRowRun = !path.InRowRun;
    path.StepsLeft = LengthOf(path.InRowRun ? path.Rows : path.Cols);
    // Set even when the row run is empty, so that the column step after it opens the cycle.
    if (path.InRowRun) step.OpensCycle = true;
  }
  --path.StepsLeft;
  ++path.Rows.Steps;
  ++path.Cols.Steps;
  Path::Run& run = path.InRowRun ? path.Rows : path.Cols;
  if (Real(run.Steps) * run.Remainder >= 1.0f) run.Steps = 0;
  step.Move = path.InRowRun ? Spot{path.Direction.StepRow, 0} : Spot{0, path.Direction.StepCol};
  return step;
}

bool IsSpent(float travelled, int length, const Step& next) {
  return next.OpensCycle ? travelled >= Real(length) : travelled > Real(length);
}

Spot TraceLineToTarget(int angle, Spot start, Spot target) {
  Path path = PathOf(angle);
  for (Spot spot = start;;) {
    const Spot move = NextStep(path).Move;
    spot += move;
    if (IsBeyond(spot.Row, target.Row, move.Row) || IsBeyond(spot.Col, target.Col, move.Col)) {
      return spot;
    }
  }
}

int ComputeDefaultAim(Spot ball, Spot target) {
  if (ball.Row == target.Row) return ball.Col > target.Col ? 270 : 90;
  if (ball.Col == target.Col) return ball.Row > target.Row ? 0 : 180;

  constexpr int ANGLES_TRIED = 18;
  const bool toTheRight = target.Col > ball.Col;
  // Eighteen angles, 5 apart, cover the target's quadrant: 5 to 90, 95 to 180, 185 to 270 or 270
  // to 355.
  const int first = target.Row < ball.Row ? (toTheRight ? 5 : 270) : (toTheRight ? 95 : 185);
  int bestAngle = 0;
  int bestMiss = std::numeric_limits<int>::max();
  for (int angle = first; angle < first + 5 * ANGLES_TRIED; angle += 5) {
    const int miss = ColumnsBetween(TraceLineToTarget(angle, ball, target), target);
    if (miss < bestMiss) {
      bestMiss = miss;
      bestAngle = angle;
    }
  }
  return bestAngle;
}

}  // namespace talvern::grevin
