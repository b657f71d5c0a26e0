/*
 * Plays a hole from the moment the ball is on the green. An arrival on the cup's cell ends the
 * hole at once; otherwise strokes are entered and played in a loop until one ends the hole or the
 * player quits. Progress is saved on entry and after each putt that leaves the hole open, never
 * once it is over.
 */
#include "game/play/green.h"

#include "game/play/ball.h"
#include "game/play/course/status_panel.h"
#include "game/play/meters.h"
#include "game/play/putt.h"
#include "game/play/replay.h"
#include "game/play/stroke_entry.h"
#include "game/session/layout.h"
#include "game/session/output.h"
#include "game/session/slots.h"

namespace talvern::grevin {
namespace {

// A shot that ends on the cup's own cell is in, or so near that the putt is conceded.
void FinishFromCup(Game& game) {
  constexpr float CHEER_SECONDS = 4.0f;
  PlayerRec& player = CurrentPlayer(game);
  Reseed(game.Dice);
  // Draws above 10 concede the putt. The rest count the shot itself as holed.
  if (RandomBelow(game.Dice, 100) > 10) {
    player.HolePutts = 1;  // the stroke number counts it already
    ShowNoticeFor(game, "  WHAT A SHOT!  NO NEED TO PUTT OUT. ", CHEER_SECONDS);
    return;
  }
  // Stroke already numbers the next stroke, so holing out takes one back. A tee shot that drops
  // leaves 2, which becomes 1, the hole-in-one tested below.
  --player.Stroke;
  ShowNoticeFor(game,
                player.Stroke == 1 ? "   A HOLE-IN-ONE!  CONGRATULATIONS!  "
                                   : " THE BALL WENT IN THE HOLE!  AWESOME!",
                CHEER_SECONDS);
}

void CommentOnApproach(Game& game) {
  const int feet = DistanceToPin(game);
  if (feet > 40) return;
  ShowNoticeFor(game,
                feet <= 20 ? "              GREAT SHOT!            "
                           : "               Nice shot!            ",
                COMMENT_SECONDS);
}

// Gives whether the hole is over.
bool TakePutt(Game& game, const Swing& swing) {
  PlayerRec& player = CurrentPlayer(game);
  // Distance and lie are read before PlayPutt moves the ball, because the counters below judge
  // where the putt started.
  const int feet = DistanceToPin(game);
  const bool isChip = IsChipLie(CellAt(game, BallSpot(player)));
  KeepForReplay(game, swing);
  const PuttResult result = PlayPutt(game, swing, Take::Live);
  ClearMeterLines(game);
  if (result != PuttResult::Holed && feet < 10) AddTo(player.PuttsMissedUnder10);
  if (result == PuttResult::Holed && feet > 30 && !isChip) {
    AddTo(player.PuttsMadeOver30);
    ShowNoticeFor(game, "              GREAT PUTT!            ", COMMENT_SECONDS);
  }
  // Holed is not the only result that ends the hole; anything but Missed does.
  return result != PuttResult::Missed;
}

bool PuttOut(Game& game) {
  for (;;) {
    ShowStatusPanel(game);
    PrintAt(game, CLUB_ROW, ENTRY_COL, FIELD_PEN, "  ");
    DrawPuttLegends(game, Scale::Fresh);
    const std::optional<Swing> swing = EnterStroke(game);
    // No swing means that the player quit, and the hole stays unfinished.
    if (!swing) return false;
    if (TakePutt(game, *swing)) return true;
    DrawGreenView(game, Redraw::IfMoved);
    SaveProgress(game);
  }
}

}  // namespace

bool PlayGreen(Game& game, GreenStart start) {
  // Must come before SaveProgress, or the slot would hold a ball lying in the cup. A resumed green
  // skips both this test and the comment on the approach.
  if (start == GreenStart::Arrival && DistanceToPin(game) == 0) {
    FinishFromCup(game);
    return true;
  }
  SaveProgress(game);
  if (start == GreenStart::Arrival) CommentOnApproach(game);
  const bool holed = PuttOut(game);
  // Brings back the legends for full shots, whether the hole was finished or the player quit.
  DrawShotLegends(game);
  return holed;
}

}  // namespace talvern::grevin
