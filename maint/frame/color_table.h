// How everything looks, on a colour display and on a monochrome one.
#pragma once

#include "common/display.h"
#include "maint/frame/screen.h"

namespace talvern::grevman {

using Color = PerDisplay<Attribute>;

struct BoxStyle {
  Color Box;  // the frame and the ground
  Color Text = Box;
  Color Active = Text;  // the bar of a list, the answer to a question, the field being edited
  Color Value = Text;   // the other fields of a form
  FrameStyle Frame = DOUBLE_FRAME;
  bool Shadow = true;
};

namespace ColorTable {

// The main screen, from the top down.
inline constexpr Color TITLE{0x1F, 0x0F};
inline constexpr Color BESIDE_TITLE{0x09, 0x07};
inline constexpr Color BELOW_TITLE{0x28, 0x0F};
inline constexpr Color BACKGROUND{0x2A, 0x07};
inline constexpr Color INSTRUCTION{0x21, 0x07};
inline constexpr Color ABOVE_STATUS{0x29, 0x0F};
inline constexpr Color STATUS{0x70, 0x70};
inline constexpr Color BELOW_STATUS{0x01, 0x0F};

// The main menu.
inline constexpr Color PANEL{0x70, 0x07};
inline constexpr Color LIT_EDGE{0x7F, 0x0F};
inline constexpr Color SHADED_EDGE{0x78, 0x07};
inline constexpr Color HOT_LETTER{0x7F, 0x0F};
inline constexpr Color SELECTED_ITEM{0xF1, 0x87};
inline constexpr Color SELECTED_HOT_LETTER{0xFB, 0x8F};

// Boxes that tell.
inline constexpr BoxStyle MESSAGE{.Box = {0x4F, 0x07}};
inline constexpr BoxStyle REFUSAL{.Box = {0x4F, 0x0F}};
inline constexpr BoxStyle SUCCESS{.Box = {0x5F, 0x0F}};
inline constexpr BoxStyle PROGRESS{.Box = {0x3F, 0x0F}};
inline constexpr BoxStyle PLAYER_PAGE{.Box = {0x5F, 0x07}};
inline constexpr BoxStyle PLAYER_SUMMARY{.Box = {0x2F, 0x0F}, .Frame = SINGLE_FRAME};
inline constexpr BoxStyle TOURNEY_PAGE{.Box = {0x5F, 0x0F}, .Frame = SINGLE_FRAME, .Shadow = false};
inline constexpr BoxStyle INDEX_PROGRESS{.Box = {0x6F, 0x0F}, .Active = {0x7E, 0x07}};

// Boxes that ask.
inline constexpr BoxStyle LIST{.Box = {0x5F, 0x0F}, .Active = {0x4F, 0x70}};
inline constexpr BoxStyle QUESTION{.Box = {0x2F, 0x0F}, .Active = {0x3F, 0x70}};
inline constexpr BoxStyle GRAVE_QUESTION{
    .Box = {0x5F, 0x0F}, .Text = {0xDF, 0x0F}, .Active = {0x4F, 0x70}};
inline constexpr BoxStyle FORM{.Box = {0x5F, 0x0F}, .Active = {0x4F, 0x70}, .Value = {0x3F, 0x0F}};
inline constexpr BoxStyle TOURNEY_FORM{
    .Box = FORM.Box, .Active = FORM.Active, .Value = FORM.Value, .Frame = MIXED_FRAME};
inline constexpr BoxStyle INDEX_FORM{
    .Box = FORM.Box, .Text = {0xDF, 0x8F}, .Active = FORM.Active, .Value = {0x4F, 0x0F}};

}  // namespace ColorTable

}  // namespace talvern::grevman
