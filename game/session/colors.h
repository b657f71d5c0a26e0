/*
 * Defines the text colours and the pens made of them. A pen holds one foreground and background
 * pair for each kind of display, so drawing code can name a purpose and need not ask which display
 * is in use.
 */
#pragma once

#include "common/display.h"

namespace talvern::grevin {

// These are the PC text-mode colour numbers. Adding 8 gives the bright form: GREEN is 2 and
// LIGHT_GREEN 10, BROWN 6 and YELLOW 14.
inline constexpr int BLACK = 0;
inline constexpr int BLUE = 1;
inline constexpr int GREEN = 2;
inline constexpr int CYAN = 3;
inline constexpr int RED = 4;
inline constexpr int MAGENTA = 5;
inline constexpr int BROWN = 6;
inline constexpr int GREY = 7;
inline constexpr int DARK_GREY = 8;
inline constexpr int LIGHT_GREEN = 10;
inline constexpr int LIGHT_CYAN = 11;
inline constexpr int YELLOW = 14;
inline constexpr int WHITE = 15;
// Lies just above the 16 colours, so BLINK + WHITE is 31 and the colour can still be told from it.
inline constexpr int BLINK = 16;  // added to a foreground

struct Colors {
  int Foreground = GREY;
  int Background = BLACK;

  bool operator==(const Colors&) const = default;
};

// The colours of something on a colour display, and on a monochrome one.
using Pen = PerDisplay<Colors>;

constexpr Pen Always(Colors colors) {
  return {colors, colors};
}

inline constexpr Pen PLAIN_PEN = Always({GREY, BLACK});
inline constexpr Pen BRIGHT_PEN = Always({WHITE, BLACK});
inline constexpr Pen UNSEEN_PEN = Always({BLACK, BLACK});
// Without colour, a field stands out by being reversed, black on grey.
inline constexpr Pen FIELD_PEN{{WHITE, RED}, {BLACK, GREY}};
inline constexpr Pen PROMPT_PEN{{BLINK + YELLOW, BLACK}, {BLINK + WHITE, BLACK}};
// On a monochrome display this pen, MENU_PEN and ENTRY_LINE_PEN all look like PLAIN_PEN.
inline constexpr Pen PANEL_PEN{{WHITE, BLUE}, {GREY, BLACK}};
inline constexpr Pen MENU_PEN{{WHITE, RED}, {GREY, BLACK}};
inline constexpr Pen ENTRY_LINE_PEN{{WHITE, MAGENTA}, {GREY, BLACK}};
inline constexpr Pen WINDOW_PEN{{WHITE, MAGENTA}, {WHITE, BLACK}};
inline constexpr Pen ON_GRASS_PEN{{WHITE, GREEN}, {WHITE, BLACK}};
inline constexpr Pen RESTING_BALL_PEN{{BLINK + WHITE, GREEN}, {BLINK + WHITE, BLACK}};

}  // namespace talvern::grevin
