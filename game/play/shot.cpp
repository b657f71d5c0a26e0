#include "game/play/shot.h"

#include "common/waiting.h"
#include "game/play/aim.h"
#include "game/play/ball.h"
#include "game/play/flight.h"
#include "game/session/output.h"

namespace talvern::grevin {
namespace {

// The degrees by which the swing goes off line, to the right if positive.
int SwingError(Game& game) {
  Reseed(game.Dice);
  const int luck = RandomBelow(game.Dice, 10);
  if (luck >= 6) {
    ShowGameMessage(game, "           Very good swing.          ");
    return 0;
  }
  const int degrees = RandomBelow(game.Dice, 7) + 4;
  const bool slight = degrees < 7;
  if (luck < 3) {
    ShowGameMessage(game, slight ? " You pushed it slightly to the right."
                                 : "   You pushed that one quite a bit.  ");
    return degrees;
  }
  ShowGameMessage(game, slight ? " You pulled it slightly to the left. "
                               : "   You pulled that one quite a bit.  ");
  return -degrees;
}

Flight Strike(Game& game, Swing swing, Take take) {
  if (take == Take::Replay) return {swing, take, game.Last.PrevShotDistance};
  swing.AimAngle = NormalAngle(swing.AimAngle + SwingError(game));
  const int carry = CarryFromLie(TerrainUnderBall(game), game.ClubDistance[swing.Club],
                                 PowerFraction(swing), game.Dice);
  return {swing, take,
          carry + WindEffect(carry, game.WindSpeed, CurrentHole(game).Wind, swing.AimAngle)};
}

// For a ball that has come down and counts as off the green until this says otherwise.
bool RestsOnGreen(Game& game, const Flight& flight) {
  PlayerRec& player = CurrentPlayer(game);
  const HoleRec& hole = CurrentHole(game);
  // The row after the last one counts: it is the fringe that closes the green.
  const bool insideGreen = player.BallGreenCol >= 1 && player.BallGreenCol < hole.GreenWidth &&
                           player.BallGreenRow >= 0 && player.BallGreenRow <= hole.GreenRowCount;
  if (flight.BallOffMap || !insideGreen) return false;
  // Kept on purpose: for a ball that never reached the green view, the place just tested is one
  // that an earlier stroke left behind.
  return flight.ReachedGreen ||
         (!SwallowsBall(TerrainUnderBall(game)) && MapBallToGreen(player, hole));
}

void Splash(Game& game, Spot screen) {
  constexpr float FRAME_SECONDS = 0.5f;
  constexpr Pen SPRAY_PEN{{WHITE, BLUE}, {WHITE, BLACK}};
  constexpr Pen RIPPLE_PEN{{GREY, BLUE}, {GREY, BLACK}};
  const Spot ball = BallSpot(CurrentPlayer(game));
  const auto showFrame = [&](std::initializer_list<Spot> offsets, const Pen& pen,
                             const char* glyph) {
    for (Spot offset : offsets) {
      const Spot at = screen + offset;
      if (IsInPane(screen) && IsInPane(at) && CellAt(game, ball + offset) == WATER) {
        PrintAt(game, at.Row, at.Col, pen, glyph);
      }
    }
    WaitSeconds(FRAME_SECONDS);
  };
  const std::initializer_list<Spot> ripples = {{-1, -1}, {-1, 1}, {0, -1}, {0, 1}};
  showFrame({{0, 0}}, SPRAY_PEN, "*");
  showFrame(ripples, RIPPLE_PEN, ".");
  for (Spot offset : ripples) {
    if (CellAt(game, ball + offset) == WATER) DrawGround(game, screen + offset, ball + offset);
  }
  showFrame({{0, 0}}, RIPPLE_PEN, ".");
  EraseBall(game, screen);
}

void Penalise(Game& game, int strokes, std::string_view message, Spot nextLie) {
  PlayerRec& player = CurrentPlayer(game);
  AddTo(player.Stroke, strokes);
  AddTo(player.PenaltyStrokes, strokes);
  PutBallOnMap(player, nextLie);
  ShowNoticeFor(game, message, COMMENT_SECONDS);
}

void SettleOffGreen(Game& game, Flight& flight, Spot start) {
  if (flight.ReachedGreen) {
    DrawMapView(game, Redraw::Force);
    flight.BallScreen = BallOnScreen(CurrentPlayer(game));
  }
  const char terrain = TerrainUnderBall(game);
  if (SwallowsBall(terrain) || terrain == OUT_OF_BOUNDS) EraseBall(game, flight.BallScreen);
  if (terrain == WATER) {
    Splash(game, flight.BallScreen);
    Penalise(game, 1, "It's in the drink.  1 penalty stroke.", flight.LastSafe);
  } else if (SwallowsBall(terrain)) {
    Penalise(game, 1, "That ball is gone.  1 penalty stroke.", flight.LastSafe);
  }
  // A ball that ran over the green's grid may even have been dropped out of bounds.
  if (TerrainUnderBall(game) == OUT_OF_BOUNDS) {
    Penalise(game, 2, "  Out of bounds!  2 penalty strokes. ", start);
  }
  DrawMapView(game, Redraw::IfMoved);
}

}  // namespace

void PlayShot(Game& game, const Swing& swing, Take take) {
  PlayerRec& player = CurrentPlayer(game);
  const Spot start = MapSpot(player);
  Flight flight = Strike(game, swing, take);
  FlyShot(game, flight);
  game.Last.PrevAim = flight.Stroke.AimAngle;
  game.Last.PrevShotDistance = flight.ShotDistance;
  game.Last.PrevTravelled = flight.Travelled;
  game.Last.PrevHitTree = flight.HitTree;

  PutBallOnMap(player, {Floor(player.BallMapRow), Floor(player.BallMapCol)});
  AddTo(player.Stroke);
  if (flight.HitTree) {
    DrawRestingBall(game, flight.BallScreen);
    WaitSeconds(COMMENT_SECONDS);  // or the menu would wipe the news before it was seen
  }
  player.OnGreen = false;
  player.OnGreen = RestsOnGreen(game, flight);
  if (!player.OnGreen) return SettleOffGreen(game, flight, start);
  player.HolePutts = 0;
  DrawGreenView(game, Redraw::Force);
}

}  // namespace talvern::grevin
