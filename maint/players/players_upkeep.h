// PLAYERS.GRV as a whole: seeing that it is there and complete, and starting a new one.
#pragma once

#include "common/players_file.h"
#include "maint/frame/notices.h"

namespace talvern::grevman {

// Both wait while another station builds or copies the file, and the first creates a missing one.
// False if it cannot be worked on, which the operator then knows.
[[nodiscard]] bool PreparePlayersFile(const Utility& utility);
[[nodiscard]] bool WaitForPlayersFile(const Utility& utility);

// The refusal, if this station may not change the file.
Outcome TestPlayersWriteAccess(const Utility& utility, const std::string& denial);

// Opens the file only for as long as it takes to read it.
Roster PeekRoster(const Utility& utility);

// Whether any player is on-line, or any slot could not be read.
bool IsInUse(const Roster& roster);
// The same of the file as it is now, with a word to the operator.
bool IsAnyoneUsingPlayersFile(const Utility& utility);

Outcome StartNewPlayerFile(const Utility& utility);

}  // namespace talvern::grevman
