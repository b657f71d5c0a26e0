/*
 * Grows two timed bars, one cell per step, and takes the step at which a key arrives as the value
 * for flight or power. Replays draw the same bars from a stored swing with the same delays. Each
 * legend sits on the row above its bar. On the green, legend and power mark both take their scale
 * from PuttScale of the distance to the pin, so they agree as long as the ball has not moved.
 */
#include "game/play/meters.h"

#include <algorithm>

#include "common/waiting.h"
#include "game/play/course/views.h"
#include "game/session/keyboard.h"
#include "game/session/layout.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

// Less than a tick, so each step lasts one and a full bar 2.14 seconds.
constexpr float FlightMeterDelay = 0.01f;
constexpr float PowerMeterDelay = 0.01f;
constexpr float LEAD_SECONDS = 0.5f;

constexpr Pen BAR_PEN{{YELLOW, BLACK}, {GREY, BLACK}};
constexpr Pen MARK_PEN{{BLINK + YELLOW, GREY}, {BLINK + WHITE, GREY}};

// Kept on purpose, though it is one cell right of the straight step.
constexpr int STRAIGHT_MARK_COL = 60;

// Steps count from 1, so step 1 falls on METER_COL itself.
void DrawBlock(Game& game, int row, int step) {
  PrintAt(game, row, METER_COL + step - 1, BAR_PEN, "█"_cp);
}

// The watchdog rests while a bar grows.
Entry<int> RunBar(Game& game, int row, float delay) {
  // The key is looked for after the block is drawn, so the value is at least 1. Esc gives the step
  // too, but flagged as a cancel. A bar that nobody stops ends at METER_STEPS, just as if a key
  // had come on the last step.
  WaitSeconds(LEAD_SECONDS);
  for (int step = 1; step <= METER_STEPS; ++step) {
    DrawBlock(game, row, step);
    if (const std::optional<Key> key = ReadKey(game)) return {step, key == KEY_ESC};
    WaitSeconds(delay);
  }
  return {METER_STEPS};
}

void ReplayBar(Game& game, int row, int steps, float delay) {
  for (int step = 1; step <= steps; ++step) {
    DrawBlock(game, row, step);
    WaitSeconds(delay);
  }
}

// The background applies to colour displays only; monochrome keeps the panel's pen.
void DrawLegend(Game& game, int barRow, std::string_view text, int background = BLUE) {
  PrintAt(game, barRow - 1, METER_COL, {{WHITE, background}, PANEL_PEN.Mono}, text);
}

}  // namespace

Entry<int> RunFlightMeter(Game& game) {
  ShowGameMessage(game, CurrentPlayer(game).OnGreen ? "  ENTER=Set Alignment   ESC=Cancel   "
                                                    : "ENTER=Set Flight Pattern  ESC=Cancel ");
  return RunBar(game, FLIGHT_BAR_ROW, FlightMeterDelay);
}

// Drops the cancel flag, so Esc stops this bar like any other key and the swing goes ahead.
int RunPowerMeter(Game& game) {
  ShowGameMessage(game, "  Press a key to set power of swing. ");
  return RunBar(game, POWER_BAR_ROW, PowerMeterDelay).Value;
}

void ReplayMeters(Game& game, const Swing& swing) {
  ReplayBar(game, FLIGHT_BAR_ROW, swing.FlightCount, FlightMeterDelay);
  ReplayBar(game, POWER_BAR_ROW, swing.PowerCount, PowerMeterDelay);
}

void DrawTargetMarks(Game& game, int club) {
  const int distance = DistanceToPin(game);
  const float steps = CurrentPlayer(game).OnGreen
                          ? 37.0f * Real(distance) / Real(PuttScale(distance))
                          : 39.0f * Real(distance) / Real(game.ClubDistance[club]);
  // With 150 yards to go and a club of 200, 39 * 150 / 200 = 29.25 puts the mark 29 cells right of
  // METER_COL. At 200 yards it would be 39 cells, one past the end, so it is held on the last
  // cell, as it is for a pin out of the club's reach. On the green the club plays no part.
  const int powerCol = std::min(Round(Real(METER_COL) + steps), METER_COL + METER_STEPS - 1);
  PrintAt(game, FLIGHT_BAR_ROW, STRAIGHT_MARK_COL, MARK_PEN, "▓"_cp);
  PrintAt(game, POWER_BAR_ROW, powerCol, MARK_PEN, "▓"_cp);
}

void DrawShotLegends(Game& game) {
  DrawLegend(game, FLIGHT_BAR_ROW, FLIGHT_LEGEND);
  DrawLegend(game, POWER_BAR_ROW, POWER_LEGEND);
}

void DrawPuttLegends(Game& game, Scale scale) {
  DrawLegend(game, FLIGHT_BAR_ROW, "     Pull       Straight      Push     ");
  const auto draw = [&](std::string_view feet, int background) {
    DrawLegend(game, POWER_BAR_ROW, feet, background);
  };
  // The text must match the scale that PuttScale gives, since the power mark is placed by the same
  // number. Each scale has its own background, and Scale matters only to the longest.
  switch (PuttScale(DistanceToPin(game))) {
    case 20: return draw("0  2   4   6  8  10  12  14  16  18  20", BROWN);
    case 40: return draw("0   5   10   15   20   25   30   35  40", MAGENTA);
    case 80: return draw("0  10   20   30   40   50   60   70  80", GREEN);
    default:
      return draw(scale == Scale::Fresh ? "0  20  40   60   80  100  120  140  160"
                                        : "0  20  40   60   80   100  120  140 160",
                  BLUE);
  }
}

void DrawPuttMeter(Game& game) {
  DrawGreenView(game, Redraw::Force);
  DrawPuttLegends(game, Scale::Redrawn);
}

}  // namespace talvern::grevin
