/*
 * Runs a session hole by hole: load, draw, play, then HoleOut to score it and move on. Within a
 * hole, shots repeat until the ball is on the green, where PlayGreen takes over.
 */
#include "game/play/play_loop.h"

#include "game/pages/pages.h"
#include "game/play/course/loading.h"
#include "game/play/course/status_panel.h"
#include "game/play/course/views.h"
#include "game/play/green.h"
#include "game/play/hole_out.h"
#include "game/play/replay.h"
#include "game/play/shot.h"
#include "game/play/stroke_entry.h"
#include "game/session/login/start_up.h"
#include "game/session/session.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

// Gives whether the hole was finished.
bool PlayHole(Game& game) {
  // A reference, so OnGreen below shows what PlayShot has just changed.
  const PlayerRec& player = CurrentPlayer(game);
  if (player.OnGreen) return PlayGreen(game, GreenStart::Resumed);
  for (;;) {
    ShowStatusPanel(game);
    const std::optional<Swing> swing = EnterStroke(game);
    if (!swing) return false;
    KeepForReplay(game, *swing);
    PlayShot(game, *swing, Take::Live);
    if (player.OnGreen) return PlayGreen(game, GreenStart::Arrival);
    // Reached only with the ball still off the green; PlayGreen does its own saving.
    SaveProgress(game);
  }
}

}  // namespace

int RunGame(Game& game) {
  return RunSession(game, [&] {
    InitializeGame(game);
    PlayHoles(game);
  });
}

void PlayHoles(Game& game) {
  // Practice ignores Finished and ends only when the player quits. Quitting skips HoleOut, so the
  // open hole is not scored. A player who has already finished goes straight to the closing page.
  while (game.PracticeRound || !CurrentPlayer(game).Finished) {
    LoadHole(game);
    DrawView(game, Redraw::Force);
    if (!PlayHole(game)) return;
    HoleOut(game);
  }
  ShowTourneyCompleted(game);
}

}  // namespace talvern::grevin
