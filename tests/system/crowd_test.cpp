// Many stations of the real game on one folder, and the operator at work among them.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <ranges>
#include <set>
#include <thread>

#include "common/golf.h"
#include "game/play/rules.h"
#include "game/session/layout.h"
#include "tests/game/fixture.h"
#include "tests/system/user.h"

namespace talvern::testing {
namespace {

using grevin::FLIGHT_BAR_ROW, grevin::METER_COL, grevin::METER_STEPS, grevin::POWER_BAR_ROW,
    grevin::STRAIGHT_FLIGHT;

constexpr char COURSE[] = "TESTLINK";
const int PAR = HolePlan{}.Par;

constexpr char SUB_MENU[] = "Select the appropriate function";
constexpr char IN_USE[] = "currently using the player file";
// Nothing for that long, and a key may have gone astray: the questions are answered again.
constexpr Duration SILENCE = 5s;
constexpr Duration POLL_PAUSE = 2ms;
constexpr int FIRST_PAGE = 12;  // positions that the utility's list shows without paging

// One hole for each station in a test run; by hand, up to a round as TALVERN_CROWD_HOLES says.
int HolesToPlay() {
  const char* holes = std::getenv("TALVERN_CROWD_HOLES");
  return std::clamp(holes ? TextToInt(holes) : 1, 1, HOLES_PER_ROUND);
}

bool IsBarAt(const Emulator& screen, int row, int col) {
  return col < METER_COL || screen.TextAt(row, col, 1) == "█";
}

// The rest of the line from the question on, which tells one question from the next of its kind.
std::string QuestionLine(const std::string& screen, std::string_view question) {
  const std::size_t start = screen.find(question);
  if (start == std::string::npos) return {};
  return screen.substr(start, screen.find('\n', start) - start);
}

// A station that plays as a person would: it answers each question once it is asked, stops the
// flight bar on the straight step and the power bar where its mark says, and quits when it has
// played its holes and is let go.
class Golfer : public User {
 public:
  explicit Golfer(int holes) : User("grevin"), holes_(holes) {}

  void React(bool mayLeave) {
    const bool news = Terminal.Pump();
    if (news) quietSince_ = RealNow();
    if (RealNow() - quietSince_ > SILENCE) {
      answered_.clear();
      quietSince_ = RealNow();
    } else if (!news && mayLeave == mayLeave_) {
      return;
    }
    mayLeave_ = mayLeave;
    const std::string screen = Terminal.Screen().Text();
    std::erase_if(answered_, [&](const std::string& line) { return !Contains(screen, line); });
    for (std::string_view question : QUESTIONS) {
      const std::string line = QuestionLine(screen, question);
      if (line.empty() || answered_.contains(line)) continue;
      if (const std::optional<std::string> keys = KeysFor(question)) {
        Terminal.Send(*keys);
        answered_.insert(line);
      }
      return;
    }
  }

  // It has a slot.
  bool HasSignedUp() const { return signedUp_; }
  // It stands at the menu with its holes played.
  bool IsThrough() const { return through_; }

 private:
  static constexpr std::string_view QUESTIONS[] = {
      "PRESS A KEY",          "VIEW NEXT SCREEN",       "Enter Option (1-", "Enter a selection",
      "Enter club selection", "Enter direction to aim", "ENTER=Set",        "set power of swing"};

  std::optional<std::string> KeysFor(std::string_view question) {
    const Emulator& screen = Terminal.Screen();
    if (question == "PRESS A KEY") return " ";
    if (question == "VIEW NEXT SCREEN") return "n";
    if (question == "Enter Option (1-") {
      signedUp_ = true;
      return through_ ? "5" : "1";
    }
    if (question == "Enter a selection") {
      through_ = HolesPlayed() >= holes_;
      if (!through_) return "\r";
      return mayLeave_ ? std::optional<std::string>("q") : std::nullopt;
    }
    // A key read at one step stops the bar at the next.
    if (question == "ENTER=Set") {
      if (!IsBarAt(screen, FLIGHT_BAR_ROW, METER_COL + STRAIGHT_FLIGHT - 2)) return std::nullopt;
    }
    if (question == "set power of swing") {
      // The mark stands one step past the exact power, and the bar covers it on its way.
      int mark = METER_COL + METER_STEPS - 1;
      while (mark >= METER_COL && screen.TextAt(POWER_BAR_ROW, mark, 1) != "▓") --mark;
      if (mark >= METER_COL && !IsBarAt(screen, POWER_BAR_ROW, mark - 2)) return std::nullopt;
    }
    return "\r";
  }

  int HolesPlayed() const {
    const Emulator& screen = Terminal.Screen();
    const int round = TextToInt(screen.TextAt(3, 72, 2));
    const int hole = TextToInt(screen.TextAt(3, 49, 2));
    return (round - 1) * HOLES_PER_ROUND + hole - 1;
  }

  const int holes_;
  std::set<std::string> answered_;
  Instant quietSince_ = RealNow();
  bool mayLeave_ = false;
  bool signedUp_ = false;
  bool through_ = false;
};

// An answer of the operator's, given once the question has been on the screen that long.
struct Reply {
  std::string_view Question;
  std::string Keys;
  Duration Dwell{};
};

// The utility at work on the players, one step at a time, each with the questions that may come.
class Operator : public User {
 public:
  Operator() : User("grevman") {}

  bool IsIdle() const { return steps_.empty(); }

  void React() {
    Terminal.Pump();
    if (steps_.empty()) return;
    const std::string screen = Terminal.Screen().Text();
    for (const Reply& reply : steps_.front()) {
      if (!Contains(screen, reply.Question)) continue;
      if (!shownSince_) shownSince_ = RealNow();
      if (RealNow() - *shownSince_ < reply.Dwell) return;
      Terminal.Send(reply.Keys);
      steps_.pop_front();
      shownSince_.reset();
      return;
    }
  }

  // Every action of the player maintenance on one position of the list's first page.
  // A playing player can be viewed and put off-line by hand, but not edited, deleted or emptied
  // with all the others; once off-line, the player can be edited until the next stroke is saved.
  void WorkOn(int slot) {
    const std::string pick = Repeated('\t', slot) + "\r";
    const Reply busy{"being modified by someone else", " "};
    const Reply onLine{"currently on-line", " "};
    const Reply form{"PLAYER'S NAME OR HANDLE", "\r\r\r\r", 2s};
    Then({{SUB_MENU, "a"}});
    Then({{"Highlight the player to view", pick}});
    Then({{"will updated every few seconds", " ", 1s}, busy});
    Then({{SUB_MENU, "c"}});
    Then({{"Highlight the player to edit", pick}});
    Then({onLine, busy, form});
    Then({{SUB_MENU, "d"}});
    Then({{"Highlight the player to delete", pick}});
    Then({onLine, busy, {"Delete this player (Y or N)", "\x1b"}});
    Then({{SUB_MENU, "e"}});
    Then({{IN_USE, " "}});
    Then({{SUB_MENU, "f"}});
    Then({{"Highlight the player to change", pick}});
    Then({{"status has been reversed", " "}, busy});
    Then({{SUB_MENU, "c"}});
    Then({{"Highlight the player to edit", pick}});
    Then({onLine, busy, form});
  }

  // Nobody has signed up yet when the question comes, but the stations may have by the answer.
  // Either the file is emptied before the first of them claims a slot, or it is refused.
  void StartNewPlayersFile() {
    Answer({{SUB_MENU, "e"},
            {"Start a new player file (Y or N) ? : N", "y"},
            {"Start a new player file (Y or N) ? : Y", "\r"}});
    Then({{"been copied to PLAYERS.BAK", " "}, {IN_USE, " "}});
  }

  void Leave() {
    Then({{SUB_MENU, "x"}});
    Then({{"Press Enter to ", "\x1b"}});
  }

 private:
  void Then(std::vector<Reply> replies) { steps_.push_back(std::move(replies)); }

  std::deque<std::vector<Reply>> steps_;
  std::optional<Instant> shownSince_;
};

class Crowd : public InFolder {
 protected:
  // Each station types NEW, then all of them fill each field in turn, so that the last fields,
  // which claim the slots, come in together.
  template <class Station>
  static void SignUpAtOnce(
      std::deque<Station>& stations, const std::function<void()>& asTheNamesGoIn = [] {}) {
    for (User& user : stations) user.Answer({{"Enter your password", "new\r"}});
    for (int row : {10, 12, 14}) {
      if (row == 14) asTheNamesGoIn();
      for (int i = 0; i < MAX_PLAYERS && !HasFailure(); ++i) {
        stations[i].Fill(row, "P" + IntToText(i));
      }
    }
  }

  // Signed up, with their names as their passwords, and all of them gone.
  static void ExpectEveryoneThere() {
    std::set<std::string> names;
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
      const PlayerRec player = StoredPlayer(slot);
      EXPECT_EQ(player.Password.Trimmed(), player.PlayerName.Trimmed());
      EXPECT_FALSE(IsOnLine(player) || IsFreeSlot(player));
      names.insert(player.PlayerName.Trimmed());
    }
    EXPECT_EQ(std::ssize(names), MAX_PLAYERS);
  }
};

TEST_F(Crowd, NinetyNineStationsSignUpAtOnceInAnEmptyFolder) {
  std::deque<User> users;
  for (int i = 0; i < MAX_PLAYERS; ++i) users.emplace_back("grevin");
  SignUpAtOnce(users);
  for (User& user : users) user.Answer({{"Options Menu", "5"}});
  ASSERT_FALSE(HasFailure());
  for (User& user : users) EXPECT_EQ(user.Program.Wait(), 0);
  ExpectEveryoneThere();
}

// The classes of holes that both a player's record and a hole's statistics count.
auto Counters(const auto& record) {
  return std::make_tuple(record.Eagles, record.Birdies, record.Pars, record.Bogies, record.Others);
}

// Whatever order the stations' and the operator's writes come in, each card adds up to its score
// and the statistics count every hole of every card.
void ExpectCardsAndStatisticsToAgree(int holes) {
  std::array<StatsRec, HOLES_PER_ROUND> counted{};
  for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
    const SlotRec stored = StoredSlot(slot);
    const PlayerRec& player = stored.Player;
    SCOPED_TRACE(player.PlayerName.Trimmed());
    EXPECT_EQ((player.Round - 1) * HOLES_PER_ROUND + player.Hole - 1, holes);
    EXPECT_EQ(player.Stroke, 1);
    PlayerRec fromCard;
    int toPar = 0;
    for (int played = 0; played < MAX_ROUNDS * HOLES_PER_ROUND; ++played) {
      const int hole = played % HOLES_PER_ROUND;
      const int strokes = stored.Card[played / HOLES_PER_ROUND][hole];
      if (played >= holes) {
        EXPECT_EQ(strokes, 0) << "hole " << played + 1;
        continue;
      }
      EXPECT_GT(strokes, 0) << "hole " << played + 1;
      toPar += strokes - PAR;
      const ScoreClass score = ClassifyScore(strokes, PAR);
      if (score == ScoreClass::HoleInOne) ++fromCard.HoleInOnes;
      if (int* counter = CounterFor(fromCard, score)) ++*counter;
      if (int* counter = CounterFor(counted[hole], score)) ++*counter;
    }
    EXPECT_EQ(player.ToPar, toPar);
    EXPECT_EQ(player.HoleInOnes, fromCard.HoleInOnes);
    EXPECT_EQ(Counters(player), Counters(fromCard));
  }
  for (const std::string& file : {std::string(TOURNEY_STATS_FILE), COURSE + std::string(".STA")}) {
    for (int hole = 1; hole <= HOLES_PER_ROUND; ++hole) {
      const StatsRec stats = StoredStats(file, hole);
      EXPECT_EQ(stats.AvgStrokes > 0.0f, hole <= holes) << file << " hole " << hole;
      EXPECT_EQ(Counters(stats), Counters(counted[hole - 1])) << file << " hole " << hole;
    }
  }
}

// Goes on until every station has played its holes, with the operator at work on one player after
// another meanwhile; then lets the operator go, and the stations after. Gives the number of players
// worked on.
int PlayAlongside(std::deque<Golfer>& golfers, Operator& op, Instant deadline) {
  bool letGo = false;
  int slot = 0;
  for (;; std::this_thread::sleep_for(POLL_PAUSE)) {
    // Only players who have signed up are sure to be there.
    if (op.IsIdle() && !letGo && std::ranges::all_of(golfers, &Golfer::HasSignedUp)) {
      if (std::ranges::all_of(golfers, &Golfer::IsThrough)) {
        op.Leave();
        letGo = true;
      } else {
        op.WorkOn(slot++ % FIRST_PAGE);
      }
    }
    op.React();
    const bool mayLeave = letGo && op.Program.HasEnded();
    for (Golfer& golfer : golfers) golfer.React(mayLeave);
    const auto isStuck = [&](Golfer& golfer) {
      return !golfer.IsThrough() || (mayLeave && !golfer.Program.HasEnded());
    };
    if (mayLeave && std::ranges::none_of(golfers, isStuck)) return slot;
    if (RealNow() > deadline) {
      auto stuck = golfers | std::views::filter(isStuck);
      for (Golfer& golfer : stuck | std::views::take(3)) {
        ADD_FAILURE() << golfer.Terminal.Screen().Text();
      }
      ADD_FAILURE() << std::ranges::distance(stuck)
                    << " stations are stuck. The operator's screen:\n"
                    << op.Terminal.Screen().Text();
      return slot;
    }
  }
}

TEST_F(Crowd, NinetyNineStationsSignUpAtOnceAndPlayWhileTheOperatorWorksOnThePlayers) {
  TourneyRec tourney = DefaultTourney();
  tourney.CourseFile = COURSE;
  StoreTourney(tourney);
  WriteCourse(COURSE);
  WriteFile("GREVIN.EXE", "");
  const int holes = HolesToPlay();
  std::deque<Golfer> golfers;
  for (int i = 0; i < MAX_PLAYERS; ++i) golfers.emplace_back(holes);
  Operator op;
  op.Answer({{"PLAYER MAINTENANCE", "p"}});
  SignUpAtOnce(golfers, [&] { op.StartNewPlayersFile(); });
  ASSERT_FALSE(HasFailure());

  const Instant start = RealNow();
  const int playersWorkedOn = PlayAlongside(golfers, op, start + 60s + holes * 60s);
  std::cout << MAX_PLAYERS << " stations played " << holes << " hole(s) each in "
            << std::chrono::duration<double>(RealNow() - start).count()
            << " s while the operator worked on " << playersWorkedOn << " players, having "
            << (std::filesystem::exists("PLAYERS.BAK") ? "emptied" : "been refused")
            << " a new players file as they signed up\n";
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(op.Program.Wait(), 0);
  for (Golfer& golfer : golfers) EXPECT_EQ(golfer.Program.Wait(), 0);
  ExpectEveryoneThere();
  ExpectCardsAndStatisticsToAgree(holes);
}

}  // namespace
}  // namespace talvern::testing
