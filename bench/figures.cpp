/*
 * Starts the real programs on pseudo-terminals, times them or reads their processor time and
 * memory, and turns each result into a Figure with its verdict. Launching, Echoing, Waiting and
 * Crowding each set up their own stations, and the helpers above them measure and format. A step
 * that does not come about throws through Require, so a figure is never made from a failed setup.
 * Stations and their folder are locals, so they are gone before the next part starts.
 */
#include "bench/figures.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "bench/golfer.h"
#include "bench/usage.h"
#include "common/numbers.h"
#include "common/players_file.h"
#include "game/session/layout.h"

namespace talvern::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace testing;

// Long enough for a program to have drawn all that a key made it draw.
constexpr Duration SETTLING = 20ms;

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// Takes its own copy to sort. There must be at least one time. With 25 times it gives the one at
// index 12, and with an even number the later of the middle two.
Duration Median(std::vector<Duration> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(decimals);
  text << value;
  return text.str();
}

std::string InMilliseconds(Duration time) {
  return Fixed(std::chrono::duration<double, std::milli>(time).count(), 3) + " ms";
}

std::string InSeconds(Duration time) {
  return Fixed(std::chrono::duration<double>(time).count(), 3) + " s";
}

std::string InPercent(double share) {
  return Fixed(share * 100, 3) + " %";
}

std::string InMiB(std::int64_t bytes) {
  return Fixed(static_cast<double>(bytes) / (1 << 20), 2) + " MiB";
}

// The conversion to double keeps the fraction: 3 ms over 2 ms gives 1.5, where whole-number
// durations would give 1.
double Ratio(Duration figure, Duration yardstick) {
  return std::chrono::duration<double>(figure) / yardstick;
}

// From the start to the end of a program that shows nothing.
Duration RunTime(const std::string& program) {
  Pty screen;
  const Clock::time_point start = Clock::now();
  const Process process({.Command = {program}, .Terminal = &screen});
  siginfo_t ending{};
  waitid(P_PID, process.Id(), &ending, WEXITED | WNOWAIT);  // the process reaps it
  return Clock::now() - start;
}

Duration TimeToPassword() {
  Pty screen;
  const Clock::time_point start = Clock::now();
  const Process game({.Command = {"./grevin"}, .Terminal = &screen});
  Require(screen.RunUntil([&] { return screen.Has("Enter your password"); }), "no password prompt");
  // The time is taken before the game and its screen are destroyed, so shutting them down is not
  // counted.
  return Clock::now() - start;
}

// The least program that waits for a key.
struct BareEcho {
  // Until the program has set raw mode, the terminal itself may echo a key, and that would be
  // timed in the program's place.
  BareEcho() {
    Require(Screen.RunUntil([&] { return Screen.IsRaw(); }), "the echo never started");
  }

  // Must stay ahead of Program, which is given its address at the start and has to be destroyed
  // before it.
  Pty Screen;
  Process Program{{.Command = {ProgramPath("bare_echo")}, .Terminal = &Screen}};
};

// From each key to the change that it makes on the screen.
Duration EchoTime(Pty& screen, std::string_view keys, int runs) {
  std::vector<Duration> times;
  for (int run = 0; run < runs; ++run) {
    // Takes in output until the screen has been quiet for 20 ms, so that late drawing from the
    // last key is not mistaken for the echo of the next.
    while (screen.Pump(SETTLING)) {
    }
    const std::string before = screen.Screen().Text();
    const Clock::time_point start = Clock::now();
    // Goes round the keys, one for each run. With "1\x7f", run 0 types a 1 and run 1 deletes it,
    // so the screen changes each time and the entry never fills up.
    screen.Send(keys.substr(run % keys.size(), 1));
    Require(screen.RunUntil([&] { return screen.Screen().Text() != before; }), "no echo");
    times.push_back(Clock::now() - start);
  }
  return Median(times);
}

// Brings a game in its own folder to the aiming prompt and times keys there, from the console or
// over the line. Either limit is enough: 0.8 ms against a bare echo of 0.1 ms is 8x, yet it
// reaches the target.
Figure Echo(Seat seat, const Setting& setting, Duration bare) {
  Club club(setting.Installed);
  Golfer golfer(club, 0, seat);
  Require(golfer.LogIn(), "no options menu");
  golfer.TeeOff();
  Require(golfer.PlayUntil("Enter direction to aim"), "no aim");
  const Duration game = EchoTime(golfer.Screen(), "1\x7f", setting.Runs);
  const double ratio = Ratio(game, bare);
  return {seat == Seat::Console ? "Key to echo, locally" : "Key to echo, on the line",
          InMilliseconds(game), InMilliseconds(bare) + " bare echo",
          "3x or 1 ms (" + Fixed(ratio, 2) + "x)", ratio <= 3 || game < 1ms};
}

// Shares are fractions of one core, so a target of 0.0005 is shown as 0.050 %.
Figure ProcessorTime(std::string name, double share, double ticking, double target) {
  return {std::move(name), InPercent(share), InPercent(ticking) + " waking at every tick",
          InPercent(target), share <= target};
}

Figure PeakMemory(std::string name, pid_t process, pid_t yardstick) {
  constexpr std::int64_t TARGET = 3 << 20;
  // The qualifier is needed, as this function hides the one of the same name in testing.
  const std::int64_t peak = testing::PeakMemory(process);
  return {std::move(name), InMiB(peak), InMiB(testing::PeakMemory(yardstick)) + " bare echo",
          InMiB(TARGET), peak <= TARGET};
}

// How long a full bar lasts: a tick for each step.
constexpr Duration FULL_BAR = grevin::METER_STEPS * TICK;

// Shows the mean but judges each time by itself. Bars at 1.00, 1.00 and 1.03 of the full length
// average 1.01, yet the figure misses because of the last. The list must not be empty, as the sum
// is divided by its size.
Figure Meters(std::string name, const std::vector<Duration>& times) {
  const Duration sum = std::accumulate(times.begin(), times.end(), Duration{});
  const bool steady = std::ranges::all_of(
      times, [](Duration time) { return std::abs(Ratio(time, FULL_BAR) - 1) <= 0.02; });
  return {std::move(name),
          InSeconds(sum / std::ssize(times)) + " (" + IntToText(std::ssize(times)) + ")",
          InSeconds(FULL_BAR) + " 39 ticks", "2 %", steady};
}

// Gives exactly as many times as asked for or throws, so a mean is never taken over fewer meters.
std::vector<Duration> TimeMeters(Golfer& golfer, int count,
                                 const std::function<void()>& meanwhile) {
  std::vector<Duration> times;
  for (int meter = 0; meter < count; ++meter) {
    const std::optional<Duration> time = golfer.TimeFlightMeter(meanwhile);
    Require(time.has_value(), "no meter");
    times.push_back(*time);
  }
  return times;
}

// A station that plays alone, for a window and then for some meters.
struct Solo {
  double Share = 0;
  std::vector<Duration> Meters;
};

Solo PlayAlone(const Setting& setting) {
  Club club(setting.Installed);
  Golfer golfer(club, 0);
  Require(golfer.LogIn(), "no options menu");
  golfer.TeeOff();
  Solo solo;
  // The game is played all through the window, as it would otherwise stop at its next question and
  // show only the cost of waiting.
  solo.Share = CoreShares({golfer.Id()}, setting.Window, [&] { golfer.Play(); }).front();
  solo.Meters = TimeMeters(golfer, setting.Meters, [] {});
  return solo;
}

}  // namespace

Figures Launching(const Setting& setting) {
  const Club club(setting.Installed);
  std::vector<Duration> empty;
  std::vector<Duration> game;
  // One run more than asked for, as the first is dropped: 25 runs make 26 starts of each program.
  // The two take turns, so that a change in the machine's load falls on both.
  for (int run = 0; run <= setting.Runs; ++run) {
    empty.push_back(RunTime(ProgramPath("empty_program")));
    game.push_back(TimeToPassword());
  }
  // The first of each only brings the program into the cache.
  const Duration emptyTime = Median({empty.begin() + 1, empty.end()});
  const Duration gameTime = Median({game.begin() + 1, game.end()});
  const double ratio = Ratio(gameTime, emptyTime);
  return {{"Launch to the password prompt, 99 on file", InMilliseconds(gameTime),
           InMilliseconds(emptyTime) + " empty program", "2x (" + Fixed(ratio, 2) + "x)",
           ratio <= 2}};
}

Figures Echoing(const Setting& setting) {
  BareEcho echo;
  // Measured once and used for both seats, so their ratios share one yardstick.
  const Duration bare = EchoTime(echo.Screen, "1", setting.Runs);
  return {Echo(Seat::Console, setting, bare), Echo(Seat::Line, setting, bare)};
}

// A game waits for a key at its options menu and another for a player's card, which a third station
// holds; the utility waits for a key at its main menu.
Figures Waiting(const Setting& setting) {
  Club club(setting.Installed);
  Golfer atMenu(club, 0);
  Require(atMenu.LogIn(), "no options menu");
  // Locks a single byte, PLAYER_REC_BYTES past the start of slot 1's range. It has to be held
  // before the second game gives its password, or that game would go on to its menu.
  const OtherStation holder(PLAYERS_FILE, {SlotRange(1).Offset + PLAYER_REC_BYTES, 1});
  Golfer atLock(club, 1);
  Require(Answer(atLock.Screen(), "Enter your password", Club::Password(1) + "\r") &&
              atLock.Screen().Shows("WAITING FOR PLAYER FILE UNLOCK"),
          "no wait for the lock");
  Pty utilityScreen;
  const Process utility({.Command = {"./grevman"}, .Terminal = &utilityScreen});
  Require(utilityScreen.Shows("Press Enter to "), "no main menu");
  // Takes no part in the shares; it is there for the memory comparison at the end.
  const BareEcho echo;
  const Process ticking({.Command = {ProgramPath("tick_waiter")}});

  const std::vector<double> shares =
      CoreShares({atMenu.Id(), utility.Id(), atLock.Id(), ticking.Id()}, setting.Window, [&] {
        // Only takes in output and sends no key, so that the programs go on waiting for the whole
        // window.
        for (Pty* screen : {&atMenu.Screen(), &atLock.Screen(), &utilityScreen}) screen->Pump();
      });
  // The utility at its largest, as it shows a player.
  Require(Answer(utilityScreen, "Press Enter to ", "p") &&
              Answer(utilityScreen, "Select the appropriate function", "a") &&
              Answer(utilityScreen, "Highlight the player to view", "\r") &&
              utilityScreen.Shows("Player Name.."),
          "no player page");
  // The shares come in the order of the processes given above: menu, utility, lock and tick
  // waiter. The utility's memory is read last, once the player page has been drawn.
  return {ProcessorTime("Waiting for a key, game", shares[0], shares[3], 0.0005),
          ProcessorTime("Waiting for a key, utility", shares[1], shares[3], 0.0005),
          ProcessorTime("Waiting for a lock, game", shares[2], shares[3], 0.01),
          PeakMemory("Peak memory, utility", utility.Id(), echo.Program.Id())};
}

// One station plays alone, and then among 98 others.
Figures Crowding(const Setting& setting) {
  // Runs to its end before the crowd's folder is made, so the lone station shares the machine with
  // none of the others.
  const Solo solo = PlayAlone(setting);
  Club club(setting.Installed);
  // A deque builds each golfer in place and never moves it as it grows. A vector would have to
  // move golfers whose screens their processes already use.
  std::deque<Golfer> crowd;
  for (int slot = 1; slot < MAX_PLAYERS; ++slot) crowd.emplace_back(club, slot);
  Golfer timed(club, 0);
  std::vector<pid_t> stations{timed.Id()};
  for (Golfer& golfer : crowd) {
    Require(golfer.LogIn(), "no options menu in the crowd");
    golfer.TeeOff();
    stations.push_back(golfer.Id());
  }
  Require(timed.LogIn(), "no options menu");
  timed.TeeOff();
  // Also handed to TimeMeters, so that the other stations keep playing while the one station's
  // bars are timed.
  const auto playing = [&] {
    for (Golfer& golfer : crowd) golfer.Play();
  };
  const std::vector<double> shares = CoreShares(stations, setting.Window, [&] {
    playing();
    timed.Play();
  });
  const std::vector<Duration> among = TimeMeters(timed, setting.Meters, playing);
  // Adds up all the stations, the timed one included, so the target of 0.5 is half of one core for
  // the whole crowd.
  const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
  const BareEcho echo;
  return {
      Meters("A full meter bar, alone", solo.Meters),
      Meters("A full meter bar, 99 playing", among),
      {"99 stations playing at once", InPercent(total),
       InPercent(solo.Share * MAX_PLAYERS) + " 99 times one alone", InPercent(0.5), total <= 0.5},
      PeakMemory("Peak memory, game", timed.Id(), echo.Program.Id())};
}

}  // namespace talvern::bench
