/*
 * Plays the game from what the screen shows: it presses Enter at every wait and, once a key has
 * answered the aim, stops the flight meter and then the power meter at the wanted steps. PlayUntil
 * is the loop that does this, and PlayStroke runs it for one swing.
 */
#include "tests/game/play/golfer.h"

#include <algorithm>

#include "common/text.h"
#include "game/session/layout.h"
#include "game/session/output.h"

namespace talvern::testing {
namespace {

using namespace grevin;

bool MessageHas(std::string_view text) {
  return Contains(RowText(MESSAGE_ROW), text);
}

// A key counts for the block that is drawn after it.
bool IsAboutToDraw(int row, int step) {
  // For step 5 the key is due once block 4 stands, in column METER_COL + 3. Step 1 has no block
  // before it.
  return step <= 1 || GetCell(row, METER_COL + step - 2).Glyph == U'█'_cp;
}

// A mark in column METER_COL + 5 gives 5, the step whose block ends just before it.
int MarkedPower() {
  return static_cast<int>(RowText(POWER_BAR_ROW).find(U'▓'_cp, METER_COL - 1)) - (METER_COL - 1);
}

}  // namespace

bool IsAtOptionMenu(const Station& station) {
  return station.IsWaitingForKey() && MessageHas("Enter a selection");
}

bool Golfer::PlayUntil(Station& station, const std::function<bool()>& done) {
  constexpr int MOST_KEYS = 20'000;
  bool isDone = false;
  // Once done() has held, isDone stays set and every later wait fails at once, which ends the
  // loop.
  const auto await = [&](auto condition) {
    return !isDone &&
           station.RunUntil([&] { return (isDone = isDone || done()) || condition(); }) && !isDone;
  };
  const auto stopMeter = [&](std::string_view message, int row, int step) {
    step += RandomBelow(Nerves, 2 * Unsteadiness + 1) - Unsteadiness;
    // Unsteadiness may carry the step off either end of the meter, where no block would ever
    // match.
    step = std::clamp(step, 1, METER_STEPS);
    if (!await([&] { return MessageHas(message) && IsAboutToDraw(row, step); })) return false;
    station.PressAhead(KEY_ENTER);
    return true;
  };
  for (int keys = 0; keys < MOST_KEYS && await([&] { return station.IsWaitingForKey(); }); ++keys) {
    // Read before the key is pressed, as the answer may replace the message.
    const bool wasAim = MessageHas("Enter direction");
    station.Press(KEY_ENTER);
    if (!wasAim) continue;
    const int power = PowerStep.value_or(MarkedPower());
    if (stopMeter("ENTER=Set", FLIGHT_BAR_ROW, FlightStep) &&
        stopMeter("set power", POWER_BAR_ROW, power)) {
      ++Swings;
    }
  }
  return isDone;
}

void Golfer::PlayStroke(Station& station) {
  const int before = Swings;
  // The station may already be at the option menu, so a new swing is required as well.
  EXPECT_TRUE(PlayUntil(station, [&] { return Swings > before && IsAtOptionMenu(station); }))
      << ScreenText();
}

}  // namespace talvern::testing
