// Entry fields. Each first drops the keys typed ahead at the local keyboard.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/session/game.h"

namespace talvern::grevin {

// After Esc the value is the default.
template <class T>
struct Entry {
  T Value;
  bool EscapePressed = false;
};

// One of the allowed keys, in upper case; Enter takes the default.
char InputChoice(Game& game, std::string_view allowed, char usual, int row, int col);

// Upper-cased. Enter or a full field ends the entry; Esc empties it and goes on.
std::string InputLine(Game& game, int row, int col, int width);

// The same for a password: shown as question marks, returned as typed.
std::string InputField(Game& game, int row, int col, int width);

struct NumberField {
  int Minimum = 0;
  int Maximum = 0;
  int Default = 0;
  int Row = 0;
  int Col = 0;
  // What Z and H do, if anything. The entry starts afresh after either.
  std::function<void()> Zoom;
  std::function<void()> Help;
};

// Asks until the number is in range.
Entry<int> InputNumber(Game& game, const NumberField& field);

// Two characters that occur together in `codes`, confirmed with Enter.
Entry<std::string> InputClubCode(Game& game, std::string_view codes, std::string_view firstKeys,
                                 std::string_view usual, int row, int col);

}  // namespace talvern::grevin
