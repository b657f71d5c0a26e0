// A player who reads the screen and presses keys: the default club and aim, both meters at the
// mark.
#pragma once

#include <functional>
#include <optional>

#include "common/random.h"
#include "tests/support/station.h"

namespace talvern::testing {

struct Golfer {
  int Unsteadiness = 0;  // misses each meter by up to this many steps
  int FlightStep = 20;
  std::optional<int> PowerStep;  // instead of the mark
  Random Nerves;

  int Swings = 0;  // for which the power key was pressed

  // Plays until the condition holds at one of the program's waits, or the program ends.
  bool PlayUntil(Station& station, const std::function<bool()>& done);
  // One stroke, up to the next option menu.
  void PlayStroke(Station& station);
};

bool IsAtOptionMenu(const Station& station);

}  // namespace talvern::testing
