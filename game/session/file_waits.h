// Waiting for a file or record that another station holds, with the watchdog running.
#pragma once

#include <string_view>
#include <utility>

#include "common/waiting.h"
#include "game/session/output.h"
#include "game/session/refusals.h"
#include "game/session/watchdog.h"

namespace talvern::grevin {

// Repeats a file operation until it succeeds, and gives its result. `announce` runs after the first
// failure, and then `withdraw` after the success.
//
// Before the login a refusal means that the station lacks the rights to play at all. After it there
// is a score to lose, so the station keeps trying for as long as the watchdog lets it.
auto RetryFileOperation(Game& game, auto attempt, auto announce, auto withdraw, Duration pause) {
  decltype(attempt()) result{};
  bool announced = false;
  const auto between = [&] {
    if constexpr (std::is_base_of_v<FileResult, decltype(result)>) {
      if (result == FileStatus::Refused && !game.CurrentSlot) RefuseWithoutAccess(game);
    }
    if (!std::exchange(announced, true)) announce();
    CheckSessionLimits(game);
  };
  RetryUntil([&] { return static_cast<bool>(result = attempt()); }, between, pause);
  if (announced) withdraw();
  return result;
}

// With a message in the box for as long as it takes.
auto WaitForFile(Game& game, std::string_view message, auto attempt, Duration pause = RETRY_PAUSE) {
  return RetryFileOperation(
      game, attempt, [&] { ShowNotice(game, message); }, [&] { ClearGameMessage(game); }, pause);
}

// For the waits before the play screen is up.
inline void ShowWaitingScreen(Game& game, int col, std::string_view text) {
  ClearScreen(game);
  PrintAt(game, 11, 31, "One moment please...");
  PrintAt(game, 14, col, text);
}

// How long a last write may wait for a lock once the session is ending.
inline constexpr Duration EXIT_PATIENCE = 2s;

inline constexpr std::string_view ONE_MOMENT = "        ONE MOMENT PLEASE...         ";
inline constexpr std::string_view WAITING_FOR_PLAYERS = "  WAITING FOR PLAYER FILE UNLOCK...  ";

}  // namespace talvern::grevin
