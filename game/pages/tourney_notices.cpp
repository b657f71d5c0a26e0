// The announcement, and the notices of a tournament that has changed, ended or been played out.
#include "common/course_script.h"
#include "common/data_files.h"
#include "common/winners_file.h"
#include "game/pages/pages.h"
#include "game/pages/pane.h"
#include "game/play/course/course_files.h"
#include "game/session/keyboard.h"
#include "game/session/tourney.h"

namespace talvern::grevin {
namespace {

PageLines AttentionPage(std::string_view first, std::string_view second) {
  PageLines lines;
  lines[5] = "          ATTENTION  PLAYER!         ";
  lines[9] = first;
  lines[10] = second;
  return lines;
}

void ShowTourneyChanged(Game& game) {
  DrawPage(game, {{WHITE, RED}, {WHITE, BLACK}},
           AttentionPage("  THERE HAVE BEEN SOME CHANGES MADE  ",
                         "     TO THE CURRENT TOURNAMENT!      "));
  // Keys typed before the notice must not dismiss it unread.
  ClearKeyBuffer(game);
  AwaitPageKey(game, "   PRESS A KEY TO SEE THE CHANGES!   ");
}

// When no record is found, each winner reads "(unknown)", so the page of winners can be drawn
// either way.
WinnersRec ReadWinners(long tourneyNumber) {
  WinnersRec unknown;
  unknown.WinnerText.fill("(unknown)");
  return FindWinners(OpenOrCreate(WINNERS_FILE), tourneyNumber).value_or(unknown);
}

PageLines WinnersPage(const WinnersRec& winners) {
  constexpr const char* LABELS[] = {" 1ST PLACE: ", " 2ND PLACE: ", " 3RD PLACE: ", " 4TH PLACE: "};
  PageLines lines;
  lines[1] = "     PREVIOUS TOURNAMENT WINNERS!    ";
  int line = 5;
  for (int place = 0; place < PRIZE_PLACES; ++place, ++line) {
    lines[line++] = LABELS[place] + TrimRight(winners.WinnerText[place].View());
    const auto& prize = winners.WinnerPrize[place];
    if (!prize.IsBlank()) lines[line++] = " PRIZE    : " + TrimRight(prize.View());
  }
  lines[line + 2] = "   CONGRATULATIONS TO THE WINNERS!   ";
  return lines;
}

void ShowPreviousWinners(Game& game) {
  PageLines notice = AttentionPage("   THE TOURNAMENT YOU WERE PLAYING   ",
                                   "       IN PREVIOUSLY IS OVER!        ");
  notice[14] = "    WINNERS HAVE BEEN DETERMINED!    ";
  DrawPage(game, BRIGHT_PEN, notice);
  AwaitPageKey(game, "     PRESS A KEY TO SEE WHO WON!     ");
  // The player's record still holds the old tournament's number here, because RefreshTourneyInfo
  // replaces it only after this notice.
  DrawPage(game, BRIGHT_PEN, WinnersPage(ReadWinners(CurrentPlayer(game).TourneyNumber)));
  AwaitPageKey(game, "PRESS A KEY TO VIEW NEW TOURNEY INFO!");
}

// Takes the course of the tournament, not CurrentCourseFile, which may be another in a practice
// round. If no course name is found, an empty one is used.
void BuildAnnouncement(Game& game) {
  DosFile script = DosOpen(ScriptFile(game.Tourney.CourseFile.Trimmed()));
  game.TourneyInfoLines = BuildTourneyInfoLines(game.Tourney, FindCourseName(script).value_or(""));
  for (std::string& line : game.TourneyInfoLines) line = TrimBoth(line);
}

}  // namespace

void RefreshTourneyInfo(Game& game, Refresh refresh) {
  ReloadTourney(game);
  PlayerRec& player = CurrentPlayer(game);
  const bool changed = game.Tourney.StartStamp != player.TourneyStamp;
  if (!changed && refresh == Refresh::IfChanged) return;

  // Has to precede the check, which looks at the files of CurrentCourseFile.
  if (!game.PracticeRound) game.CurrentCourseFile = game.Tourney.CourseFile.Trimmed();
  CheckCourseFiles(game);
  BuildAnnouncement(game);

  // A different number means another tournament; the same number with a new stamp means this one
  // was changed. A player with number 0 has no earlier tournament, so no winners are shown.
  if (game.Tourney.TourneyNumber != player.TourneyNumber) {
    if (player.TourneyNumber != 0) ShowPreviousWinners(game);
    if (!game.PracticeRound) ShowTourneyInfo(game, Afterwards::WaitForKey);
  } else if (changed) {
    ShowTourneyChanged(game);
    ShowTourneyInfo(game, Afterwards::WaitForKey);
  }
  // Last of all, so that a player who is cut off meanwhile is told again next time.
  player.TourneyStamp = game.Tourney.StartStamp;
  // A practice round moves on only the stamp and leaves the number alone.
  if (!game.PracticeRound) player.TourneyNumber = game.CurrentTourneyNumber;
}

// Needs the lines that BuildAnnouncement left in the game; it does not build them.
void ShowTourneyInfo(Game& game, Afterwards afterwards) {
  ShowGameMessage(game, "   Display tournament information.   ");
  int row = PANE_TOP;
  for (const std::string& line : game.TourneyInfoLines) {
    DrawEdgedRow(game, row++, {{WHITE, BROWN}, {WHITE, BLACK}}, line);
  }
  if (afterwards == Afterwards::Return) return;
  const PlayerRec& player = CurrentPlayer(game);
  const bool onFirstTee = player.Hole == 1 && player.Stroke == 1;
  AwaitPageKey(game, onFirstTee ? " PRESS A KEY TO GO TO THE FIRST TEE! "
                                : "   PRESS A KEY TO CONTINUE PLAYING!  ");
}

void ShowTourneyCompleted(Game& game) {
  PageLines lines;
  lines[3] = "        TOURNAMENT COMPLETED!        ";
  lines[7] = "    YOU HAVE COMPLETED ALL OF YOUR   ";
  lines[8] = "     ROUNDS FOR THIS TOURNAMENT!     ";
  if (!game.Tourney.Prize[0].IsBlank()) {
    lines[11] = "    YOU ARE NOW ELIGABLE TO WIN A    ";
    lines[12] = " PRIZE IF YOUR SCORE IS GOOD ENOUGH! ";
  }
  lines[15] = "    THE WINNERS OF THIS TOURNAMENT   ";
  lines[16] = "  WILL BE SHOWN TO ALL PLAYERS AFTER ";
  lines[17] = "      THIS TOURNAMENT IS OVER!       ";
  lines[19] = "             GOOD LUCK!              ";
  DrawPage(game, BRIGHT_PEN, lines);
  AwaitPageKey(game, "     WE HOPE YOU HAD FUN PLAYING!    ");
}

}  // namespace talvern::grevin
