// The window over the play screen in which the login and the options menu take place.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/session/game.h"

namespace talvern::grevin {

inline constexpr Pen ASKING_PEN{{BLINK + WHITE, MAGENTA}, {BLINK + WHITE, BLACK}};
inline constexpr Pen WARNING_PEN{{YELLOW, MAGENTA}, {WHITE, BLACK}};

struct Caption {
  int Row = 0;
  int Col = 0;
  std::string_view Text;
};

using Captions = std::initializer_list<Caption>;

void DrawLoginWindow(Game& game);
void ClearLoginWindow(Game& game);
void PrintCaptions(Game& game, const Pen& pen, Captions captions);

// If that is a change, redraws the play screen and the window in the other display's colours.
void SwitchDisplay(Game& game, bool mono);

// These say why in an empty window and end the session: after a key, or after a short pause.
[[noreturn]] void TurnAway(Game& game, const Pen& pen, Captions reason, Duration keyWait = 30s);
[[noreturn]] void TurnAwayAtOnce(Game& game, Captions reason);

[[noreturn]] void TurnAwayUnknown(Game& game);

}  // namespace talvern::grevin
