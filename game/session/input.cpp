/*
 * Reads the entry fields key by key, echoing what is typed where the field stands. A Typing holds
 * the text and its place, and Append and TakeBack change the text and the screen together, so the
 * column of the next character follows from the length of the text. Keys come through AwaitKey, so
 * a hang-up ends the session from inside a field.
 */
#include "game/session/input.h"

#include <optional>

#include "game/session/keyboard.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

enum class Echo { Capitals, Masked };

// What has been typed into a field so far, kept in step with the screen.
struct Typing {
  int Row;
  int Col;
  std::string Text;
};

void Append(Game& game, Typing& typing, Key key, Echo echo = Echo::Capitals) {
  const char typed = static_cast<char>(key);
  const char shown = echo == Echo::Masked ? '?' : typed;
  PrintAt(game, typing.Row, typing.Col + Length(typing.Text), {&shown, 1});
  typing.Text += typed;
}

// Blanks cells of the field and leaves the cursor on the first of them.
void BlankCells(Game& game, const Typing& typing, int first, int count) {
  PrintAt(game, typing.Row, typing.Col + first, Blanks(count));
  LocateCursor(game, typing.Row, typing.Col + first);
}

// Asking for more than was typed is allowed: Esc passes the full width, and with 4 characters in a
// field of 15 the count comes down to 4.
void TakeBack(Game& game, Typing& typing, int count) {
  count = std::min(count, Length(typing.Text));
  typing.Text.resize(typing.Text.size() - count);
  BlankCells(game, typing, Length(typing.Text), count);
}

void ShowField(Game& game, int row, int col, std::string_view text) {
  PrintAt(game, row, col, FIELD_PEN, text);
  LocateCursor(game, row, col);
}

std::string ReadText(Game& game, Typing typing, int width, Echo echo) {
  ClearKeyBuffer(game);
  while (Length(typing.Text) < width) {
    const Key key = AwaitKey(game);
    if (key == KEY_ENTER) break;
    if (key == KEY_BACKSPACE) TakeBack(game, typing, 1);
    if (key == KEY_ESC) TakeBack(game, typing, width);
    if (IsPrintable(key)) Append(game, typing, echo == Echo::Masked ? key : Upper(key), echo);
  }
  return typing.Text;
}

// One go at a number field. Empty when the entry must start afresh.
std::optional<Entry<int>> ReadNumber(Game& game, const NumberField& field, int width) {
  // A field of one or two digits ends by itself when full. With a maximum of 359 the width is 3,
  // so a third digit can still be taken back, and a fourth is ignored.
  constexpr int WIDTH_THAT_NEEDS_ENTER = 3;
  Typing digits{field.Row, field.Col};
  while (Length(digits.Text) < width || width >= WIDTH_THAT_NEEDS_ENTER) {
    const Key key = Upper(AwaitKey(game));
    if (key == KEY_ENTER) break;
    if (key == KEY_ESC) return {{field.Default, true}};
    if (key == KEY_BACKSPACE) TakeBack(game, digits, 1);
    if (IsOneOf(key, "0123456789") && Length(digits.Text) < width) {
      // The first digit wipes the default on show, so that 7 typed over 180 does not look like
      // 780.
      if (digits.Text.empty()) BlankCells(game, digits, 0, width);
      Append(game, digits, key);
    }
    // Keys other than Z pick Help here too, so the test for Z or H is what keeps a digit from
    // opening it.
    if (const auto& aid = key == 'Z' ? field.Zoom : field.Help; aid && IsOneOf(key, "ZH")) {
      aid();
      return std::nullopt;
    }
  }
  const int number = digits.Text.empty() ? field.Default : TextToInt(digits.Text);
  // An entry out of range, such as 360 with a maximum of 359, comes back empty, and InputNumber
  // shows the default and asks again.
  if (number < field.Minimum || number > field.Maximum) return std::nullopt;
  return {{number}};
}

}  // namespace

char InputChoice(Game& game, std::string_view allowed, char usual, int row, int col) {
  ClearKeyBuffer(game);
  ShowField(game, row, col, {&usual, 1});
  const char choice = AwaitAnswer(game, allowed, usual);
  PrintAt(game, row, col, {&choice, 1});
  return choice;
}

std::string InputLine(Game& game, int row, int col, int width) {
  ShowField(game, row, col, "");
  return ReadText(game, {row, col}, width, Echo::Capitals);
}

std::string InputField(Game& game, int row, int col, int width) {
  ShowField(game, row, col, Blanks(width));
  return ReadText(game, {row, col}, width, Echo::Masked);
}

Entry<int> InputNumber(Game& game, const NumberField& field) {
  ClearKeyBuffer(game);
  const int width = Length(IntToText(field.Maximum));
  const std::string usual = Padded(IntToText(field.Default), width);
  std::optional<Entry<int>> entry;
  while (!entry) {
    ShowField(game, field.Row, field.Col, usual);
    entry = ReadNumber(game, field, width);
  }
  if (entry->EscapePressed) ShowField(game, field.Row, field.Col, usual);
  return *entry;
}

Entry<std::string> InputClubCode(Game& game, std::string_view codes, std::string_view firstKeys,
                                 std::string_view usual, int row, int col) {
  constexpr int WIDTH = 2;
  ClearKeyBuffer(game);
  ShowField(game, row, col, usual);
  for (Typing code{row, col};;) {
    const Key key = Upper(AwaitKey(game));
    const int typed = Length(code.Text);
    if (key == KEY_ESC) {
      ShowField(game, row, col, usual);
      return {std::string(usual), true};
    }
    // Enter after one character is ignored, since half a code names no club. With none typed it
    // takes the usual code.
    if (key == KEY_ENTER && typed != 1) return {typed == 0 ? std::string(usual) : code.Text};
    if (key == KEY_BACKSPACE) TakeBack(game, code, WIDTH);
    if (typed == 0 && IsOneOf(key, firstKeys)) {
      BlankCells(game, code, 0, WIDTH);
      Append(game, code, key);
    } else if (typed == 1 && IsPrintable(key) &&
               Contains(codes, code.Text + static_cast<char>(key))) {
      // With 3 typed, W is taken if the codes hold 3W; a letter that makes no pair is ignored.
      Append(game, code, key);
    }
  }
}

}  // namespace talvern::grevin
