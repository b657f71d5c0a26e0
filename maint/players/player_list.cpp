#include "maint/players/player_list.h"

#include "maint/frame/lists.h"
#include "maint/players/players_upkeep.h"

namespace talvern::grevman {
namespace {

constexpr char ON_LINE_MARK = U'■'_cp;

std::string PositionText(const std::optional<PlayerRec>& player) {
  if (!player) return Padded(" (locked)", decltype(PlayerRec::PlayerName)::WIDTH);
  const char mark = player->OnLine == Presence::OffLine ? ' ' : ON_LINE_MARK;
  return std::string{mark}.append(player->PlayerName.View());
}

}  // namespace

std::optional<int> ListPlayerPositions(const Utility& utility, std::string_view prompt) {
  ShowProgress(utility, "Please wait while the player information is being initialized.");
  const Roster roster = PeekRoster(utility);
  Lines playerPickList;
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    playerPickList.push_back(ListNumber(slot) + PositionText(roster[slot]));
  }
  RestoreMainScreen(utility);
  ShowStatus(utility, prompt);
  PrintAt(6, 2, std::string{ON_LINE_MARK} + "On-line", Attr(utility, ColorTable::INSTRUCTION));
  return PickFromScrollList(utility, playerPickList);
}

Outcome RefuseIfOnLine(const PlayerRec& player) {
  if (!IsOnLine(player)) return NO_NOTICE;
  return Notice{TRY_AGAIN_LATER,
                {"Sorry, but that player seems to be", "currently on-line.                "}};
}

Outcome RefuseIfDeleted(const PlayerRec& player) {
  if (!player.PlayerName.IsBlank() && !player.Password.IsBlank()) return NO_NOTICE;
  return Refusal("The selected player has been deleted.  Press a key to continue.",
                 "PLAYER IS DELETED!");
}

}  // namespace talvern::grevman
