// TOURNEY.GRV as a whole: seeing that it is there and complete.
#pragma once

#include "common/tourney_file.h"
#include "maint/frame/notices.h"

namespace talvern::grevman {

inline constexpr char MAY_NOT_START_TOURNEY[] = "You may not start a new tournament.";

Notice TourneyBeingModified();

// Empty if the tournament cannot be worked on, which the operator then knows.
std::optional<TourneyRec> LoadOrCreateTourney(const Utility& utility);
[[nodiscard]] bool WaitForTourneyBuild(const Utility& utility);

}  // namespace talvern::grevman
