#include "maint/players/player_page.h"

#include "maint/frame/held_files.h"
#include "maint/frame/keyboard.h"
#include "maint/players/player_list.h"

namespace talvern::grevman {
namespace {

constexpr Rect PAGE{4, 7, 21, 72};
constexpr Duration REFRESH_PAUSE = 3s;

void DrawLabels(const Utility& utility) {
  const Lines labels = {
      "Player Name..                 First Date Played.....           ",
      "On-line......                 Last Date Played......           ",
      "",
      "Completed Tournament...       Average Finishing Score....      ",
      "",
      "Current Score..........       Tournaments Played.........      ",
      "Current Round Number...       Tournaments Won............      ",
      "Current Hole Playing...       Placed 1st-4th.............      ",
      "Current Stroke.........                                        ",
      "",
      "Total Hole In Ones.....       Average Number Of Putts....      ",
      "Total Eagles...........       Putts Made Over 30 feet....      ",
      "Total Birdies..........       Putts Missed Under 10 feet.      ",
      "Total Pars.............       Penalty Strokes............      ",
      "Total Bogies...........                                        ",
      "Total Others...........                                        ",
  };
  ShowLinesBox(utility, labels, PAGE, ColorTable::PLAYER_PAGE);
}

std::string YesOrNo(bool yes) {
  return yes ? "YES" : "NO ";
}

void DrawPage(const Utility& utility, const PlayerRec& player) {
  constexpr int LEFT = 32;
  constexpr int RIGHT = 66;
  const Attribute attr = Attr(utility, ColorTable::PLAYER_PAGE.Text);
  const auto print = [&](int row, int col, std::string_view value) {
    PrintPadded(6, row, col, value, attr);
  };
  const auto printCounts = [&](int row, int col, std::initializer_list<int> counts) {
    for (int count : counts) print(row++, col, IntToText(count));
  };

  DrawLabels(utility);
  PrintAt(5, 22, player.PlayerName.View(), attr);
  PrintAt(6, 22, YesOrNo(IsOnLine(player)), attr);
  PrintAt(5, 61, player.FirstDate.View(), attr);
  PrintAt(6, 61, player.LastDate.View(), attr);
  print(8, LEFT, YesOrNo(player.Finished));
  print(8, RIGHT, ScoreText(player.AvgFinish));
  if (!player.Finished) {
    print(10, LEFT, ScoreText(player.ToPar));
    printCounts(11, LEFT, {player.Round, player.Hole, player.Stroke});
  }
  printCounts(10, RIGHT, {player.TourneysPlayed, player.TourneysWon, player.TopFourCount});
  printCounts(15, LEFT,
              {player.HoleInOnes, player.Eagles, player.Birdies, player.Pars, player.Bogies,
               player.Others});
  print(15, RIGHT, RealToText(player.PuttAverage));
  printCounts(16, RIGHT,
              {player.PuttsMadeOver30, player.PuttsMissedUnder10, player.PenaltyStrokes});
}

}  // namespace

Outcome ViewPlayer(const Utility& utility) {
  const std::optional<int> slot =
      ListPlayerPositions(utility, "Highlight the player to view, then press the Enter key.");
  if (!slot) return NO_NOTICE;
  const std::string name = GameFile(utility, PLAYERS_FILE);
  Result<PlayerRec> player = PeekRecord<PlayerRec>(name, SlotRange(*slot));
  if (!player) return RecordBeingModified();
  if (Outcome refusal = RefuseIfDeleted(*player)) return refusal;

  ShowStatus(utility,
             "The player's information is shown above and will updated every few seconds.");
  for (;;) {
    if (player) DrawPage(utility, *player);
    if (ReadKeyUntil(Now() + (player ? REFRESH_PAUSE : TICK))) return NO_NOTICE;
    player = PeekRecord<PlayerRec>(name, SlotRange(*slot));
  }
}

}  // namespace talvern::grevman
