// The prose of the help pages, as it stands in the pane. Each text starts on the line under the
// title, which stays blank, and has room for 19 more lines of 37 characters.
#pragma once

#include <string_view>

namespace talvern::grevin {

// The first page of the club selection help; the chart of distances that its opening paragraph
// relies on comes on the next page. The empty line after the opening one is part of the text, so
// the prose starts a line lower than in the instructions, and 18 of the 19 lines are used. The
// percentages are plain words, not taken from any constant, so a change to what the lie costs a
// shot has to be made here as well.
inline constexpr std::string_view CLUB_ADVICE = R"(

 DISTANCE, at the top right of the
 screen, is the yards to the pin.
 Take a club that goes a bit further
 than that, then allow for the wind,
 the lie and any trouble ahead.

 WIND shows its speed and the way it
 blows. With it the ball flies
 further; into it, take more club.

 Light rough costs up to 20% of a
 shot's length, deep rough or trees
 up to 30%, and sand up to 40%.

 Press Enter for the club shown, or
 type the two letters of another,
 such as 3W or PW, and then Enter.)";

// Each element becomes one page, in this order, with the legends and the distance chart behind
// them. The order matters beyond the page numbers: the fifth text breaks off in the middle of a
// sentence that the sixth completes. Keep the comma between two texts, since the compiler joins
// neighbouring literals into one, and SplitIntoLines drops whatever does not fit on the page.
// Lines over 37 characters lose their end in DrawRow. The option letters and keys named here are
// plain text too, and must follow any change to the menu.
inline constexpr std::string_view INSTRUCTIONS[] = {
    R"(
    Grevin is an easy game to play.
 It is tournament golf: take on the
 other players, or play just for the
 pleasure of the game.

 A tournament has 1 to 4 rounds, and
 a round is 18 holes. Quit whenever
 you like: your ball will be waiting
 where you left it.

 Up to four prizes may be offered.
 To win one you must complete all of
 your rounds before the deadline.
 Option T shows the details.

 You watch the play from overhead,
 as if from a helicopter. North is
 up; the blinking dot is your ball.)",
    R"(
 The view shows all or a large part
 of the current hole. On the green
 it moves in close, and shows the
 part of the green around your ball.

 PAR measures how hard a hole is. It
 is the number of strokes that a
 good golfer needs: 3 for a short
 hole, 4 for a longer one and 5 for
 the longest. Try to play each hole
 in par or fewer strokes.

 One stroke under par is a BIRDIE.
 Two under is an EAGLE, which is
 about the best you can do.

 Take more strokes than par, and you
 have made a bogie of some kind.)",
    R"(
 One over par is a BOGIE. Two, three
 and four over are a double, triple
 and quadruple bogie.

 The leader board (option L) shows
 each score relative to par: -2 is
 two under, +3 is three over. The
 lowest score wins.

    Eagle subtracts 2 from score
    Birdie subtracts 1 from score
    Par does not change score
    Bogie adds 1 to score
    Double Bogie adds 2 to score
    Triple Bogie adds 3 to score
    Quadruple Bogie adds 4 to score
    etc.)",
    R"(
            Playing Grevin

 Every stroke takes five steps.

 1) Enter an option from the menu.
 H shows these help screens. X or
 Enter plays your next shot.

 2) Enter the club, such as 4I for a
 4 iron, or press Enter for the one
 shown. Rough, sand and a head wind
 all shorten a shot. HE tells more.

 3) Enter the direction in degrees.
 While you aim, H puts a compass
 around your ball, and Z zooms out
 to show the whole hole.)",
    R"(
 0 aims north (up), 90 east, 180
 south and 270 west. Enter accepts
 the direction shown.

 4) Set the flight pattern. A bar
 runs across the upper meter: press
 a key as it reaches the blinking
 mark, halfway, to hit straight.
 Earlier draws the ball (it curves
 left); later fades it (it curves
 right). On the green, early pulls
 a putt left and late pushes it
 right. Up to here, Esc takes you
 back without costing a stroke.

 5) Set the power of your swing. A
 second bar runs across the lower
 meter. For a full-power swing...)",
    R"(
 ...do nothing. For less, press a
 key before the bar is full: its
 size is your percentage of power,
 so a key at the very start gives a
 very weak swing. The blinking mark
 is the power that reaches the pin,
 before wind, lie and slope.

 On the green the meter is in feet,
 and its scale shrinks as you near
 the hole. Putt harder uphill.

 SUMMARY:
 1) Enter menu option
 2) Enter club selection
 3) Enter direction of aim
 4) Set flight pattern of ball
 5) Set power of swing)",
};

}  // namespace talvern::grevin
