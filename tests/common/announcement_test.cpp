/*
 * Compares whole announcements from BuildTourneyInfoLines, line by line, with the text expected
 * for a tournament record and a course name. The records go from a sparse one to a full one, then
 * to one with gaps. Between them they fix the wrapping, the blank line between paragraphs and what
 * is left out.
 */
#include "common/announcement.h"

#include <gtest/gtest.h>

namespace talvern::testing {
namespace {

// The blank first prize also hides the Cup behind it, and absent paragraphs leave no second blank
// line. Leading blanks of an information line stay.
TEST(Announcement, LeavesOutWhatIsBlank) {
  const TourneyRec tourney{
      .TourneyName = "Open", .Prize = {"", "Cup"}, .Rounds = 1, .InfoLine = {"One", "", "  Three"}};
  EXPECT_EQ(BuildTourneyInfoLines(tourney, ""),
            (Announcement{"Welcome to the Open!", "", "You must finish 1 round to complete",
                          "this tournament.", "", "One", "", "  Three"}));
}

TEST(Announcement, HoldsEveryParagraph) {
  const TourneyRec tourney{.TourneyName = "Intercontinentalchampion Challenge",
                           .Sponsor = "Us",
                           .Prize = {"A", "B", "C", "D"},
                           .Rounds = 4,
                           .EndDate = "December 31st",
                           .EndTime = "noon",
                           .InfoLine = {"One", "Two", "Three"}};
  // Wrapping allows 35 characters: "You must finish 1 round to complete" has exactly 35 and stays
  // whole above, while "4 rounds" would make it 36, so "complete" moves down.
  EXPECT_EQ(BuildTourneyInfoLines(tourney, "Northumberland Links"),
            (Announcement{"Welcome to the",
                          "Intercontinentalchampion Challenge",
                          "at the Northumberland Links!",
                          "",
                          "This tournament is being sponsored",
                          "by Us.",
                          "",
                          "1st prize: A",
                          "2nd prize: B",
                          "3rd prize: C",
                          "4th prize: D",
                          "",
                          "This tournament ends December 31st",
                          "at noon.",
                          "",
                          "You must finish 4 rounds to",
                          "complete this tournament.",
                          "",
                          "One",
                          "Two",
                          "Three"}));
  // A welcome of five lines must not push the information off the page.
  const std::string word(30, 'x');
  // With five welcome lines and the 18 others, "Three" would stand at index 22. It is expected at
  // 21, so one line has to give way.
  EXPECT_EQ(BuildTourneyInfoLines(tourney, word + ' ' + word)[21], "Three");
}

TEST(Announcement, PrizesStopAtTheFirstGapAndTheEndNeedsNoDate) {
  const TourneyRec tourney{.TourneyName = "Open", .Prize = {"A", "B", "", "D"}, .EndTime = "noon"};
  EXPECT_EQ(BuildTourneyInfoLines(tourney, "Links"),
            (Announcement{"Welcome to the Open at the Links!", "", "1st prize: A", "2nd prize: B",
                          "", "This tournament ends at noon.", "", "You must finish 0 rounds to",
                          "complete this tournament."}));
}

}  // namespace
}  // namespace talvern::testing
