// GREVIN: the game, for one player at a terminal or one caller of a bulletin board.
#include "game/play/play_loop.h"
#include "platform/console.h"

int main() {
  const talvern::Terminal terminal;
  talvern::grevin::Game game;
  return RunGame(game);
}
