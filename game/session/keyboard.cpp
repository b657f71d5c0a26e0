#include "game/session/keyboard.h"

#include <algorithm>

#include "common/waiting.h"
#include "game/session/watchdog.h"
#include "platform/line.h"

namespace talvern::grevin {
namespace {

constexpr Duration LINE_PROBE_INTERVAL = 5s;
constexpr Duration MESSAGE_WAIT = 30s;

enum class Watchdog { Running, Resting };

// Of the keys that arrive together, all but the first are dropped: that keeps line noise and the
// tail of an arrow key's sequence out of the entries.
std::optional<Key> ReadCallerKey(Game& game) {
  const std::string received = ReceiveFromLine();
  if (!received.empty()) {
    game.LastLineCheck = Now();
    return CodeOf(received.front());
  }
  if (Now() > game.LastLineCheck + LINE_PROBE_INTERVAL) {
    SendToLine(std::string(1, '\0'));  // a write is what shows up a dead line
    game.LastLineCheck = Now();
  }
  return std::nullopt;
}

Instant NextLineProbe(const Game& game) {
  return game.Output.RemoteActive ? game.LastLineCheck + LINE_PROBE_INTERVAL + TICK : NEVER;
}

std::optional<Key> AwaitKeyUntil(Game& game, Instant deadline, Watchdog watchdog) {
  game.LastKeyTime = Now();
  for (;;) {
    const std::optional<Key> key = ReadKey(game);
    if (key) game.LastKeyTime = Now();
    if (watchdog == Watchdog::Running) CheckSessionLimits(game);
    if (key || Now() >= deadline) return key;

    const Instant limit = watchdog == Watchdog::Running ? NextSessionLimit(game) : NEVER;
    SetCursorShape(CursorShape::Underline);
    WaitForInput(std::min({deadline, limit, NextLineProbe(game)}));
    SetCursorShape(CursorShape::Hidden);
  }
}

}  // namespace

std::optional<Key> ReadKey(Game& game) {
  LeaveIfHungUp();
  const std::optional<Key> pendingKey =
      game.Output.RemoteActive ? ReadCallerKey(game) : std::nullopt;
  const std::optional<Key> localKey = TakeKey();
  return localKey ? localKey : pendingKey;
}

Key AwaitKey(Game& game) {
  return AwaitKeyUntil(game, NEVER, Watchdog::Running).value();
}

char AwaitAnswer(Game& game, std::string_view answers, char usual) {
  for (;;) {
    const Key key = Upper(AwaitKey(game));
    if (key == KEY_ENTER) return usual;
    if (IsOneOf(key, answers)) return static_cast<char>(key);
  }
}

Key AwaitMessageKey(Game& game) {
  return AwaitKeyUntil(game, Now() + MESSAGE_WAIT, Watchdog::Running).value_or(KEY_ENTER);
}

void AwaitPartingKey(Game& game, Duration limit) {
  ClearKeyBuffer();
  AwaitKeyUntil(game, Now() + limit, Watchdog::Resting);
}

}  // namespace talvern::grevin
