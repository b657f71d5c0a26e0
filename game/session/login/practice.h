#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

// Lets the player pick a course and a starting hole. Ends the session if there is no course.
void ChoosePracticeCourse(Game& game);

}  // namespace talvern::grevin
