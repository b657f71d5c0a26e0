/*
 * Tests the page that describes a hole: its text, the sponsor line, and the scoring figures of the
 * tournament beside those of the course to date. The figures come from two files with a record for
 * each hole, written before the page is opened.
 */
#include "tests/game/pages/page_test.h"

namespace talvern::testing {
namespace {

using HoleDescription = PageTest;

TEST_F(HoleDescription, WaitsForALockedRecordAndShowsBothStatistics) {
  // On hole 2 the page has to pass over the first record; reading that one would show none of the
  // figures below.
  StorePlayer(0, Rival("ALICE", 1, 2));
  TeeUp();
  const std::string firstHole = Encode(StatsRec{});
  WriteFile(TOURNEY_STATS_FILE, firstHole + Encode(StatsRec{13.0f / 3.0f, 1, 2, 3, 4, 5}));
  WriteFile("TESTLINK.STA", firstHole + Encode(StatsRec{11.0f / 3.0f, 6, 7, 8, 9, 32767}));
  // The optional lets the test release the lock midway, while the page is waiting.
  std::optional<OtherStation> holingOut(std::in_place, TOURNEY_STATS_FILE, StatsRange(2));
  Station station = Open(ShowHoleDescription);
  EXPECT_EQ(Message(), "WAITING FOR STATS FILE UNLOCK...");
  holingOut.reset();
  ASSERT_TRUE(station.Ends());
  EXPECT_EQ(Pane(3, 4), "\n Straight and level.\n");
  // The averages are cut to their columns and not rounded: 11/3 appears as 3.66666.
  EXPECT_EQ(Pane(15, 23), R"(

──────────────────┬──────────────────
   STATS-TOURNEY  │  STATS-TO DATE
 AVG SCORE: 4.3333│AVG SCORE: 3.66666
 EAGLES   : 1     │EAGLES   : 6
 BIRDIES  : 2     │BIRDIES  : 7
 PARS     : 3     │PARS     : 8
 BOGIES   : 4     │BOGIES   : 9
 OTHERS   : 5     │OTHERS   : 32767)");
}

TEST_F(HoleDescription, HolesOwnSponsorComesBeforeTheTournaments) {
  TeeUp();
  // The last case is too long for the row and loses its final letter.
  const char* const cases[][3] = {
      {"Mill Bakery", "Quillmere", "▌         Sponsor: Mill Bakery"},
      {"", "Quillmere", "▌         Sponsor: Quillmere"},
      {"", "", "▌              Sponsor:"},
      {"", "The Society of Left-Handers", "▌ Sponsor: The Society of Left-Hander"},
  };
  for (const auto& [ofHole, ofTourney, shown] : cases) {
    game_.Tourney.HoleSponsor[0] = ofHole;
    game_.Tourney.Sponsor = ofTourney;
    Visit(ShowHoleDescription);
    EXPECT_EQ(PaneRow(2), shown);
  }
}

}  // namespace
}  // namespace talvern::testing
