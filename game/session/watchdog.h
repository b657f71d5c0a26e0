// How a session comes to its end. Ending unwinds to RunSession, which saves the player once every
// file and lock of the interrupted work has been let go.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

enum class Ending {
  Normal,
  Refused,  // at start-up: the local screen has said why, and the caller's is left alone
  LineLost,
  TimeUp,
  Idle,
  OutOfMemory,
};

struct SessionEnd {
  Ending Why;
};

[[noreturn]] void EndSession(Ending why = Ending::Normal);

// The watchdog. It runs in the waits for keys and locks and nowhere else, so a session never ends
// in the middle of a stroke.
void CheckSessionLimits(const Game& game);

// When the watchdog will bite if no key comes.
Instant NextSessionLimit(const Game& game);

}  // namespace talvern::grevin
