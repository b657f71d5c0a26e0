// Four changes to the data, with one of their file operations made to fail, or to kill the program,
// for each operation in turn. By default every few operations are tried; TALVERN_ALL_FAULTS=1 tries
// each of them.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "common/course_index.h"
#include "common/course_script.h"
#include "common/winners_file.h"
#include "tests/game/fixture.h"
#include "tests/support/faults.h"
#include "tests/support/process.h"
#include "tests/system/user.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;

enum class Mode { Count, Fail, Kill };

// What is waited for when a question does not come: the programs answer within a second, and
// move at least a meter meanwhile.
constexpr Duration PATIENCE = 10s;
constexpr Duration STANDSTILL = 3s;
// The programs' pauses take a quarter of the time.
constexpr int SPEED = 4;
// Fault runs of each kind for one change, by default.
constexpr long RUNS_IN_SHORT = 12;

struct Step {
  std::string_view Question;
  std::string Keys;
  int BlinkingRow = 0;    // in the game's sign-up form, instead of the question
  bool Confirms = false;  // the question that tells the user the change is done
};
using Dialogue = std::vector<Step>;

struct Outcome {
  bool Finished = false;   // every question came
  bool Confirmed = false;  // and the program said it had made the change
  bool Killed = false;
  long Operations = 0;
  std::string Struck;  // the operation that went wrong
  std::string Screen;  // the last that was not blank
};

// Every file of the folder with its time, so that each run starts from the same.
class FolderState {
 public:
  FolderState() {
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
      if (!entry.is_regular_file()) continue;
      files_[entry.path().filename()] = {ReadFile(entry.path()), entry.last_write_time()};
    }
  }

  void Restore() const {
    std::vector<fs::path> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
      present.push_back(entry.path());
    }
    for (const fs::path& path : present) fs::remove_all(path);
    for (const auto& [name, file] : files_) {
      WriteFile(name, file.Bytes);
      fs::last_write_time(name, file.Time);
    }
  }

  // Empty for a file that was missing.
  std::string Of(const std::string& name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? "" : found->second.Bytes;
  }

 private:
  struct File {
    std::string Bytes;
    fs::file_time_type Time;
  };
  std::map<std::string, File> files_;
};

// TALVERN_FAULT_SHARD=K/N leaves to this run the operations whose number gives K when divided by
// N, so that runs by hand can share the work.
bool IsInShard(long at) {
  const char* shard = std::getenv("TALVERN_FAULT_SHARD");
  if (shard == nullptr) return true;
  char* slash = nullptr;
  const long part = std::strtol(shard, &slash, 10);
  const long parts = *slash == '/' ? std::strtol(slash + 1, nullptr, 10) : 1;
  return parts <= 1 || at % parts == part;
}

// A question can come before the program is ready for its answer, when a wait for a file has
// drawn its screen early; and the programs drop what was typed ahead. So the keys go when the
// screen has stood still for a moment, or a meter has kept it moving for a while.
void AwaitStillness(Pty& terminal) {
  for (const Instant end = RealNow() + 300ms; RealNow() < end && terminal.Pump(60ms);) {
  }
}

// Gives up when the screen stands still for long without the question. Keeps in `seen` the last
// screen that was not blank, since the programs clear it as they end.
bool Answer(Pty& terminal, Process& program, const Step& step, std::string& seen) {
  const auto ready = [&] {
    return step.BlinkingRow > 0 ? terminal.Screen().LookAt(step.BlinkingRow, 18).Blinks
                                : terminal.Has(step.Question);
  };
  std::string screen;
  Instant changed = RealNow();
  const auto standsStill = [&] {
    if (std::string now = terminal.Screen().Text(); now != screen) {
      screen = std::move(now);
      changed = RealNow();
      if (screen.find_first_not_of(" \n") != std::string::npos) seen = screen;
    }
    return RealNow() - changed > STANDSTILL;
  };
  terminal.RunUntil([&] { return ready() || program.HasEnded() || standsStill(); }, PATIENCE);
  if (!ready() || program.HasEnded()) return false;
  AwaitStillness(terminal);
  terminal.Send(step.Keys);
  return true;
}

int TimesPlayed(const std::string& file, int hole) {
  if (!fs::exists(file) || fs::file_size(file) < STATS_FILE_BYTES) return 0;
  const StatsRec stats = StoredStats(file, hole);
  return stats.Eagles + stats.Birdies + stats.Pars + stats.Bogies + stats.Others;
}

class Faults : public GameTest {
 protected:
  Faults() {
    WriteFile("GREVIN.EXE", "");
    StorePlayer(1, RegularPlayer("BOB", "FISH", tourney_));
    ExpectBothStart();  // which indexes the course once and for all
    before_ = {};
  }

  ~Faults() override {
    fs::remove(counter_);
    fs::remove(log_);
    for (const auto& [what, count] : notes_)
      std::cout << "noted: " << what << " (" << count << " runs)\n";
  }

  Outcome Run(std::string_view program, const Dialogue& dialogue, Mode mode, long at) {
    WriteFile(counter_, std::string(sizeof(FaultCounter), '\0'));
    fs::remove(log_);
    Pty terminal;
    Process running(
        {.Command = {ProgramPath(program)},
         .Terminal = &terminal,
         .Environment = {"FAULT_COUNTER=" + counter_, "FAULT_LOG=" + log_, "FAULT_IGNORE=.SCR",
                         "FAULT_FOLDER=" + fs::current_path().string(),
                         "FAULT_AT=" + std::to_string(mode == Mode::Count ? 0 : at),
                         mode == Mode::Kill ? "FAULT_MODE=kill" : "FAULT_MODE=fail"},
         .Preload = {TALVERN_FAULTS_LIBRARY},
         .Speed = SPEED});
    Outcome outcome;
    outcome.Finished = std::ranges::all_of(dialogue, [&](const Step& step) {
      const bool answered = Answer(terminal, running, step, outcome.Screen);
      outcome.Confirmed = outcome.Confirmed || (answered && step.Confirms);
      return answered;
    });
    // The game ends when it is told to. The utility is left waiting for a key, at its menu or at
    // a notice, where a kill changes nothing.
    const bool ends = program == "grevin";
    const std::optional<int> status = running.Wait(ends && outcome.Finished ? PATIENCE : 100ms);
    EXPECT_TRUE(status || !ends || !outcome.Finished) << "the game does not end";
    outcome.Killed = status == -SIGKILL;
    if (!status && !outcome.Finished) {
      // Where no question came the game must be killed, which is one more kill at some operation.
      outcome.Killed = ends;
      Note(std::string(program) + " stopped where the dialogue did not expect it");
    }
    FaultCounter counter;
    std::memcpy(&counter, ReadFile(counter_).data(), sizeof counter);
    outcome.Operations = counter.Operations;
    outcome.Struck = counter.Struck.data();
    return outcome;
  }

  // Runs the dialogue once as it is, and then with each fault in turn, each time from the same
  // files. `check` looks at what the run left behind.
  void TryEachFault(std::string_view program, const Dialogue& dialogue,
                    const std::function<void(const Outcome&)>& check) {
    const Outcome clean = Run(program, dialogue, Mode::Count, 0);
    ASSERT_TRUE(clean.Confirmed) << clean.Screen;
    std::cout << program << " makes " << clean.Operations << " file operations\n";
    check(clean);
    before_.Restore();
    for (long at : FaultsToTry(clean.Operations)) {
      for (Mode mode : {Mode::Fail, Mode::Kill}) {
        const Outcome outcome = Run(program, dialogue, mode, at);
        SCOPED_TRACE(std::string(mode == Mode::Kill ? "killed" : "failed") + " at operation " +
                     std::to_string(at) + " of " + std::to_string(clean.Operations) + " (" +
                     outcome.Struck + "), where the screen showed:\n" + outcome.Screen);
        if (mode == Mode::Fail && !outcome.Killed && outcome.Operations >= at) {
          EXPECT_FALSE(outcome.Struck.empty());
        }
        check(outcome);
        ExpectBothStart();
        before_.Restore();
      }
    }
  }

  // Every few operations, and each that changes the length or the name of a file with the one
  // after it, since a file is short or missing in between.
  std::set<long> FaultsToTry(long operations) const {
    const bool all = std::getenv("TALVERN_ALL_FAULTS") != nullptr;
    const long stride = all ? 1 : std::max(1L, operations / RUNS_IN_SHORT);
    std::set<long> tried;
    for (long at = 1; at <= operations; at += stride) tried.insert(at);
    std::istringstream log(ReadFile(log_));
    for (std::string line; std::getline(log, line);) {
      long at = 0;
      std::string operation;
      std::istringstream(line) >> at >> operation;
      if (operation.starts_with("ftruncate") || operation == "rename" || operation == "unlink") {
        tried.insert({at, at + 1});
      }
    }
    std::erase_if(tried, [&](long at) { return at > operations || !IsInShard(at); });
    return tried;
  }

  void ExpectBothStart() {
    for (const auto& [program, first] :
         {std::pair{"grevin", "Enter your password"}, {"grevman", "PLAYER MAINTENANCE"}}) {
      Pty terminal;
      const Process started({.Command = {ProgramPath(program)}, .Terminal = &terminal});
      EXPECT_TRUE(terminal.Shows(first, PATIENCE)) << program << " does not start";
    }
  }

  // The slots but those given are as they were.
  void ExpectOthersKept(std::initializer_list<int> changed) {
    const std::string before = before_.Of(PLAYERS_FILE);
    const std::string now = ReadFile(PLAYERS_FILE);
    ASSERT_EQ(now.size(), before.size());
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      if (std::ranges::find(changed, slot) != changed.end()) continue;
      const ByteRange range = SlotRange(slot);
      EXPECT_EQ(now.substr(range.Offset, range.Length), before.substr(range.Offset, range.Length))
          << "slot " << slot << " has changed";
    }
    EXPECT_EQ(now.substr(TailRecord.Offset), before.substr(TailRecord.Offset));
  }

  // A player in the first slot left on-line by a kill is let off by the operator, and then logs in.
  void ExpectReleaseLetsIn(const std::string& password) {
    if (!IsOnLine(StoredPlayer(0))) return;
    std::string seen;
    {
      Pty terminal;
      Process utility({.Command = {ProgramPath("grevman")}, .Terminal = &terminal});
      for (const Step& step : Dialogue{{"PLAYER MAINTENANCE", "p"},
                                       {"F) CHANGE ON-LINE STATUS", "f"},
                                       {"Highlight the player to change", "\r"}}) {
        ASSERT_TRUE(Answer(terminal, utility, step, seen)) << seen;
      }
      ASSERT_TRUE(terminal.Shows("as being off-line", PATIENCE));
    }
    EXPECT_FALSE(IsOnLine(StoredPlayer(0)));
    Pty terminal;
    Process game({.Command = {ProgramPath("grevin")}, .Terminal = &terminal});
    ASSERT_TRUE(Answer(terminal, game, {"Enter your password", password + "\r"}, seen)) << seen;
    EXPECT_TRUE(terminal.Shows("Options Menu", PATIENCE));
  }

  void Note(const std::string& what) { ++notes_[what]; }

  std::string counter_ = fs::current_path().string() + ".count";
  std::string log_ = fs::current_path().string() + ".log";
  FolderState before_;
  std::map<std::string, int> notes_;  // windows left open, and stops the dialogues did not expect
};

class HoleOut : public Faults {
 protected:
  HoleOut() {
    PutAliceBesideTheCup();
    before_ = {};
  }
};

TEST_F(HoleOut, LosesAtMostTheStrokeUnderWay) {
  // Stopped at once, the first meter pulls the putt by 43 degrees and the second makes it a tap.
  const Dialogue dialogue = {
      {"Enter your password", "secret\r"}, {"Options Menu", "1"},        {"2 ft", "\r"},
      {"Enter direction", "133\r"},        {"ENTER=Set Alignment", " "}, {"set power", " "},
      {"HOLE  : 2", "q", 0, true}};
  const std::string courseStats = CourseStatsFile("TESTLINK");
  TryEachFault("grevin", dialogue, [&](const Outcome& outcome) {
    ExpectOthersKept({0});
    const SlotRec alice = StoredSlot(0);
    const bool holed = alice.Player.Hole == 2;
    if (holed) {
      EXPECT_EQ(alice.Player.Stroke, 1);
      EXPECT_EQ(alice.Player.ToPar, -1);
      EXPECT_EQ(alice.Player.Birdies, 1);
      EXPECT_EQ(alice.Card[0][0], 2);
    } else {
      EXPECT_EQ(alice.Player.Hole, 1);
      EXPECT_EQ(alice.Player.Stroke, 2);
      EXPECT_EQ(alice.Player.ToPar, 0);
      EXPECT_EQ(alice.Card, ScoreCard{});
    }
    EXPECT_TRUE(!outcome.Confirmed || holed) << "the game went on to a hole that it did not store";
    for (const std::string& stats : {courseStats, std::string(TOURNEY_STATS_FILE)}) {
      const int played = TimesPlayed(stats, 1);
      EXPECT_LE(played, holed ? 1 : 0) << stats << " counts a hole that was not stored";
      if (holed && played == 0) {
        Note(std::string(outcome.Killed ? "killed" : "failed") +
             " after the hole was stored, it is missing from " + stats);
      }
    }
    EXPECT_TRUE(outcome.Killed || !IsOnLine(alice.Player)) << "the game left ALICE on-line";
    ExpectReleaseLetsIn("secret");
  });
}

class SignUp : public Faults {
 protected:
  SignUp() {
    StorePlayer(2, StoredPlayer(0));
    StorePlayer(0, {});
    before_ = {};
  }
};

TEST_F(SignUp, GetsTheWholePlayerOrNone) {
  const Dialogue dialogue = {{"Enter your password", "new\r"},
                             {"", "carol\r", 10},
                             {"", "carol\r", 12},
                             {"", "carol\r", 14},
                             {"Options Menu", "5", 0, true}};
  const SlotRec free = StoredSlot(0);
  TryEachFault("grevin", dialogue, [&](const Outcome& outcome) {
    ExpectOthersKept({0});
    const SlotRec carol = StoredSlot(0);
    const bool signedUp = carol.Player.PlayerName.Trimmed() == "CAROL";
    if (signedUp) {
      EXPECT_EQ(carol.Player.Password.Trimmed(), "CAROL");
      EXPECT_EQ(carol.Player.Hole, 1);
    } else {
      EXPECT_EQ(carol, free);
    }
    EXPECT_TRUE(!outcome.Confirmed || signedUp)
        << "the game welcomed a player that it did not store";
    EXPECT_TRUE(outcome.Killed || !IsOnLine(carol.Player)) << "the game left CAROL on-line";
    ExpectReleaseLetsIn("carol");
  });
}

class NewPlayersFile : public Faults {};

TEST_F(NewPlayersFile, IsMadeAfterTheBackupOrNotAtAll) {
  const Dialogue dialogue = {{"PLAYER MAINTENANCE", "p"},
                             {"E) START A NEW PLAYER FILE", "e"},
                             {"Start a new player file (Y or N) ? : N", "y"},
                             {"Start a new player file (Y or N) ? : Y", "\r"},
                             {"All players have been deleted.", " ", 0, true}};
  const std::string old = before_.Of(PLAYERS_FILE);
  TryEachFault("grevman", dialogue, [&](const Outcome& outcome) {
    const std::string now = ReadFile(PLAYERS_FILE);
    const bool emptied = now == EmptyPlayersFile();
    EXPECT_TRUE(emptied || now == old) << "the players file is neither the old nor a new one";
    EXPECT_TRUE(!emptied || ReadFile("PLAYERS.BAK") == old) << "no backup of the old file";
    EXPECT_TRUE(!outcome.Confirmed || emptied) << "reported as done, but not done";
    EXPECT_TRUE(outcome.Killed || outcome.Confirmed || !emptied) << "done without a word";
  });
}

class NewTourney : public Faults {
 protected:
  NewTourney() {
    SlotRec alice = StoredSlot(0);
    alice.Player.Round = 5;
    alice.Player.ToPar = -3;
    alice.Player.Finished = true;
    alice.Card[3][17] = 2;
    StoreSlot(0, alice);
    SlotRec bob = StoredSlot(1);
    bob.Player.Round = 2;
    bob.Player.Hole = 5;
    bob.Player.ToPar = 4;
    bob.Card[1][3] = 7;
    StoreSlot(1, bob);
    WriteFile(TOURNEY_STATS_FILE, Encode(StatsRec{.AvgStrokes = 3.5f, .Pars = 2}) +
                                      Repeated('\0', STATS_FILE_BYTES - STATS_REC_BYTES));
    before_ = {};
  }

  // Each file that has changed holds what it should.
  void ExpectFilesOfAChangeover(bool recorded, bool reset, bool started, bool emptied) {
    if (recorded) {
      EXPECT_EQ(ReadFile(WINNERS_FILE).size(), WINNERS_REC_BYTES);
      EXPECT_TRUE(Contains(ReadFile(WINNERS_FILE), "ALICE (-3)"));
    }
    if (reset) {
      for (int slot : {0, 1}) {
        const SlotRec player = StoredSlot(slot);
        EXPECT_EQ(player.Player.Round, 1);
        EXPECT_EQ(player.Player.ToPar, 0);
        EXPECT_EQ(player.Card, ScoreCard{});
        EXPECT_EQ(player.Player.TourneysPlayed, 1);
      }
      EXPECT_EQ(StoredPlayer(0).TourneysWon, 1);
    }
    if (started && ReadFile(TOURNEY_FILE).size() == TOURNEY_FILE_BYTES) {
      EXPECT_EQ(StoredTourney().TourneyNumber, tourney_.TourneyNumber + 1);
    } else if (started) {
      Note("killed while the tournament file is short, which a station rebuilds");
    }
    EXPECT_TRUE(!emptied || ReadFile(TOURNEY_STATS_FILE) == Repeated('\0', STATS_FILE_BYTES));
  }

  // A reader takes the first record of a tournament.
  void ExpectWinnersFiledOnce() {
    const std::string winners = ReadFile(WINNERS_FILE);
    for (std::size_t offset = 0; offset + WINNERS_REC_BYTES <= winners.size();
         offset += WINNERS_REC_BYTES) {
      const WinnersRec record = Decode<WinnersRec>(winners.substr(offset, WINNERS_REC_BYTES));
      if (offset == 0) {
        EXPECT_EQ(record.TourneyNumber, tourney_.TourneyNumber);
        EXPECT_EQ(record.WinnerText[0].Trimmed(), "ALICE (-3)");
      } else if (record.TourneyNumber != tourney_.TourneyNumber) {
        EXPECT_EQ(record.WinnerText[0].Trimmed(), "(nobody!)") << "old scores filed again";
      }
    }
    EXPECT_EQ(StoredPlayer(0).TourneysWon, 1);
  }
};

TEST_F(NewTourney, NeverLeavesOldScoresInTheNewOneNorFilesThemTwice) {
  Dialogue dialogue;
  for (const auto& [question, keys] : NEW_TOURNEY) dialogue.push_back({question, keys});
  dialogue.back().Confirms = true;
  const auto changed = [&](const std::string& name) { return ReadFile(name) != before_.Of(name); };
  TryEachFault("grevman", dialogue, [&](const Outcome& outcome) {
    const bool recorded = changed(WINNERS_FILE);
    const bool reset = changed(PLAYERS_FILE);
    const bool started = changed(TOURNEY_FILE);
    const bool emptied = changed(TOURNEY_STATS_FILE);
    ExpectFilesOfAChangeover(recorded, reset, started, emptied);
    if (outcome.Confirmed) {
      EXPECT_TRUE(recorded && reset && started && emptied) << "reported as done, but not done";
    } else if (!outcome.Killed) {
      EXPECT_FALSE(recorded || reset || started || emptied) << "changed without a word";
    }
    EXPECT_TRUE(!started || reset) << "the new tournament has the old scores";
    if (reset && !started) Note("killed after the player reset, in the old tournament");
    if (started && !emptied) Note("killed before the new tournament's statistics were reset");
    if (!(recorded || reset || started) || emptied) return;
    // The operator tries again.
    ASSERT_TRUE(Run("grevman", dialogue, Mode::Count, 0).Confirmed);
    ExpectWinnersFiledOnce();
  });
}

class CourseIndex : public Faults {
 protected:
  // The number of the first write to the file since it was opened, in the last run's log.
  long FirstWriteTo(const std::string& name) const {
    std::istringstream log(ReadFile(log_));
    bool opened = false;
    for (std::string line; std::getline(log, line);) {
      long at = 0;
      std::string operation;
      std::string what;
      std::istringstream(line) >> at >> operation >> what;
      opened = opened || (operation.starts_with("open") && what == name);
      if (opened && operation.starts_with("pwrite")) return at;
    }
    return 0;
  }
};

// Left behind short, the index would keep every station waiting for a builder that has given up.
TEST_F(CourseIndex, ThatCannotBeWrittenIsNotLeftBehind) {
  const Dialogue dialogue = {{"Enter your password", "secret\r"},
                             {"Options Menu", "1"},
                             {"Enter a selection", "q", 0, true}};
  ASSERT_TRUE(Run("grevin", dialogue, Mode::Count, 0).Confirmed);
  const long write = FirstWriteTo(IndexFile("TESTLINK"));
  ASSERT_GT(write, 0);
  before_.Restore();
  const Outcome outcome = Run("grevin", dialogue, Mode::Fail, write);
  EXPECT_EQ(outcome.Struck, "pwrite64");
  EXPECT_TRUE(outcome.Confirmed) << outcome.Screen;
  EXPECT_EQ(fs::file_size(IndexFile("TESTLINK")), INDEX_FILE_BYTES);
}

}  // namespace
}  // namespace talvern::testing
