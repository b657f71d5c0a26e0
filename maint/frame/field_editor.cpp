/*
 * Edits one field in place on the screen. EditField draws the text, reads a key and hands it to
 * ApplyKey until that gives false, then returns the key so that the form can decide where to go.
 * The text keeps its length throughout: whatever is inserted pushes a character off the end, and
 * whatever is deleted is made up with a blank.
 */
#include "maint/frame/field_editor.h"

#include <algorithm>

#include "common/text.h"
#include "maint/frame/keyboard.h"
#include "maint/frame/screen.h"

namespace talvern::grevman {
namespace {

struct FieldEdit {
  FieldKind Kind = FieldKind::Free;
  std::string OnEntry;
  // Copies OnEntry, which must therefore be declared first.
  std::string Text = OnEntry;
  int Place = 0;  // of the cursor
  bool Inserting = false;
};

bool IsUpperCase(FieldKind kind) {
  return kind == FieldKind::Upper || kind == FieldKind::Secret;
}

// This and the next two give false when the edit is over.
bool MoveBy(FieldEdit& edit, int step) {
  const int place = edit.Place + step;
  // In a field of width 2, a step right from place 1 would give 2: the cursor stays and the edit
  // ends.
  if (place < 0 || place >= Length(edit.Text)) return false;
  edit.Place = place;
  return true;
}

bool TypeCharacter(FieldEdit& edit, Key key) {
  // True here means that the character is ignored and the edit goes on.
  if (edit.Kind == FieldKind::Numeric && !IsOneOf(key, "0123456789+-.Ee")) return true;
  // Typing X at place 1 of "ABCD" gives "AXBC".
  if (edit.Inserting) edit.Text.insert(edit.Place, 1, ' ').pop_back();
  edit.Text[edit.Place] = static_cast<char>(IsUpperCase(edit.Kind) ? Upper(key) : key);
  return MoveBy(edit, 1);
}

bool ApplyKey(FieldEdit& edit, Key key) {
  const int width = Length(edit.Text);
  switch (key) {
    case KEY_LEFT: return MoveBy(edit, -1);
    case KEY_RIGHT: return MoveBy(edit, 1);
    case KEY_HOME: edit.Place = 0; break;
    // Goes just behind the text, or to the last column if the field is full: place 2 for "AB   ",
    // place 4 for "ABCDE".
    case KEY_END: edit.Place = std::min(Length(TrimRight(edit.Text)), width - 1); break;
    case KEY_BACKSPACE:
      // On the first column there is nothing to rub out, and Backspace leaves the field.
      if (!MoveBy(edit, -1)) return false;
      [[fallthrough]];
    case KEY_DELETE: edit.Text.erase(edit.Place, 1).push_back(' '); break;
    case KEY_INSERT: edit.Inserting = !edit.Inserting; break;
    case KEY_ALT_R: edit.Text = edit.OnEntry; break;
    case KEY_ALT_C:
      edit.Text = Blanks(width);
      edit.Place = 0;
      break;
    default: return IsPrintable(key) && TypeCharacter(edit, key);
  }
  return true;
}

}  // namespace

std::string ShownText(std::string_view text, FieldKind kind) {
  if (kind != FieldKind::Secret) return std::string(text);
  return Padded(Repeated('?', Length(TrimRight(text))), Length(text));
}

Key EditField(std::string& text, FieldKind kind, int row, int col, Attribute attr) {
  FieldEdit edit{.Kind = kind, .OnEntry = IsUpperCase(kind) ? Upper(text) : text};
  Key key = 0;
  do {
    PrintAt(row, col, ShownText(edit.Text, kind), attr);
    MoveCursor(row, col + edit.Place);
    SetCursorShape(edit.Inserting ? CursorShape::Block : CursorShape::Underline);
    key = ReadKey();
  } while (ApplyKey(edit, key));
  SetCursorShape(CursorShape::Hidden);
  text = edit.Text;
  return key;
}

}  // namespace talvern::grevman
