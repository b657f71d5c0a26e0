// The two numbers that a page may ask for on the status line.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

struct Chosen {
  int Index = 0;             // counts from 0
  bool PageCovered = false;  // by the player list or the zoomed view: it must be drawn again
};

// 0 lists the players.
Chosen AskPlayerNumber(Game& game);

// Offers all four rounds, however many the tournament has.
Chosen AskRoundNumber(Game& game);

}  // namespace talvern::grevin
