/*
 * Turns code page 437 text into UTF-8 by looking each code up in the glyph table and encoding the
 * result.
 */
#include "platform/cp437.h"

namespace talvern {

void AppendUtf8(std::string& text, char32_t glyph) {
  if (glyph < 0x80) {
    text += static_cast<char>(glyph);
    return;
  }
  if (glyph < 0x800) {
    text += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    // Three bytes reach up to U+FFFF, enough for the whole table: U+2593 becomes E2 96 93.
    text += static_cast<char>(0xE0 | glyph >> 12);
    text += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (glyph & 0x3F));
}

std::string ToUtf8(std::string_view cp437) {
  std::string text;
  for (char character : cp437) AppendUtf8(text, CP437_GLYPHS[CodeOf(character)]);
  return text;
}

}  // namespace talvern
