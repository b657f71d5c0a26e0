// Keeping a course's script and index fit for use.
#pragma once

#include "common/course_index.h"
#include "game/session/game.h"

namespace talvern::grevin {

// Returns with the current course's script readable and its index up to date, or ends the session.
void CheckCourseFiles(Game& game);

// Builds the current course's index, unless nothing has changed since this station last did.
void RebuildCourseIndex(Game& game);

// Checks the course files and reads the whole index.
CourseIndex LoadCourseIndex(Game& game);

inline constexpr std::string_view WAITING_FOR_SCRIPT = "  WAITING FOR COURSE SCRIPT UNLOCK.  ";

}  // namespace talvern::grevin
