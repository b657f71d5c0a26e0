// Code page 437, the character set of the screen, the data files and the caller's line.
// Source text is UTF-8: "┌─┐"_cp and U'▓'_cp are converted while the program is compiled.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvern {

inline constexpr std::u32string_view CP437_GLYPHS =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(CP437_GLYPHS.size() == 256);

// The code of a character, 0 to 255.
constexpr int CodeOf(char character) {
  return static_cast<unsigned char>(character);
}

constexpr std::optional<char> ToCp437(char32_t glyph) {
  const std::size_t code = CP437_GLYPHS.find(glyph, 1);
  if (code == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(code);
}

// How many bytes the UTF-8 sequence has that starts with this one.
constexpr std::size_t Utf8Length(char lead) {
  const int code = CodeOf(lead);
  return code < 0xC0 ? 1 : code < 0xE0 ? 2 : code < 0xF0 ? 3 : 4;
}

constexpr char32_t DecodeUtf8(std::string_view sequence) {
  if (sequence.size() == 1) return CodeOf(sequence[0]);
  char32_t glyph = CodeOf(sequence[0]) & (0x7F >> sequence.size());
  for (char next : sequence.substr(1)) glyph = glyph << 6 | (CodeOf(next) & 0x3F);
  return glyph;
}

void AppendUtf8(std::string& text, char32_t glyph);

// Every code becomes its glyph, so the result never holds a control character.
std::string ToUtf8(std::string_view cp437);

template <std::size_t N>
struct Cp437Literal {
  std::array<char, N> Codes{};
  std::size_t Length = 0;

  consteval Cp437Literal(const char (&utf8)[N]) {
    for (std::string_view rest(utf8, N - 1); !rest.empty();) {
      const std::size_t length = Utf8Length(rest[0]);
      Codes[Length++] = ToCp437(DecodeUtf8(rest.substr(0, length))).value();
      rest.remove_prefix(length);
    }
  }
};

template <Cp437Literal TEXT>
constexpr std::string_view operator""_cp() {
  return {TEXT.Codes.data(), TEXT.Length};
}

constexpr char operator""_cp(char32_t glyph) {
  return ToCp437(glyph).value();
}

}  // namespace talvern
