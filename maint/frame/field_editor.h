// Typing into one field of a form.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace talvern::grevman {

enum class FieldKind {
  Free,
  Upper,
  Numeric,  // takes the characters of a number, in any order
  Secret,   // upper case, and shown as question marks
};

// What the screen shows of a field's text.
std::string ShownText(std::string_view text, FieldKind kind);

// Edits the text in a field of its own length, which is at least 1, and gives the key that ended
// the edit: one that means nothing here, or one that ran off either end of the field.
Key EditField(std::string& text, FieldKind kind, int row, int col, Attribute attr);

}  // namespace talvern::grevman
