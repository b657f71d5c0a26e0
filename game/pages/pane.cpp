/*
 * Lays out text in the view pane and asks the pages' questions on its status line. Page text is
 * split into a fixed number of lines and goes through DrawRow, which makes each exactly as wide as
 * the pane.
 */
#include "game/pages/pane.h"

#include "game/session/keyboard.h"

namespace talvern::grevin {
namespace {

// A question ends in its usual answer, and the cursor waits on that.
void ShowQuestion(Game& game, std::string_view prompt) {
  // Trailing blanks are not counted, so the cursor lands on the last visible character, the Y in
  // "(Y or N) ? Y".
  ShowPrompt(game, prompt, PANE_LEFT + Length(TrimRight(prompt)) - 1);
}

}  // namespace

PageLines SplitIntoLines(std::string_view text) {
  PageLines lines;
  for (std::string& line : lines) {
    // Without a newline left, find returns npos and substr takes all the rest.
    line = text.substr(0, text.find('\n'));
    text = After(text, line.size() + 1);
  }
  return lines;
}

void DrawPage(Game& game, const Pen& pen, const PageLines& lines) {
  int row = PANE_TOP;
  for (const std::string& line : lines) DrawRow(game, row++, pen, line);
}

void DrawRow(Game& game, int row, const Pen& pen, std::string_view text) {
  PrintAt(game, row, PANE_LEFT, pen, Padded(text, PANE_COLS));
}

void DrawEdgedRow(Game& game, int row, const Pen& pen, std::string_view text) {
  // On black there is nothing to keep off.
  const bool plain = pen.For(game.MonoDisplay).Background == BLACK;
  PrintAt(game, row, PANE_LEFT, {{BLACK, pen.Colour.Background}, pen.Mono}, plain ? " " : "▌"_cp);
  PrintAt(game, row, PANE_LEFT + 1, pen, Padded(text, PANE_COLS - 1));
}

void DrawTitle(Game& game, const OutlineTitle& title) {
  int row = PANE_TOP;
  for (std::string_view line : title) DrawRow(game, row++, {{WHITE, BLACK}, {GREY, BLACK}}, line);
}

std::string Centred(std::string_view text, int width) {
  const int middle = (width + 1) / 2;
  // A text of 10 in a width of 37: the middle is 19, less 5 gives 14 blanks in front.
  return Padded(Blanks(Round(Real(middle) - Real(Length(text)) / 2.0f)).append(text), width);
}

void AwaitPageKey(Game& game, std::string_view prompt) {
  ShowPrompt(game, prompt, 20);
  AwaitKey(game);
  ClearPrompt(game);
}

bool AskToGoOn(Game& game, std::string_view prompt) {
  ShowQuestion(game, prompt);
  const char answer = AwaitAnswer(game, "YN", 'Y');
  ClearPrompt(game);
  return answer == 'Y';
}

Whose AskWhose(Game& game, std::string_view prompt) {
  ShowQuestion(game, prompt);
  const Key key = Upper(AwaitMessageKey(game));
  ClearPrompt(game);
  return key == 'S' ? Whose::Everyone : key == 'O' ? Whose::Other : Whose::Own;
}

}  // namespace talvern::grevin
