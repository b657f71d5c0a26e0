/*
 * Records a stroke and plays it again on a copy of the whole game. KeepForReplay runs before the
 * stroke, so its snapshot holds the player as they stood, and the stroke then fills in what chance
 * decided. ShowInstantReplay takes the copy back to that moment and runs the ordinary putt or shot
 * code on it with Take::Replay.
 */
#include "game/play/replay.h"

#include "game/play/course/status_panel.h"
#include "game/play/course/views.h"
#include "game/play/meters.h"
#include "game/play/putt.h"
#include "game/play/shot.h"
#include "game/session/layout.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

void ShowLie(Game& game, Redraw redraw) {
  if (CurrentPlayer(game).OnGreen) {
    DrawPuttMeter(game);
  } else {
    DrawMapView(game, redraw);
    DrawShotLegends(game);
  }
  ShowStatusPanel(game);
}

void PlayAgain(Game& game) {
  const Replay& last = game.Last;
  // After a shot, PrevAim holds the aim with the swing error already in it, and a replay adds no
  // second error.
  const Swing swing{last.PrevClub, last.PrevClubCode, last.PrevAim, last.PrevFlight,
                    last.PrevPower};
  const bool onGreen = CurrentPlayer(game).OnGreen;
  ShowLie(game, Redraw::Force);
  SetColor(game, FIELD_PEN);
  PrintPadded(game, 3, AIM_ROW, ENTRY_COL, IntToText(swing.AimAngle));
  PrintPadded(game, 2, CLUB_ROW, ENTRY_COL, onGreen ? "" : swing.ClubCode);
  ReplayMeters(game, swing);
  if (onGreen) {
    PlayPutt(game, swing, Take::Replay);
  } else {
    PlayShot(game, swing, Take::Replay);
  }
}

}  // namespace

void KeepForReplay(Game& game, const Swing& swing) {
  // Assigning a whole record resets the fields not named here, so no outcome of an earlier stroke
  // stays behind.
  game.Last = {.ReplayReady = true,
               .ShotBackup = CurrentPlayer(game),
               .PrevClub = swing.Club,
               .PrevClubCode = swing.ClubCode,
               .PrevAim = swing.AimAngle,
               .PrevFlight = swing.FlightCount,
               .PrevPower = swing.PowerCount,
               .PrevWind = game.WindSpeed};
}

void ShowInstantReplay(Game& game) {
  // The past is played out on a copy, so there is nothing to put back, whatever happens meanwhile.
  Game past = game;
  CurrentPlayer(past) = game.Last.ShotBackup;
  past.WindSpeed = game.Last.PrevWind;
  // Compared only once the backup is in place. The live player may already stand on the next hole,
  // whose maps are not those the stroke was played on.
  const bool onEarlierHole = CurrentPlayer(past).Hole != CurrentPlayer(game).Hole;
  if (onEarlierHole) {
    past.MapRows = game.PrevMapRows;
    past.GreenRows = game.PrevGreenRows;
  }
  PlayAgain(past);

  // Only the screens have really changed.
  game.Output = past.Output;
  game.ViewTop = past.ViewTop;
  game.ViewLeft = past.ViewLeft;
  ShowLie(game, onEarlierHole ? Redraw::Force : Redraw::IfMoved);
}

}  // namespace talvern::grevin
