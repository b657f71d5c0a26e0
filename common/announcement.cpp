/*
 * Builds the tournament page from paragraphs, each made by its own function from the tournament's
 * record. A paragraph with nothing to tell comes back empty and takes no room, not even its blank
 * line. The operator's information lines follow, and the whole is fitted to the fixed size of an
 * Announcement.
 */
#include "common/announcement.h"

#include <vector>

namespace talvern {
namespace {

using Paragraph = std::vector<std::string>;

constexpr int LINE_WIDTH = 34;
constexpr std::size_t MOST_WELCOME_LINES = 4;

Paragraph Welcome(const TourneyRec& tourney, std::string_view courseName) {
  std::string text = "Welcome to the " + tourney.TourneyName.Trimmed();
  if (!courseName.empty()) text.append(" at the ").append(courseName);
  WrapLines lines = WrapText(text + "!", LINE_WIDTH);
  // A long tournament or course name loses what goes beyond the fourth line, which keeps room for
  // the rest of the page.
  lines.resize(std::min(lines.size(), MOST_WELCOME_LINES));
  return lines;
}

Paragraph Sponsor(const TourneyRec& tourney) {
  if (tourney.Sponsor.IsBlank()) return {};
  return {"This tournament is being sponsored", "by " + tourney.Sponsor.Trimmed() + "."};
}

Paragraph Prizes(const TourneyRec& tourney) {
  constexpr const char* LABELS[] = {"1st prize: ", "2nd prize: ", "3rd prize: ", "4th prize: "};
  Paragraph lines;
  // Stops at the first blank prize: with a 1st and a 3rd but no 2nd, only the 1st is listed.
  for (int place = 0; place < PRIZE_PLACES && !tourney.Prize[place].IsBlank(); ++place) {
    lines.push_back(LABELS[place] + tourney.Prize[place].Trimmed());
  }
  return lines;
}

Paragraph End(const TourneyRec& tourney) {
  // Either part may stand alone: with only a time the sentence reads "This tournament ends at" and
  // the time.
  if (tourney.EndDate.IsBlank() && tourney.EndTime.IsBlank()) return {};
  std::string text = "This tournament ends";
  if (!tourney.EndDate.IsBlank()) text.append(" ").append(tourney.EndDate.Trimmed());
  if (!tourney.EndTime.IsBlank()) text.append(" at ").append(tourney.EndTime.Trimmed());
  return WrapText(text + ".", LINE_WIDTH);
}

Paragraph Rounds(const TourneyRec& tourney) {
  const std::string start = "You must finish " + IntToText(tourney.Rounds);
  if (tourney.Rounds == 1) return {start + " round to complete", "this tournament."};
  return {start + " rounds to", "complete this tournament."};
}

}  // namespace

Announcement BuildTourneyInfoLines(const TourneyRec& tourney, std::string_view courseName) {
  std::vector<std::string> lines;
  for (const Paragraph& paragraph : {Welcome(tourney, courseName), Sponsor(tourney),
                                     Prizes(tourney), End(tourney), Rounds(tourney)}) {
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    if (!paragraph.empty()) lines.emplace_back();
  }
  for (const auto& line : tourney.InfoLine) {
    lines.push_back(line.IsBlank() ? "" : TrimRight(line.View()));
  }
  Announcement announcement;
  // Pads a short page with empty lines and makes the count match the array, so that the move below
  // cannot run past its end.
  lines.resize(announcement.size());
  std::ranges::move(lines, announcement.begin());
  return announcement;
}

}  // namespace talvern
