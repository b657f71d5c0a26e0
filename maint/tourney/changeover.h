// Ending one tournament and starting the next, which changes four files or none.
#pragma once

#include "common/tourney_file.h"
#include "maint/frame/held_files.h"
#include "maint/frame/utility.h"

namespace talvern::grevman {

// `tourney` is the one that ends. Held if a player is on-line or another station is at work on any
// of the files. Nothing in here waits for a key or heeds a hang-up.
FileResult ChangeTourney(Utility& utility, HeldRecord<TourneyRec>& tourney, const TourneyRec& next);

}  // namespace talvern::grevman
