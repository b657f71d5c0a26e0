/*
 * Asks for a number on the status line and turns it into an index from 0, noting whether the page
 * was covered meanwhile.
 */
#include "game/pages/number_prompts.h"

#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/play/course/aiming_aids.h"
#include "game/session/input.h"

namespace talvern::grevin {
namespace {

struct Answer {
  int Number = 0;
  bool Zoomed = false;
};

// The lowest number is the default.
Answer AskNumber(Game& game, std::string_view prompt, int minimum, int maximum, int col) {
  Answer answer;
  const auto showPrompt = [&] { DrawRow(game, STATUS_ROW, YELLOW_PEN, prompt); };
  // Runs while InputNumber is still waiting, so it must put the prompt back and record in the
  // answer that the page is gone.
  const auto zoom = [&] {
    ZoomOut(game);
    ClearGameMessage(game);  // it asks for an aim
    showPrompt();
    answer.Zoomed = true;
  };
  showPrompt();
  answer.Number = InputNumber(game, {minimum, maximum, minimum, STATUS_ROW, col, zoom}).Value;
  ClearPrompt(game);
  return answer;
}

}  // namespace

Chosen AskPlayerNumber(Game& game) {
  const std::string prompt = "  PLAYER # (1-" + IntToText(MAX_PLAYERS) + ", OR 0 TO LIST):   ";
  bool playerListShown = false;
  for (;;) {
    const auto [number, zoomed] = AskNumber(game, prompt, 0, MAX_PLAYERS, 34);
    if (number > 0) return {number - 1, playerListShown || zoomed};
    // After a second 0 the list is still up, and is drawn again only if zooming has covered it.
    if (!playerListShown || zoomed) ShowPlayerList(game);
    playerListShown = true;
  }
}

Chosen AskRoundNumber(Game& game) {
  const auto [number, zoomed] =
      AskNumber(game, "       ENTER ROUND # (1-4):        ", 1, MAX_ROUNDS, 30);
  return {number - 1, zoomed};
}

}  // namespace talvern::grevin
