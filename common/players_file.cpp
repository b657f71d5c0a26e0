/*
 * Builds player records and moves them between memory and the players file, at offsets taken from
 * SlotRange. The player functions touch only the record at the front of a slot and leave the
 * scorecard behind it alone, while the slot functions carry both. Passwords are scrambled and
 * restored as part of encoding and decoding.
 */
#include "common/players_file.h"

#include "common/waiting.h"

namespace talvern {
namespace {

// A setting of the build. Every byte is 128 or above, so no typed password scrambles to a blank.
constexpr std::string_view PasswordKey = TALVERN_PASSWORD_KEY;
static_assert(PasswordKey.size() == 4);

constexpr Duration LONGEST_SAVE = 60ms;

}  // namespace

FixedText<10> PasswordText::Stored() const {
  // The 4-byte key repeats along the 10 characters, so the fifth meets the key's first byte again.
  // FromStored applies the same XOR to undo it.
  return XorString(View(), PasswordKey);
}

PasswordText PasswordText::FromStored(std::string_view bytes) {
  return XorString(bytes, PasswordKey);
}

bool IsFreeSlot(const PlayerRec& player) {
  // A leading NUL frees the slot even if other characters follow it.
  return player.Password.IsBlank() || player.Password.View().front() == '\0';
}

PlayerRec NewPlayer(const PlayerRec& freeSlot, std::string_view name, std::string_view password) {
  return {.Password = password,
          .PlayerName = name,
          .BallGreenCol = freeSlot.BallGreenCol,
          .BallGreenRow = freeSlot.BallGreenRow};
}

void StartOver(PlayerRec& player) {
  // Statistics, session counts and limits stay as they are.
  player.Round = player.Hole = player.Stroke = 1;
  player.ToPar = 0;
  player.OnGreen = false;
  player.BallMapCol = player.BallMapRow = -1.0f;
}

std::string EmptyPlayersFile() {
  const std::string slot = Encode(SlotRec{});
  std::string bytes;
  for (int count = 0; count < MAX_PLAYERS; ++count) bytes += slot;
  // 99 slots of 279 bytes and a tail of 135 make 27756, the size of a complete file.
  return bytes + Encode(PlayerRec{});
}

Result<PlayerRec> ReadPlayer(const SharedFile& players, int slot) {
  return ReadRecord<PlayerRec>(players, SlotRange(slot).Offset);
}

FileResult WritePlayer(SharedFile& players, int slot, const PlayerRec& player) {
  return players.Write(SlotRange(slot).Offset, Encode(player));
}

Result<SlotRec> ReadSlot(const SharedFile& players, int slot) {
  return ReadRecord<SlotRec>(players, SlotRange(slot).Offset);
}

FileResult WriteSlot(SharedFile& players, int slot, const SlotRec& contents) {
  return players.Write(SlotRange(slot).Offset, Encode(contents));
}

Roster ReadRoster(const SharedFile& players) {
  Roster roster;
  // One read usually serves for all slots. If it fails, the slots are read singly, so that one
  // unreadable slot does not cost the others.
  if (const Result<std::string> all = players.Read({0, TailRecord.Offset})) {
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      roster[slot] = Decode<PlayerRec>(After(*all, SlotRange(slot).Offset));
    }
    return roster;
  }
  RetryFor(LONGEST_SAVE, [&] {
    bool anyHeld = false;
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      // A retry asks only for slots still missing.
      if (roster[slot]) continue;
      const Result<PlayerRec> player = ReadPlayer(players, slot);
      if (player) roster[slot] = *player;
      // Only a held slot is worth another try; one that fails otherwise stays empty and does not
      // prolong the wait.
      anyHeld = anyHeld || player == FileStatus::Held;
    }
    return !anyHeld;
  });
  return roster;
}

FileResult WriteTailRecord(SharedFile& players) {
  return players.Write(TailRecord.Offset, Encode(PlayerRec{}));
}

}  // namespace talvern
