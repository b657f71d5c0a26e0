// A real game on a pseudo-terminal, played by the benchmark as a slow and steady player would: it
// answers whatever the game asks once the screen has stood still, and lets every meter run out.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "bench/club.h"

namespace talvern::bench {

// Where the player sits: at the game's own terminal, or at the other end of its line.
enum class Seat { Console, Line };

class Golfer {
 public:
  // Starts the game in the club's folder for the player of that slot.
  Golfer(Club& club, int slot, Seat seat = Seat::Console);

  pid_t Id() const { return game_.Id(); }
  testing::Pty& Screen() { return screen_; }

  // Waits for the options menu, giving the password on the way if the game asks for it.
  [[nodiscard]] bool LogIn();
  // Goes out onto the course from the options menu.
  void TeeOff() { screen_.Send("1"); }

  // Takes in what the game has sent, and answers it if the screen has stood still long enough.
  void Play();
  [[nodiscard]] bool PlayUntil(std::string_view text);

  // Plays on to the next flight meter, lets it run out, and gives the time from its first block to
  // the power meter's message. A key then stops the power meter at once. `meanwhile` runs between
  // the looks at the screen.
  std::optional<Duration> TimeFlightMeter(const std::function<void()>& meanwhile);

 private:
  int slot_;
  testing::Pty screen_;
  testing::Process game_;
  std::chrono::steady_clock::time_point lastOutput_;
};

// Sends the keys when the question is there.
[[nodiscard]] bool Answer(testing::Pty& screen, std::string_view question, std::string_view keys);

}  // namespace talvern::bench
