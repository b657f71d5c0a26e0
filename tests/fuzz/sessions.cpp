/*
 * Lays out a folder of game data, runs the game or the utility in it, feeds the session random
 * input and judges which bytes of the files changed. Before each input the drivers wait until the
 * session asks for a key or ends, so that a loop without end becomes a failure. The file check
 * compares two calls of ReadFolder, one before the session and one after it. GameMayWrite needs
 * the earlier one, since it reads there which slots and files the game may touch.
 */
#include "tests/fuzz/sessions.h"

#include <filesystem>

#include "common/course_index.h"
#include "common/course_script.h"
#include "common/courses_file.h"
#include "common/winners_file.h"
#include "game/play/play_loop.h"
#include "maint/frame/main_menu.h"
#include "maint/players/maintain_players.h"
#include "maint/tourney/maintain_courses.h"
#include "maint/tourney/maintain_tourney.h"
#include "tests/game/fixture.h"
#include "tests/game/play/golfer.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

constexpr Duration STEP_LIMIT = 1h;  // of the program's clock, between two keys

// Some stop short, such as Esc [ 9, so that whatever piece comes next in the input completes or
// spoils the sequence.
const std::vector<std::string> SEQUENCES = {
    "\x1b[A",     "\x1b[B", "\x1b[C",  "\x1b[D",  "\x1bOA",
    "\x1b[H",     "\x1b[F", "\x1b[2~", "\x1b[3~", "\x1b[5~",
    "\x1b[6~",    "\x1b[Z", "\x1b\t",  "\x1bOP",  "\x1b[11~",
    "\x1b[1;5D",  "\x1b[",  "\x1bO",   "\x1b[9",  "\x1b[99999999999~",
    "\x1b[?1;2c", "\x1br",  "\x1b\x1b"};

// Three cases in ten give a favourite, so `favourites` must not be empty: Below(0) is 0 and would
// still be used as an index. The last case gives printable ASCII, from 32 to 126.
std::string RandomPiece(Mutator& random, std::string_view favourites) {
  switch (random.Below(10)) {
    case 0:
    case 1:
    case 2: return std::string(1, favourites[random.Below(static_cast<int>(favourites.size()))]);
    case 3: return std::string(1, static_cast<char>('0' + random.Below(10)));
    case 4: return random.OneIn(2) ? "\r" : " ";
    case 5: return random.Pick(SEQUENCES);
    case 6: return std::string(1, static_cast<char>(random.Below(32)));
    case 7: return std::string(1, static_cast<char>(0x80 + random.Below(128)));
    case 8: return random.OneIn(2) ? "\x7f" : "\b";
    default: return std::string(1, static_cast<char>(' ' + random.Below(95)));
  }
}

// GREVIN.BAD and GREVIN.B01 count as copies of GREVIN.EXE, since only the stems are compared,
// without regard to case. GREVIN.BAK does not count.
bool IsCopyOf(const std::string& name, const std::string& original) {
  const fs::path copy(name);
  const std::string type = Upper(copy.extension().string());
  const bool isBackup = type == ".BAD" || (type.size() == 4 && type[1] == 'B' && type != ".BAK");
  return isBackup && Upper(copy.stem().string()) == Upper(fs::path(original).stem().string());
}

bool IsKept(const Files& after, const std::string& name, const std::string& bytes) {
  for (const auto& [other, contents] : after) {
    if (IsCopyOf(other, name) && contents == bytes) return true;
  }
  return false;
}

// The first offset where the file changed and should not have, if any.
std::optional<std::size_t> ForbiddenChange(const std::string& name, const std::string& before,
                                           const std::string& after, const MayWrite& may) {
  // A file that got shorter is asked about at its first lost byte: 100 bytes cut to 60 ask for
  // offset 60.
  if (after.size() < before.size() && !may(name, after.size())) return after.size();
  for (std::size_t offset = 0; offset < after.size(); ++offset) {
    // Bytes past the old end count as changed, so growth needs permission too.
    const bool changed = offset >= before.size() || before[offset] != after[offset];
    if (changed && !may(name, offset)) return offset;
  }
  return std::nullopt;
}

std::string StatsFile(int seed) {
  std::string bytes;
  for (int hole = 1; hole <= HOLES_PER_ROUND; ++hole) {
    // Runs from 0 to 6 without chance: hole 3 with seed 2 gives 6, and so 4.5 in the first field.
    // Hole 7 gives 0 with any seed.
    const int played = (hole * seed) % 7;
    bytes += Encode(StatsRec{Real(3 + played) / 2.0f, 0, played, played / 2, 1, played % 3});
  }
  return bytes;
}

// The sizes of complete data files, by name.
std::optional<std::size_t> WholeSize(std::string_view file) {
  // Names are compared in upper case. Index files and the courses' statistics go by their
  // extension, as their names vary with the course.
  const std::string name = Upper(file);
  const std::string type = fs::path(name).extension().string();
  if (name == PLAYERS_FILE) return PLAYERS_FILE_BYTES;
  if (name == TOURNEY_FILE) return TOURNEY_FILE_BYTES;
  if (name == CONFIG_FILE) return CONFIG_RANGE.Length;
  if (name == COURSES_FILE) return COURSES_FILE_BYTES;
  if (name == TOURNEY_STATS_FILE || type == ".STA") return STATS_FILE_BYTES;
  if (type == ".NDX") return INDEX_FILE_BYTES;
  return std::nullopt;
}

bool IsIn(ByteRange range, std::size_t offset) {
  const auto at = static_cast<std::int64_t>(offset);
  // The end is exclusive: a range at 100 of length 10 holds 109 but not 110.
  return at >= range.Offset && at < range.Offset + range.Length;
}

}  // namespace

void LayOutFolder() {
  StoreConfig({.DropFilePath = ""});
  WriteFile("GREVIN.EXE", "");
  TourneyRec tourney = DefaultTourney();
  tourney.CourseFile = COURSE;
  tourney.Rounds = 2;
  tourney.HoleSponsor[4] = "The Fifth Hole Bakery";
  // Stored once its settings are final; the players are made from this same record.
  StoreTourney(tourney);
  // SECRET is the password by which GameMayWrite knows the session's own slot. Slot 2 is passed
  // over below, which leaves a gap between the players.
  StorePlayer(0, RegularPlayer("ALICE", "SECRET", tourney));
  SlotRec bob{RegularPlayer("BOB", "BERRY", tourney)};
  bob.Player.Round = 2;
  bob.Player.Hole = 7;
  bob.Player.ToPar = 5;
  // The card of his first round: 3, 4, 5, 3 and so on.
  for (int hole = 0; hole < HOLES_PER_ROUND; ++hole) bob.Card[0][hole] = 3 + hole % 3;
  StoreSlot(1, bob);
  StorePlayer(3, RegularPlayer("CAROL", "CHERRY", tourney));

  WriteCourse(COURSE);
  fs::copy_file(SourcePath("courses/HOLLYMER.SCR"), "HOLLYMER.SCR");
  // Works from the script, so WriteCourse has to come first.
  EXPECT_TRUE(BuildCourseIndex(ScriptFile(COURSE), IndexFile(COURSE)));
  WriteFile(CourseStatsFile(COURSE), StatsFile(1));
  WriteFile(TOURNEY_STATS_FILE, StatsFile(2));
  std::string courses =
      Encode(CourseRec{COURSE, "Test Links"}) + Encode(CourseRec{"HOLLYMER", "Hollymer Links"});
  // The two records take the place of the first bytes of an empty courses file, and the rest of
  // that file follows, so its length stays the same.
  WriteFile(COURSES_FILE, courses.append(After(EmptyCoursesFile(), courses.size())));
  WriteFile(WINNERS_FILE, Encode(WinnersRec{0, {"BOB -3", "ALICE +1"}, {"A cup", "A hat"}}));
}

Station StartGame() {
  return Station([] {
    // Made inside the session, so that each start has a game state of its own.
    grevin::Game game;
    (void)grevin::RunGame(game);
  });
}

Station StartUtility() {
  using namespace grevman;
  return Station([] { RunUtility("", {MaintainPlayers, MaintainTourney, MaintainCourses}); });
}

MayWrite GameMayWrite(const Files& before) {
  std::vector<int> ownSlots;
  const auto players = before.find(PLAYERS_FILE);
  for (int slot = 0; players != before.end() && slot < MAX_PLAYERS; ++slot) {
    const std::string_view bytes = After(players->second, SlotRange(slot).Offset);
    // The players file may be damaged and stop short. Slots beyond its last whole record give no
    // permission.
    if (std::ssize(bytes) < PLAYER_REC_BYTES) break;
    const PlayerRec player = Decode<PlayerRec>(bytes);
    if (IsFreeSlot(player) || Upper(player.Password.Trimmed()) == "SECRET")
      ownSlots.push_back(slot);
  }
  // Winners may only be added at the end: after 200 bytes, offset 199 is refused and 200 allowed.
  // With no file the limit is 0, so the game may create one.
  const std::size_t winners = before.contains(WINNERS_FILE) ? before.at(WINNERS_FILE).size() : 0;
  // A short configuration is taken for one whose creation broke off, and completed with defaults.
  const bool configIsShort =
      before.contains(CONFIG_FILE) && std::ssize(before.at(CONFIG_FILE)) < CONFIG_RANGE.Length;
  // So is a tournament that lacks only its end mark.
  const bool tourneyLacksMark =
      before.contains(TOURNEY_FILE) && std::ssize(before.at(TOURNEY_FILE)) == TOURNEY_REC_BYTES;
  // Captures copies, so the answer can outlive `before` and keeps describing the folder as it was
  // then.
  return [=](std::string_view file, std::size_t offset) {
    const std::string type = Upper(fs::path(file).extension().string());
    if (file == PLAYERS_FILE) {
      return IsIn(TailRecord, offset) ||
             std::ranges::any_of(ownSlots, [&](int slot) { return IsIn(SlotRange(slot), offset); });
    }
    if (file == WINNERS_FILE) return offset >= winners;
    if (file == CONFIG_FILE) return configIsShort;
    // Only the one byte right after the record, where the end mark is missing.
    if (file == TOURNEY_FILE) return tourneyLacksMark && offset == TOURNEY_REC_BYTES;
    return file == TOURNEY_STATS_FILE || type == ".STA" || type == ".NDX" || file == "errors.txt";
  };
}

MayWrite UtilityMayWrite() {
  return [](std::string_view file, std::size_t offset) {
    const std::optional<std::size_t> whole = WholeSize(file);
    return !whole || offset < *whole;
  };
}

std::vector<Key> Typed(std::string_view text) {
  std::vector<Key> keys;
  for (char key : text) keys.push_back(CodeOf(key));
  return keys;
}

std::string RandomBytes(Mutator& random, int count, std::string_view favourites) {
  // The count is a minimum, as pieces are never cut: at 299 of 300 bytes an arrow's three still go
  // in whole, which makes 302.
  std::string bytes;
  while (std::ssize(bytes) < count) bytes += RandomPiece(random, favourites);
  return bytes;
}

std::vector<Key> RandomKeys(Mutator& random, int count, std::string_view favourites) {
  // The count is of bytes, so there can be fewer keys: an arrow takes three bytes.
  return TerminalKeys(RandomBytes(random, count, favourites));
}

std::vector<Key> TerminalKeys(std::string_view bytes) {
  std::vector<Key> keys;
  for (std::string_view rest = bytes; !rest.empty();) {
    const DecodedKey key = DecodeKey(rest);
    if (key.Length == 0) {  // an unfinished sequence: the terminal gives its Esc alone
      keys.push_back(static_cast<unsigned char>(rest[0]));
      rest.remove_prefix(1);
      continue;
    }
    // A sequence can be complete and still stand for no key; its bytes are then dropped.
    if (key.Value) keys.push_back(*key.Value);
    rest.remove_prefix(key.Length);
  }
  return keys;
}

std::size_t Drive(Station& station, const std::vector<Key>& keys) {
  for (std::size_t pressed = 0; pressed < keys.size(); ++pressed) {
    const auto asksOrEnds = [&] { return station.IsWaitingForKey() || station.HasEnded(); };
    if (!station.RunUntil(asksOrEnds, STEP_LIMIT)) {
      ADD_FAILURE() << "neither asks for a key nor ends:\n" << ScreenText();
      return pressed;
    }
    // The key at this index was not pressed, so the count tells a caller where to go on. If the
    // program ends after 12 keys, key 12, counted from 0, is the first for the next session.
    if (station.HasEnded()) return pressed;
    station.PressAhead(keys[pressed]);
  }
  return keys.size();
}

void DriveCaller(Station& station, std::string_view bytes) {
  // Seeded with the length of the input, so that the same bytes are split in the same places on
  // every run.
  Mutator pieces(bytes.size());
  while (!bytes.empty()) {
    const auto asksOrEnds = [&] { return station.IsWaitingForKey() || station.HasEnded(); };
    // A failed ASSERT returns from the function, which is why this one has to be void and gives no
    // count.
    ASSERT_TRUE(station.RunUntil(asksOrEnds, STEP_LIMIT)) << "neither asks for a key nor ends:\n"
                                                          << ScreenText();
    if (station.HasEnded()) return;
    // One to three bytes, so that Esc sequences also arrive in parts.
    const std::size_t length = std::min<std::size_t>(bytes.size(), 1 + pieces.Below(3));
    station.CallerSends(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
}

void ExpectEndsOnHangUp(Station& station) {
  station.HangUp();
  EXPECT_TRUE(station.Ends(STEP_LIMIT));
}

void PlayOnAndHangUp(Station& game, Mutator& random) {
  // The number is from 1 to 2^30, never 0.
  Golfer golfer{.Unsteadiness = 3, .Nerves = {random.Below(1 << 30) + 1ull}};
  const int swings = 1 + random.Below(8);
  // The session may end before the swings are done; Drive then presses nothing.
  golfer.PlayUntil(game, [&] { return golfer.Swings >= swings || game.HasEnded(); });
  Drive(game, RandomKeys(random, 30, GAME_KEYS));
  ExpectEndsOnHangUp(game);
}

Files ReadFolder() {
  Files files;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    // Subfolders are passed over, so the check sees nothing of what happens in them.
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

void ExpectOnlyAllowedWrites(const Files& before, const Files& after, const MayWrite& may) {
  // First the old files: each must still be there, and a forbidden change is excused only if a
  // copy holds exactly the old bytes.
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    if (now == after.end()) {
      ADD_FAILURE() << name << " has gone";
    } else if (const std::optional<std::size_t> offset =
                   ForbiddenChange(name, bytes, now->second, may);
               offset && !IsKept(after, name, bytes)) {
      ADD_FAILURE() << name << " was changed at offset " << *offset << " (of " << bytes.size()
                    << " bytes, now " << now->second.size() << ")";
    }
  }
  for (const auto& [name, bytes] : after) {
    // Then the new files: HOLLYMER.BAD passes if it holds just what HOLLYMER.SCR held before the
    // session.
    if (before.contains(name) || may(name, 0)) continue;
    const bool isCopy = std::ranges::any_of(before, [&](const auto& file) {
      return IsCopyOf(name, file.first) && file.second == bytes;
    });
    if (!isCopy) ADD_FAILURE() << name << " is new";
  }
}

}  // namespace talvern::testing
