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

void ReceiveCallerKeys(Game& game) {
  const std::string received = ReceiveFromLine();
  if (!received.empty()) {
    game.CallerKeys.Receive(received);
    game.LastLineCheck = Now();
  } else if (Now() > game.LastLineCheck + LINE_PROBE_INTERVAL) {
    SendToLine(std::string(1, '\0'));  // a write is what shows up a dead line
    game.LastLineCheck = Now();
  }
}

// A caller's arrow or function key counts as one Esc, and the rest of its sequence is dropped. The
// sequence is parsed rather than taken as all that came with the Esc, since the keys typed after
// it may come in the same piece. A terminal sends a key's sequence in one write, so one cut off
// where the keys in hand end is dropped as far as it goes. An Esc not followed by "[" or "O" is a
// key of its own.
std::size_t EscapeLength(std::string_view keys) {
  if (keys.size() < 2 || !IsOneOf(keys[1], "[O")) return 1;
  const std::size_t length = DecodeKey(keys).Length;
  return length == 0 ? keys.size() : length;
}

std::optional<Key> TakeCallerKey(Game& game) {
  const std::string_view waiting = game.CallerKeys.Waiting();
  if (waiting.empty()) return std::nullopt;
  const Key key = CodeOf(waiting.front());
  game.CallerKeys.Take(key == KEY_ESC ? EscapeLength(waiting) : 1);
  return key;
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
  if (game.Output.RemoteActive) ReceiveCallerKeys(game);
  const std::optional<Key> localKey = TakeKey();
  return localKey ? localKey : TakeCallerKey(game);
}

void ClearKeyBuffer(Game& game) {
  talvern::ClearKeyBuffer();
  if (game.Output.RemoteActive) DropFromLine();
  game.CallerKeys.Clear();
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
  ClearKeyBuffer(game);
  AwaitKeyUntil(game, Now() + limit, Watchdog::Resting);
}

}  // namespace talvern::grevin
