// The arithmetic of a stroke, apart from all drawing.
#pragma once

#include <string_view>

#include "common/golf.h"
#include "common/random.h"

namespace talvern::grevin {

// What the player has chosen for one stroke.
struct Swing {
  int Club = 0;
  std::string_view ClubCode;  // empty for a putt
  int AimAngle = 0;
  int FlightCount = 0;  // where each meter stopped, 1 to 39
  int PowerCount = 0;
};

// A replay takes what chance decided from the record of the last stroke.
enum class Take { Live, Replay };

inline constexpr int STRAIGHT_FLIGHT = 20;

// From 0 up to 0.95; at most one of them is above 0.
float DrawAmount(const Swing& swing);
float FadeAmount(const Swing& swing);
float PowerFraction(const Swing& swing);

// The shortest club that carries further than the pin, or the driver.
int DefaultClub(const ClubDistances& distances, int yards);

// The yards of a shot from that cell of the map, before the wind.
int CarryFromLie(char lie, int clubYards, float power, Random& dice);

// The yards that the wind adds to a shot, or takes from it.
int WindEffect(int yards, int windSpeed, char wind, int angle);

enum class Height { LowRising, MiddleRising, High, MiddleFalling, LowFalling };

// When that fraction of the way has been flown.
Height HeightOf(int club, float fraction);
bool IsAtTreeHeight(int club, float fraction);
char BallGlyph(Height height);

// The feet that a putt rolls at full power when the cup is that far away.
int PuttScale(int feetToCup);

// The aim after the alignment meter's pull or push.
int AlignedAim(const Swing& swing);

// The feet that a stroke from that cell of the green really goes. Only a chip's length is
// uncertain.
int RollFromLie(char lie, int feet, Random& dice);
bool IsChipLie(char lie);

// The feet that one cell adds to a putt. `run` grows as the same slope goes on.
float SlopeEffect(char cell, int angle, float run);

// Whether a ball that ends on the cup after a roll of that length falls in, for a drawn number.
bool DropsInCup(int feet, int cupRoll);

}  // namespace talvern::grevin
