// The two timed meters and their legends.
#pragma once

#include "game/play/rules.h"
#include "game/session/input.h"

namespace talvern::grevin {

// The step, 1 to 39, at which a key stopped the bar. Only the flight meter can be cancelled.
Entry<int> RunFlightMeter(Game& game);
int RunPowerMeter(Game& game);

// Grows both bars as they grew for that swing.
void ReplayMeters(Game& game, const Swing& swing);

// Where to stop the bars for a straight ball that goes as far as the pin.
void DrawTargetMarks(Game& game, int club);

void DrawShotLegends(Game& game);

// Kept on purpose: the 160-foot scale is spaced a little differently when it is redrawn.
enum class Scale { Fresh, Redrawn };
void DrawPuttLegends(Game& game, Scale scale);

// The green's view and its legends, after the whole screen has been redrawn.
void DrawPuttMeter(Game& game);

}  // namespace talvern::grevin
