// What all the pages share: drawing in the view pane, and asking on its status line.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/session/output.h"

namespace talvern::grevin {

inline constexpr Pen INVERSE_PEN = Always({BLACK, GREY});
inline constexpr Pen HEADING_PEN{{WHITE, BROWN}, {BLACK, GREY}};
inline constexpr Pen YELLOW_PEN{{YELLOW, BLACK}, {WHITE, BLACK}};

inline constexpr std::string_view PRESS_TO_CONTINUE = "       PRESS A KEY TO CONTINUE       ";
inline constexpr std::string_view PRESS_TO_READ_MORE = "       PRESS A KEY TO READ MORE      ";

// A page of text: the rows above the status line.
using PageLines = std::array<std::string, PANE_ROWS - 1>;

// The lines of the text, each in the place on the page that it has in the text.
PageLines SplitIntoLines(std::string_view text);

void DrawPage(Game& game, const Pen& pen, const PageLines& lines);

// One row, filled or cut to the width of the pane.
void DrawRow(Game& game, int row, const Pen& pen, std::string_view text);

// The same, one column narrower: the first holds a half block, which keeps a coloured background
// off the frame.
void DrawEdgedRow(Game& game, int row, const Pen& pen, std::string_view text);

// A word in outline letters, on the top rows of the pane.
using OutlineTitle = std::array<std::string_view, 3>;
void DrawTitle(Game& game, const OutlineTitle& title);

// Exactly `width` characters.
std::string Centred(std::string_view text, int width);

// Each of the rest shows its prompt on the status line, and erases it after the key.
void AwaitPageKey(Game& game, std::string_view prompt);

// Y or N; Enter is Y.
bool AskToGoOn(Game& game, std::string_view prompt);

// O for another player, S for a scan of them all. Any other key, or none, is the player's own.
enum class Whose { Own, Other, Everyone };
Whose AskWhose(Game& game, std::string_view prompt);

}  // namespace talvern::grevin
