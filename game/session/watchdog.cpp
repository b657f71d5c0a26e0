#include "game/session/watchdog.h"

#include <algorithm>

#include "common/waiting.h"
#include "platform/memory.h"

namespace talvern::grevin {
namespace {

constexpr Duration INACTIVITY_LIMIT = 120s;
constexpr std::size_t LOW_MEMORY_BYTES = 4000;

Instant EndOfSessionTime(const Game& game) {
  if (!game.CurrentSlot || CurrentPlayer(game).TimeLimit == 0) return NEVER;
  return game.SessionStart + CurrentPlayer(game).TimeLimit * 1min;
}

}  // namespace

void EndSession(Ending why) {
  throw SessionEnd{why};
}

void CheckSessionLimits(const Game& game) {
  LeaveIfHungUp();
  const Instant now = Now();
  if (now > EndOfSessionTime(game)) EndSession(Ending::TimeUp);
  if (now > game.LastKeyTime + INACTIVITY_LIMIT) EndSession(Ending::Idle);
  if (!HasFreeMemory(LOW_MEMORY_BYTES)) EndSession(Ending::OutOfMemory);
}

Instant NextSessionLimit(const Game& game) {
  return std::min(EndOfSessionTime(game), game.LastKeyTime + INACTIVITY_LIMIT) + TICK;
}

}  // namespace talvern::grevin
