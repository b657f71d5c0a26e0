// What the tests of the pages share: a player on the first tee, and ways to read the view pane.
#pragma once

#include <gmock/gmock.h>

#include "game/pages/pages.h"
#include "game/play/course/loading.h"
#include "game/play/course/views.h"
#include "game/session/output.h"
#include "game/session/session.h"
#include "tests/game/fixture.h"

namespace talvern::testing {

using namespace grevin;
using ::testing::HasSubstr;
using ::testing::Not;

inline std::string PaneRow(int row) {
  return TrimRight(TextAt(row, PANE_LEFT, PANE_COLS));
}

// Each row on a new line, so that it compares with a raw string that starts with a line break.
inline std::string Pane(int firstRow = PANE_TOP, int lastRow = PANE_BOTTOM) {
  std::string text;
  for (int row = firstRow; row <= lastRow; ++row) text += "\n" + PaneRow(row);
  return text;
}

inline std::string Message() {
  return TrimBoth(TextAt(MESSAGE_ROW, MESSAGE_COL, MESSAGE_WIDTH));
}

inline Colors ColorsAt(int row, int col) {
  const int attr = GetCell(row, col).Attr;
  return {attr % 16 + attr / 128 * BLINK, attr / 16 % 8};
}

class PageTest : public GameTest {
 protected:
  // Stores tourney_ as the test has changed it, logs in in colour and loads the hole.
  void TeeUp(int slot = 0) {
    StoreTourney(tourney_);
    LogIn(slot);
    game_.MonoDisplay = false;
    LoadCourseGlobals(game_);
    LoadHole(game_);
    Player().BallMapRow = Real(CurrentHole(game_).TeeRow);
    Player().BallMapCol = Real(CurrentHole(game_).TeeCol);
    DrawView(game_, Redraw::Force);
  }

  PlayerRec Rival(std::string_view name, int round = 1, int hole = 1, int toPar = 0) const {
    PlayerRec player = RegularPlayer(name, name, tourney_);
    player.Round = round;
    player.Hole = hole;
    player.ToPar = toPar;
    return player;
  }

  Station Open(auto page, auto... arguments) {
    return Station([=, this] { page(game_, arguments...); });
  }

  // Opens the page and answers it. The keys must be all that it asks for.
  void Visit(void (*page)(Game&), std::string_view keys = "") {
    Station station = Open(page);
    station.Type(keys);
    EXPECT_TRUE(station.HasEnded()) << ScreenText();
  }
};

}  // namespace talvern::testing
