#include "maint/frame/boxes.h"

#include <algorithm>

#include "maint/frame/keyboard.h"

namespace talvern::grevman {
namespace {

constexpr int INSTRUCTION_ROW = 4;
constexpr Rect STATUS_LINE{24, 2, 24, SCREEN_COLS - 1};

// Around one line of that width, in the middle of the screen.
Rect OneLineBox(int width) {
  const int left = Round(39.0f - Real(width) / 2.0f);
  return {11, left, 13, left + width + 3};
}

}  // namespace

void ShowInstruction(const Utility& utility, std::string_view text) {
  PrintCentered(WholeRow(INSTRUCTION_ROW), text, Attr(utility, ColorTable::INSTRUCTION));
}

void ShowStatus(const Utility& utility, std::string_view text) {
  PrintCentered(STATUS_LINE, text, Attr(utility, ColorTable::STATUS));
}

void DrawBox(const Utility& utility, Rect area, const BoxStyle& style) {
  const Attribute attr = Attr(utility, style.Box);
  DrawFrame(area, style.Frame, attr, attr);
  FillRect(Interior(area), attr);
  if (style.Shadow) DrawShadow(area);
}

void ShowLinesBox(const Utility& utility, const Lines& lines, Rect area, const BoxStyle& style) {
  DrawBox(utility, area, style);
  int row = area.Top;
  for (const std::string& line : lines) {
    if (++row == area.Bottom) break;
    PrintAt(row, area.Left + 2, line, Attr(utility, style.Text));
  }
}

void ShowMessage(const Utility& utility, const std::string& text, const BoxStyle& style) {
  ShowLinesBox(utility, {text}, OneLineBox(Length(text)), style);
}

Rect ShowMessageLines(const Utility& utility, const Lines& lines, const BoxStyle& style) {
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, Length(TrimRight(line)));
  const int height = static_cast<int>(lines.size()) + 1;
  const int top = Floor(12.0f - Real(height) / 2.0f);
  const int left = Round(38.0f - Real(width) / 2.0f);
  const Rect area{top, left, top + height, left + width + 3};
  ShowLinesBox(utility, lines, area, style);
  return area;
}

void ShowProgress(const Utility& utility, std::string_view status, const std::string& text) {
  ShowStatus(utility, status);
  ShowMessage(utility, text, ColorTable::PROGRESS);
  ShowScreenNow();
}

bool AskChoiceAt(const Utility& utility, const std::string& prompt, char answer, Rect area,
                 const BoxStyle& style) {
  ShowLinesBox(utility, {prompt}, area, style);
  ClearKeyBuffer();
  for (;;) {
    PutCell(area.Top + 1, area.Left + Length(prompt) + 3, {answer, Attr(utility, style.Active)});
    const Key key = Upper(ReadKey());
    if (key == KEY_ENTER) return answer == 'Y';
    if (key == KEY_ESC) return false;
    if (IsOneOf(key, "YN")) answer = static_cast<char>(key);
  }
}

bool AskChoice(const Utility& utility, const std::string& prompt, const BoxStyle& style) {
  return AskChoiceAt(utility, prompt, 'N', OneLineBox(Length(prompt) + 2), style);
}

bool Confirm(const Utility& utility, const GraveQuestion& question) {
  ShowInstruction(utility, question.Instruction);
  ShowStatus(utility, question.Status);
  const bool yes = AskChoice(utility, question.Prompt, ColorTable::GRAVE_QUESTION);
  RestoreMainScreen(utility);
  return yes;
}

}  // namespace talvern::grevman
