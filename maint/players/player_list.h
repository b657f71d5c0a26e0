// Picking a player, and the reasons for which an action refuses the one picked.
#pragma once

#include <optional>

#include "common/players_file.h"
#include "maint/frame/notices.h"

namespace talvern::grevman {

// The slot picked, which may be a free or a locked one. The list is only a picture of the file: the
// action must read the slot again.
std::optional<int> ListPlayerPositions(const Utility& utility, std::string_view prompt);

Outcome RefuseIfOnLine(const PlayerRec& player);
Outcome RefuseIfDeleted(const PlayerRec& player);

}  // namespace talvern::grevman
