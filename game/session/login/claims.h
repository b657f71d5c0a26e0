// Taking hold of a player's slot. Each claim is one step under the slot's lock: read again, test,
// write. Until one is granted this station has no slot and saves none.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/session/game.h"

namespace talvern::grevin {

enum class Claim {
  Granted,
  AlreadyOnLine,
  NoSuchPlayer,
  PasswordTaken,
  NameTaken,
  NoFreeSlot,
  Unchecked,  // a slot could not be read; only ever between two tries of a claim
};

// Reads the slots that another station held, again and again for at most 30 seconds, while the
// player is asked to wait. Takes each from `locked` once it reads, and stops at the first that is
// sought, which it gives.
std::optional<int> RescanLockedSlots(
    Game& game, std::vector<int>& locked,
    const std::function<bool(int slot, const PlayerRec& player)>& isSought);

// Refreshes the other players in Slots, since a name or password is unused only if every slot says
// so. Turns the player away when a slot stays locked.
void ReadAllOtherPlayers(Game& game);

// Letter case and trailing blanks do not count. A free slot has no password.
bool HasPassword(const PlayerRec& player, std::string_view password);

// Among the other players, as last read.
bool IsPasswordTaken(const Game& game, std::string_view password);
bool IsNameTaken(const Game& game, std::string_view name);

// For the player whose password is CallerPassword.
Claim ClaimSlot(Game& game, int slot);

// Signs a new player up in the first free slot. Only a caller may share a name: the board chose it.
Claim ClaimFreeSlot(Game& game, std::string_view name, std::string_view password, bool colour);

// Gives the logged-in player a new name and password.
Claim ClaimIdentity(Game& game, std::string_view name, std::string_view password);

}  // namespace talvern::grevin
