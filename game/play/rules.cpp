/*
 * Works out how far and in what direction a stroke goes, from the swing, the lie, the wind and the
 * slopes. Angles are degrees clockwise from north, and wind and slope share one measure of how far
 * an angle points their way. Nothing is kept between calls, and the two public functions that take
 * dice reseed them before drawing.
 */
#include "game/play/rules.h"

#include <algorithm>
#include <utility>

#include "common/hole.h"
#include "common/numbers.h"
#include "game/play/aim.h"
#include "game/session/layout.h"

namespace talvern::grevin {
namespace {

constexpr int FIRST_LOFTED_CLUB = 7;

// The fractions of the way at which a ball passes from one height to the next.
using Arc = std::array<float, 4>;

Arc ArcOf(int club) {
  return club < FIRST_LOFTED_CLUB ? Arc{0.1f, 0.3f, 0.7f, 0.9f} : Arc{0.025f, 0.2f, 0.8f, 0.975f};
}

// How much of an angle points north, and east, in ninetieths.
int Northward(int angle) {
  // 0 gives 90, 90 gives 0, 180 gives -90 and 270 gives 0 again.
  return angle <= 180 ? 90 - angle : angle - 270;
}

// 90 gives 90 and 270 gives -90, then 271 jumps to -88 and 359 gives 0.
int Eastward(int angle) {
  if (angle <= 90) return angle;
  // The last quadrant counts from 359, not 360. Kept on purpose: courses are tuned to it.
  return angle <= 270 ? 180 - angle : angle - 359;
}

// The letter is the side the wind blows towards: with 'N', a shot at angle 0 gets the full 90.
int AlongWind(char wind, int angle) {
  switch (wind) {
    case 'N': return Northward(angle) - (angle > 270 ? 1 : 0);  // uneven on purpose, as above
    case 'S': return -Northward(angle);
    case 'E': return Eastward(angle);
    case 'W': return -Eastward(angle);
    default: return 0;
  }
}

int Downhill(char cell, int angle) {
  switch (cell) {
    case SLOPE_NORTH: return Northward(angle);
    case SLOPE_SOUTH: return -Northward(angle);
    case SLOPE_EAST: return Eastward(angle);
    case SLOPE_WEST: return -Eastward(angle);
    default: return 0;
  }
}

int Lengthened(int length, int percent) {
  return Round(Real(length) + Real(length) * (Real(percent) / 100.0f));
}

// Longer or shorter, as likely one as the other, by less than that many percent.
int Varied(int length, int percentLimit, Random& dice) {
  // The sign is drawn first, then the size. With a limit of 7 the change is at most 6 percent, so
  // 200 yards become 188 to 212.
  const int sign = RandomBelow(dice, 10) >= 5 ? 1 : -1;
  return Lengthened(length, sign * RandomBelow(dice, percentLimit));
}

}  // namespace

float DrawAmount(const Swing& swing) {
  return std::max(1.0f - Real(swing.FlightCount) / Real(STRAIGHT_FLIGHT), 0.0f);
}

float FadeAmount(const Swing& swing) {
  return std::max(Real(swing.FlightCount - STRAIGHT_FLIGHT) / Real(STRAIGHT_FLIGHT), 0.0f);
}

float PowerFraction(const Swing& swing) {
  return Real(swing.PowerCount) / Real(METER_STEPS);
}

int DefaultClub(const ClubDistances& distances, int yards) {
  int club = SAND_WEDGE;
  while (club > DRIVER && distances[club] <= yards) --club;
  return club;
}

int CarryFromLie(char lie, int clubYards, float power, Random& dice) {
  Reseed(dice);
  // A 200-yard club at half power from deep rough gives 200 * 0.7 * 0.5 = 70 yards at the least
  // and about 80 at the most.
  const auto muffled = [&](float least, float spread) {
    return Round(Real(clubYards) * (least + spread * RandomFraction(dice)) * power);
  };
  switch (lie) {
    case DEEP_ROUGH: return muffled(0.7f, 0.1f);
    case LIGHT_ROUGH: return muffled(0.8f, 0.1f);
    case TREES: return muffled(0.7f, 0.3f);
    case SAND: return muffled(0.6f, 0.2f);
    default: return Varied(Round(Real(clubYards) * power), 7, dice);
  }
}

int WindEffect(int yards, int windSpeed, char wind, int angle) {
  // 200 yards in a wind of 15: 15 percent is 30 yards, and 15/30 of that leaves 15. Straight
  // downwind all 15 are added, and across the wind none.
  const int fullEffect = Round(Real(Round(Real(yards) * 0.15f)) * Real(windSpeed) / 30.0f);
  return Round(Real(fullEffect) * Real(AlongWind(wind, angle)) / 90.0f);
}

Height HeightOf(int club, float fraction) {
  const auto isPassed = [&](float limit) { return fraction > limit; };
  // Each limit passed moves the ball one height on, so the order of the enum matters. Club 3 at
  // 0.5 has passed 0.1 and 0.3, which gives 2, High.
  return static_cast<Height>(std::ranges::count_if(ArcOf(club), isPassed));
}

bool IsAtTreeHeight(int club, float fraction) {
  const Arc arc = ArcOf(club);
  return fraction <= arc[1] || fraction >= arc[2];
}

char BallGlyph(Height height) {
  // One glyph for each Height, in the enum's order.
  return ".oOo."[static_cast<int>(height)];
}

int PuttScale(int feetToCup) {
  if (feetToCup > 65) return 160;
  if (feetToCup > 30) return 80;
  return feetToCup > 15 ? 40 : 20;
}

int AlignedAim(const Swing& swing) {
  // A flight count of 10 is a draw of 0.5, which turns the aim 22.5 degrees to the left. The sum
  // can leave the compass range, hence NormalAngle.
  const float error = 45.0f * (FadeAmount(swing) - DrawAmount(swing));
  return NormalAngle(Round(Real(swing.AimAngle) + error));
}

int RollFromLie(char lie, int feet, Random& dice) {
  Reseed(dice);
  // Sand only ever lengthens the roll, by up to 49 percent, while the fringe may also shorten it.
  if (lie == GREENSIDE_SAND) return Lengthened(feet, RandomBelow(dice, 50));
  return lie == FRINGE ? Varied(feet, 15, dice) : feet;
}

bool IsChipLie(char lie) {
  return lie == FRINGE || lie == GREENSIDE_SAND;
}

float SlopeEffect(char cell, int angle, float run) {
  // With a run of 0.5, a cell sloping straight along the aim adds 1.5 feet, and one straight
  // against it takes 1.5 away.
  return (run + 1.0f) * Real(Downhill(cell, angle)) / 90.0f;
}

bool DropsInCup(int feet, int cupRoll) {
  // From this many feet on, the drawn number must be below this one.
  constexpr std::pair<int, int> ODDS[] = {{80, 1}, {60, 3}, {40, 4}, {20, 5}, {10, 6}};
  // The longest rolls come first and the first match decides: 45 feet finds the limit 4, so draws
  // of 0 to 3 drop. PlayPutt's chips draw below 20 and its putts below 10, which halves a chip's
  // chance from 10 feet on.
  for (const auto& [from, limit] : ODDS) {
    if (feet >= from) return cupRoll < limit;
  }
  return true;
}

}  // namespace talvern::grevin
