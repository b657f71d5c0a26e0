// Framed boxes, and the two lines of text that go with them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maint/frame/utility.h"

namespace talvern::grevman {

using Lines = std::vector<std::string>;

// What the screen is for, on row 4.
void ShowInstruction(const Utility& utility, std::string_view text);
// Help, or the reason for a refusal, on row 24.
void ShowStatus(const Utility& utility, std::string_view text);

void DrawBox(const Utility& utility, Rect area, const BoxStyle& style);
void ShowLinesBox(const Utility& utility, const Lines& lines, Rect area, const BoxStyle& style);

// These two are centred on the screen.
void ShowMessage(const Utility& utility, const std::string& text, const BoxStyle& style);
Rect ShowMessageLines(const Utility& utility, const Lines& lines, const BoxStyle& style);

// Stays until the screen is restored.
void ShowProgress(const Utility& utility, std::string_view status,
                  const std::string& text = "ONE MOMENT PLEASE...");

// A question to be answered with Y or N and then Enter. Esc is no.
bool AskChoiceAt(const Utility& utility, const std::string& prompt, char answer, Rect area,
                 const BoxStyle& style);
// Centred, with no as the answer on offer.
bool AskChoice(const Utility& utility, const std::string& prompt, const BoxStyle& style);

// Asked before a step that destroys something.
struct GraveQuestion {
  std::string_view Instruction;
  std::string_view Status;
  std::string Prompt;
};
bool Confirm(const Utility& utility, const GraveQuestion& question);

}  // namespace talvern::grevman
