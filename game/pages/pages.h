// The information pages. Each draws over the view pane and leaves it to its caller to redraw the
// view.
#pragma once

#include "game/session/game.h"

namespace talvern::grevin {

enum class Afterwards { Return, WaitForKey };
enum class Refresh { IfChanged, Forced };

// Reads the tournament again, and tells the player of a new or a changed one.
void RefreshTourneyInfo(Game& game, Refresh refresh);
void ShowTourneyInfo(Game& game, Afterwards afterwards);
void ShowTourneyCompleted(Game& game);

// Asks whose card to show.
void ShowScoreCards(Game& game);
// The player's own card for round 1 to 4, from memory.
void ShowOwnScoreCard(Game& game, int round, Afterwards afterwards);

void ShowLeaderBoard(Game& game);
// After a round, and until a key is pressed: the player is listed on its 18th hole, not on the next
// tee.
void ShowLeaderBoardAfterRound(Game& game, int round);

void ShowPlayerList(Game& game);
void ShowPlayerStats(Game& game);
void ShowHoleDescription(Game& game);

// Unlike the others, this one redraws the view itself.
void ShowClubSelectionHelp(Game& game);
void ShowInstructions(Game& game);
void ShowProductInfo(Game& game);

}  // namespace talvern::grevin
