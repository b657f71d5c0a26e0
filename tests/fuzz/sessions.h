// Whole sessions of either program under fuzz: random keys, a bound on every step, and a check that
// nothing was written where it should not have been.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/mutator.h"
#include "tests/support/station.h"

namespace talvern::testing {

inline constexpr char COURSE[] = "TESTLINK";
inline constexpr std::string_view GAME_KEYS = "DHLNPSTXQIRYN123456789";
inline constexpr std::string_view UTILITY_KEYS = "PTCOABCDEFYN";

// A folder of a board in use: the configuration, a tournament on TESTLINK with its index and
// statistics, HOLLYMER as a course for practice, winners of an earlier tournament, ALICE (password
// SECRET) on the first tee, BOB in his second round, and free slots.
void LayOutFolder();

// The whole programs, on the test devices.
Station StartGame();
Station StartUtility();

// The keys of the text, one for each character.
std::vector<Key> Typed(std::string_view text);

// Keys as a terminal delivers them from random bytes: text, Enter, Esc sequences, control codes
// and high bytes, with the program's own command letters, `favourites`, more often than others.
std::vector<Key> RandomKeys(Mutator& random, int count, std::string_view favourites);
// The bytes that give those keys, as a local terminal or a caller's would send them.
std::string RandomBytes(Mutator& random, int count, std::string_view favourites);
// The keys that a local terminal makes of bytes.
std::vector<Key> TerminalKeys(std::string_view bytes);

// Presses each key when the program asks for one, until the keys run out or the program ends. A
// program that goes an hour of its clock without either has a loop that never ends, and fails.
// Gives the number of keys pressed.
std::size_t Drive(Station& station, const std::vector<Key>& keys);
// The same for a caller's bytes, a few at a time.
void DriveCaller(Station& station, std::string_view bytes);
// Hangs up, and fails unless the program ends.
void ExpectEndsOnHangUp(Station& station);
// Swings a few times, often enough to hole out, presses random keys and hangs up.
void PlayOnAndHangUp(Station& game, Mutator& random);

// Every file of the current folder by its name.
using Files = std::map<std::string, std::string>;
Files ReadFolder();

// Whether a session may change that byte of a file, or create the file (offset 0 of a new one).
using MayWrite = std::function<bool(std::string_view file, std::size_t offset)>;
// Fails for any other change, unless the file's old bytes are kept in a .BAD or .Bnn copy, which is
// how a damaged file is rebuilt. No file may vanish.
void ExpectOnlyAllowedWrites(const Files& before, const Files& after, const MayWrite& may);

// The game writes its player's slot (or a free one it signs up), the tail record that proves its
// access, the hole statistics and the course's index, and nothing else; it completes a short
// configuration and a tournament that lacks its end mark.
MayWrite GameMayWrite(const Files& before);
// The utility rewrites what the operator asks for, but a data file that was whole stays whole.
MayWrite UtilityMayWrite();

}  // namespace talvern::testing
