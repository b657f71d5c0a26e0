// From an angle to a path of cells. Angles are whole degrees, 0 up the screen and clockwise.
#pragma once

#include "game/play/course/views.h"

namespace talvern::grevin {

// Brought into 0 to 359.
int NormalAngle(int angle);

// How an angle divides between row steps and column steps, and which way each goes. The shares are
// linear in the angle and add up to 1: there is no trigonometry in this game.
struct Heading {
  float RowShare = 0.0f;
  float ColShare = 0.0f;
  int StepRow = 0;
  int StepCol = 0;
};

Heading HeadingOf(int angle);

// The two sides of the ratio of row steps to column steps, neither ever 0.
float RowWeight(const Heading& heading);
float ColWeight(const Heading& heading);

// One row or one column, never both.
struct Step {
  Spot Move;
  bool OpensCycle = false;

  // In columns: a row is as long as two.
  int Length() const { return Move.Row != 0 ? 2 : 1; }
};

// A walk in cycles, each a run of row steps and then a run of column steps.
struct Path {
  // A run is as long as Ratio, and longer by Remainder for each step since the last correction.
  struct Run {
    float Ratio = 0.0f;
    float Remainder = 0.0f;
    int Steps = 0;
  };

  Heading Direction;
  Run Rows;
  Run Cols;
  bool InRowRun = false;
  int StepsLeft = 0;  // in the present run
};

Path PathOf(int angle);
// A full shot's path, whose ratios are rounded first.
Path ShotPathOf(int angle);

Step NextStep(Path& path);

// Whether a ball stops short of this step. One that has gone exactly its length stops only at the
// end of a cycle; in the middle of one it takes a step more.
bool IsSpent(float travelled, int length, const Step& next);

// The first cell of the walk that lies beyond the target's row or its column.
Spot TraceLineToTarget(int angle, Spot start, Spot target);

// The angle, in steps of 5, whose walk ends nearest the target: where the ball will really go,
// which is not always the bearing.
int ComputeDefaultAim(Spot ball, Spot target);

}  // namespace talvern::grevin
