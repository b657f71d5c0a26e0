/*
 * Shows two pages about the game, each under the product title and each until a key is pressed.
 * Both go through ShowProductPage, so they share colours and layout and differ only in text and
 * prompt.
 */
#include "common/scrambled.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"

namespace talvern::grevin {
namespace {

// The text starts on the fourth line, under the title.
void ShowProductPage(Game& game, const std::string& text, std::string_view prompt) {
  // The first newline leaves the top line blank and the title takes the second. The text opens
  // with a newline of its own, which makes the third line blank and puts the prose on the fourth;
  // a text without it would move up by one.
  DrawPage(game, {{WHITE, BLUE}, {WHITE, BLACK}},
           SplitIntoLines("\n" + Centred(ProductTitle(), PANE_COLS) + "\n" + text));
  AwaitPageKey(game, prompt);
}

std::string AboutTheGame() {
  return R"(
 Welcome to the clubhouse.

 This is golf for a whole community
 of players. Everyone plays the same
 course in the same tournament, each
 in their own time, and the leader
 board keeps track of you all.

 Choosing the club and the line
 takes judgement. The swing takes
 timing. The wind, the lie and a
 little luck do the rest.

 Your place is saved after every
 stroke, so play one hole or a whole
 round, and come back when you like.)"_scrambled;
}

std::string AboutTheClub() {
  return R"(
 Play at this keyboard, across a
 network, or as a caller to a
 bulletin board. There is room for
 99 players, and many can be out on
 the course at once.

 The operator runs the tournaments:
 the course, the rounds, the closing
 date and any prizes. Ask there if
 you need help with your account.

 Between tournament rounds you can
 practice on any course on offer,
 at no risk to your score.

 Enjoy your game!)"_scrambled;
}

}  // namespace

void ShowProductInfo(Game& game) {
  ShowGameMessage(game, "     Display product information.    ");
  ShowProductPage(game, AboutTheGame(), PRESS_TO_READ_MORE);
  ShowProductPage(game, AboutTheClub(), PRESS_TO_CONTINUE);
}

}  // namespace talvern::grevin
