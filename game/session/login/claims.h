// Taking hold of a player's slot. Each claim is one step under the slot's lock: read again, test,
// write. Until one is granted this station has no slot and saves none.
#pragma once

#include <string_view>

#include "game/session/game.h"

namespace talvern::grevin {

enum class Claim { Granted, AlreadyOnLine, NoSuchPlayer, PasswordTaken, NameTaken, NoFreeSlot };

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
