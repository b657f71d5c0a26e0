/*
 * Pages through the help screens key by key and compares the pane with the texts that the game
 * itself holds, so a text cut short would fail. Other checks cover what depends on the state of
 * the game: map symbols, club distances and the view to return to.
 */
#include "common/scrambled.h"
#include "game/pages/help_text.h"
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

using Help = PageTest;

TEST_F(Help, NinePagesOfInstructionsWithNothingCutOff) {
  TeeUp();
  // A distance other than the 255 yards seen in the club help test shows that the page reads the
  // current table.
  game_.ClubDistance[DRIVER] = 301;
  Station station = Open(ShowInstructions);
  int page = 0;
  for (std::string_view text : INSTRUCTIONS) {
    EXPECT_EQ(PaneRow(2), "          GREVIN INSTRUCTIONS    pg." + IntToText(++page));
    EXPECT_THAT(Pane(3, 22), ::testing::StartsWith("\n" + std::string(text)));
    station.Press(KEY_ENTER);
  }
  EXPECT_EQ(PaneRow(12), " ...☼☼☼... Trees (terrible place)");
  EXPECT_EQ(PaneRow(17), " ...░░░... Cart Path (sometimes good)");
  EXPECT_EQ(ColorsAt(13, 6), (Colors{BLUE, BLUE}));
  // The x is no answer here and must not turn the page; on the last page any key will do.
  station.Type("xy");
  EXPECT_EQ(PaneRow(9), " ...>>>... Downhill to the east");
  station.Press('Y');
  EXPECT_EQ(PaneRow(10), " DRIVER (DR).......... 301 yards");
  EXPECT_EQ(Pane(22, 23), "\n SAND WEDGE (SW)...... 90 yards\n         PRESS A KEY TO PLAY!");
  station.Press('x');
  EXPECT_TRUE(station.HasEnded());
}

TEST_F(Help, NoLeavesThatPageInThePane) {
  TeeUp();
  game_.MonoDisplay = true;
  // Six y's pass the texts, and the n is given at the first page of map symbols.
  Visit(ShowInstructions, "yyyyyyn");
  EXPECT_EQ(PaneRow(17), " ...≡≡≡... Cart Path (sometimes good)");
  EXPECT_EQ(PaneRow(23), "");
}

TEST_F(Help, ClubHelpEndsOnTheViewThatTheBallIsIn) {
  TeeUp();
  for (bool onGreen : {false, true}) {
    Player().OnGreen = onGreen;
    Player().BallGreenRow = Player().BallGreenCol = 12;
    // Draws the view afresh for this value of OnGreen, as the picture that must be back after the
    // help.
    DrawView(game_, Redraw::Force);
    const std::string view = Pane();
    Station station = Open(ShowClubSelectionHelp);
    EXPECT_THAT(Pane(3, 22), ::testing::StartsWith("\n" + std::string(CLUB_ADVICE)));
    station.Press(' ');
    EXPECT_EQ(PaneRow(8), " DRIVER (DR).......... 255 yards");
    station.Press(' ');
    EXPECT_EQ(Pane(), view);
  }
}

TEST_F(Help, ProductInfoNeedsNoHole) {
  LogIn();
  Station station = Open(ShowProductInfo);
  for (const char* lastWords : {"come back when you like.", "Enjoy your game!"}) {
    EXPECT_THAT(Pane(), HasSubstr(ProductTitle()));
    EXPECT_THAT(Pane(), HasSubstr(lastWords));
    station.Press(' ');
  }
  EXPECT_TRUE(station.HasEnded());
}

}  // namespace
}  // namespace talvern::testing
