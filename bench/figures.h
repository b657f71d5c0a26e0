// The benchmark's figures, each measured beside its yardstick in the same run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace talvern::bench {

struct Figure {
  std::string Name;
  std::string Measured;
  std::string Yardstick;  // what the least program does, or what the figure should be
  std::string Target;
  bool Reached = false;
};

using Figures = std::vector<Figure>;

struct Setting {
  std::filesystem::path Installed;  // the game folder as it was installed
  Duration Window = 20s;            // over which processor time is counted
  int Runs = 25;                    // of each timed start and key
  int Meters = 3;                   // timed of each kind
};

Figures Launching(const Setting& setting);
Figures Echoing(const Setting& setting);
Figures Waiting(const Setting& setting);
Figures Crowding(const Setting& setting);

}  // namespace talvern::bench
