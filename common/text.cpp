/*
 * Trims, pads, scrambles and wraps text. Much of it relies on how failed searches behave: After
 * limits npos to the text's length, and npos + 1 wraps to 0, so text with nothing but padding
 * comes out empty without a special case.
 */
#include "common/text.h"

namespace talvern {

using namespace std::string_view_literals;

std::string TrimBoth(std::string_view text) {
  // The suffix keeps the NUL in the set; a plain literal would end before it.
  constexpr std::string_view PADDING = " \0"sv;
  text = After(text, text.find_first_not_of(PADDING));
  return std::string(text.substr(0, text.find_last_not_of(PADDING) + 1));
}

std::string TrimLeft(std::string_view text) {
  return std::string(After(text, text.find_first_not_of(' ')));
}

std::string TrimRight(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = static_cast<char>(Upper(CodeOf(character)));
  return upper;
}

std::string Repeated(char character, int count) {
  std::string text(std::max(count, 0), character);
  return text;
}

std::string Blanks(int count) {
  return Repeated(' ', count);
}

std::string Padded(std::string_view text, int width) {
  std::string padded(text);
  padded.resize(width, ' ');
  return padded;
}

std::string RightAligned(std::string_view text, int width) {
  // A text wider than the field asks for a negative count, which Repeated treats as 0.
  return Blanks(width - Length(text)).append(text);
}

std::string_view After(std::string_view text, std::size_t offset) {
  return text.substr(std::min(offset, text.size()));
}

std::string Printable(std::string_view text) {
  std::string printable(text);
  for (char& character : printable) {
    if (!IsPrintable(CodeOf(character))) character = ' ';
  }
  return printable;
}

std::string XorString(std::string_view text, std::string_view key) {
  std::string result(text);
  for (std::size_t i = 0; i < result.size() && !key.empty(); ++i) {
    result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  }
  return result;
}

WrapLines WrapText(std::string_view text, int width) {
  WrapLines lines;
  do {
    text = After(text, text.find_first_not_of(' '));
    // The search includes the position just past the width, so a word that fits exactly stays
    // whole: "ABC DEF" at width 3 breaks at index 3 into "ABC" and "DEF". Without a blank there,
    // "ABCDE" is cut into "ABC" and "DE".
    std::size_t end = Length(text) <= width ? text.size() : text.rfind(' ', width);
    if (end == std::string_view::npos) end = width;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  } while (text.find_first_not_of(' ') != std::string_view::npos);
  return lines;
}

}  // namespace talvern
