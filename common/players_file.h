// PLAYERS.GRV: one slot for each player, then a tail record that completes the file's size.
// Slots count from 0; the screens show them from 1.
#pragma once

#include <array>
#include <optional>

#include "common/golf.h"
#include "common/record.h"

namespace talvern {

inline constexpr char PLAYERS_FILE[] = "PLAYERS.GRV";
inline constexpr int MAX_PLAYERS = 99;
inline constexpr int PLAYER_REC_BYTES = 135;
inline constexpr int SCORECARD_BYTES = 144;
inline constexpr int PLAYER_SLOT_BYTES = PLAYER_REC_BYTES + SCORECARD_BYTES;
inline constexpr int PLAYERS_FILE_BYTES = MAX_PLAYERS * PLAYER_SLOT_BYTES + PLAYER_REC_BYTES;

// Its content means nothing. It is read and written to prove access.
inline constexpr ByteRange TailRecord{PLAYERS_FILE_BYTES - PLAYER_REC_BYTES, PLAYER_REC_BYTES};

// A byte just past the file, locked from the check that a name or password is unused until it is
// written, so that two stations cannot hand out the same one. Its holder waits for nothing.
inline constexpr ByteRange ROSTER_RANGE{PLAYERS_FILE_BYTES, 1};

// Plain in memory, scrambled in the file.
class PasswordText : public FixedText<10> {
 public:
  using FixedText::FixedText;

  FixedText Stored() const;
  static PasswordText FromStored(std::string_view bytes);
};

// Any other stored value counts as neither, and is kept until the operator reverses it.
enum class Presence : std::int16_t { OffLine = 0, OnLine = 1 };

// As it stands, the empty record of a new file.
struct PlayerRec {
  Presence OnLine = Presence::OffLine;
  PasswordText Password;  // blank in a free slot
  FixedText<15> PlayerName;

  int ToPar = 0;
  int Round = 1;
  int Hole = 1;
  int Stroke = 1;  // the one to be played next
  float BallMapCol = -1.0f;
  float BallMapRow = -1.0f;
  int BallGreenCol = 0;
  int BallGreenRow = 0;
  Flag OnGreen;
  int HolePutts = 0;

  long TourneyNumber = 0;      // the one last played in; 0 for none
  FixedText<18> TourneyStamp;  // the save of it that the player has seen
  Flag Finished;

  int Sessions = 0;
  int TourneysWon = 0;
  int AvgFinish = 0;
  int TourneysPlayed = 0;
  int TopFourCount = 0;
  FixedText<10> FirstDate;
  FixedText<10> LastDate;
  float PuttAverage = 0.0f;
  int PuttsMadeOver30 = 0;
  int PuttsMissedUnder10 = 0;
  int HoleInOnes = 0;
  int Eagles = 0;
  int Birdies = 0;
  int Pars = 0;
  int Bogies = 0;
  int Others = 0;
  int PenaltyStrokes = 0;

  int TimeLimit = 0;  // minutes a session; this and the next are 0 for no limit
  int SessionsPerDay = 0;
  int SessionsToday = 0;  // on LastDate
  Flag Colour;

  bool operator==(const PlayerRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) {
    visit(r.OnLine, r.Password, r.PlayerName, r.ToPar, r.Round, r.Hole, r.Stroke, r.BallMapCol,
          r.BallMapRow, r.BallGreenCol, r.BallGreenRow, r.OnGreen, r.HolePutts, r.TourneyNumber,
          r.TourneyStamp, r.Finished, r.Sessions, r.TourneysWon, r.AvgFinish, r.TourneysPlayed,
          r.TopFourCount, r.FirstDate, r.LastDate, r.PuttAverage, r.PuttsMadeOver30,
          r.PuttsMissedUnder10, r.HoleInOnes, r.Eagles, r.Birdies, r.Pars, r.Bogies, r.Others,
          r.PenaltyStrokes, r.TimeLimit, r.SessionsPerDay, r.SessionsToday, r.Colour);
  }
};
static_assert(RECORD_BYTES<PlayerRec> == PLAYER_REC_BYTES);

// Strokes by round and hole, both from 0. A hole not played yet holds 0.
using ScoreCard = std::array<std::array<int, HOLES_PER_ROUND>, MAX_ROUNDS>;
static_assert(RECORD_BYTES<ScoreCard> == SCORECARD_BYTES);

struct SlotRec {
  PlayerRec Player;
  ScoreCard Card{};

  bool operator==(const SlotRec&) const = default;

  static constexpr void Fields(auto& r, auto visit) { visit(r.Player, r.Card); }
};

// What a writer locks.
constexpr ByteRange SlotRange(int slot) {
  return RecordRange<SlotRec>(slot);
}

inline bool IsOnLine(const PlayerRec& player) {
  return player.OnLine == Presence::OnLine;
}

bool IsFreeSlot(const PlayerRec& player);

// The record of a player who takes over a free slot, before the limits and the display are set.
PlayerRec NewPlayer(const PlayerRec& freeSlot, std::string_view name, std::string_view password);

// Puts the player on the first tee of the first round, at even par.
void StartOver(PlayerRec& player);

// The bytes of a complete file of free slots.
std::string EmptyPlayersFile();

Result<PlayerRec> ReadPlayer(const SharedFile& players, int slot);
FileResult WritePlayer(SharedFile& players, int slot, const PlayerRec& player);

// The record and its card, in one piece.
Result<SlotRec> ReadSlot(const SharedFile& players, int slot);
FileResult WriteSlot(SharedFile& players, int slot, const SlotRec& contents);

// Every slot's record; empty where it cannot be read. A lock as short as a save's is waited out.
using Roster = std::array<std::optional<PlayerRec>, MAX_PLAYERS>;
Roster ReadRoster(const SharedFile& players);

// Proves write access by writing the empty record over the tail record.
FileResult WriteTailRecord(SharedFile& players);

}  // namespace talvern
