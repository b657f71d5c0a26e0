#include "common/waiting.h"
#include "game/session/input.h"
#include "game/session/keyboard.h"
#include "game/session/output.h"
#include "tests/game/fixture.h"

namespace talvern::testing {
namespace {

using namespace grevin;

class Terminal : public GameTest {
 protected:
  static std::string Sent() { return std::exchange(TestDevices().SentToCaller, ""); }

  // What the entry gives for these keys, the last of which must end it.
  static auto Enter(std::string_view keys, auto entry) {
    decltype(entry()) result{};
    Station station([&] { result = entry(); });
    station.Type(keys);
    EXPECT_TRUE(station.HasEnded()) << keys;
    return result;
  }
};

TEST_F(Terminal, MovesTheCallersCursorRelativelyAndOnlyWhereItDiffers) {
  ConnectLine();
  LocateCursor(game_, 5, 12);
  LocateCursor(game_, 5, 12);
  LocateCursor(game_, 2, 12);
  PrintText(game_, "abc");
  LocateCursor(game_, 2, 1);
  EXPECT_EQ(Sent(), "\x1b[4B\x1b[11C\x1b[3Aabc\x1b[14D");

  PrintAt(game_, 2, 79, "xy");
  LocateCursor(game_, 3, 1);
  EXPECT_EQ(Sent(), "\x1b[78Cxy") << "the text wraps by itself";
  PrintAt(game_, 3, 80, "z");
  LocateCursor(game_, 3, 80);
  EXPECT_EQ(Sent(), "\x1b[79Cz") << "but not from the last column";

  ClearScreen(game_);
  LocateCursor(game_, 1, 1);
  EXPECT_EQ(Sent(), "\x1b[0;33;40m\x1b[0;37;40m\x1b[2J");
}

TEST_F(Terminal, SendsColoursOnlyOnAChangeAndResetsBoldAndBlink) {
  ConnectLine();
  const std::pair<Colors, std::string_view> steps[] = {
      {{GREEN, BLACK}, "\x1b[0;33;40m\x1b[0;32;40m"},
      {{GREEN, BLACK}, ""},
      {{WHITE, RED}, "\x1b[1;37;41m"},
      {{BLUE, WHITE}, "\x1b[0;33;40m\x1b[0;34;47m"},
      {{BLINK + WHITE, BLACK}, "\x1b[1;37;40m\x1b[5;37;40m"},
      {{BLINK + RED, CYAN}, "\x1b[0;33;40m\x1b[5;31;46m"},
      {{9, BLACK}, "\x1b[0;33;40m\x1b[;40m"},
  };
  for (const auto& [colors, bytes] : steps) {
    SetColor(game_, colors);
    EXPECT_EQ(Sent(), bytes);
  }
}

TEST_F(Terminal, ChangesColourOnlyWhereTheTerrainDoes) {
  LogIn();
  ConnectLine();
  const std::string cells = {FAIRWAY, TREES, WATER, WATER, CART_PATH};
  PrintMapRow(game_, cells);
  EXPECT_EQ(Sent(), "\x1b[0;33;40m\x1b[0;32;40m\xB2\x0F\x1b[0;34;44m\xF7\xF7\x1b[0;37;40m\xB0");
  game_.MonoDisplay = true;
  PrintMapRow(game_, cells);
  EXPECT_EQ(Sent(), "\xB2\x0F\xF7\xF7\xF0");
}

TEST_F(Terminal, KeepsControlCharactersFromTheCaller) {
  ConnectLine();
  PrintText(game_, "\r");
  PrintText(game_, "A\x1b[2J\a");
  EXPECT_EQ(Sent(), "A [2J ");
}

TEST_F(Terminal, TakesEveryKeyOfABunchInOrderAndProbesASilentLine) {
  ConnectLine();
  std::vector<Key> keys;
  Station station([&] {
    for (;;) keys.push_back(AwaitKey(game_));
  });
  station.PressAhead('L');
  station.CallerSends("abc");
  station.RunFor(11s);
  EXPECT_EQ(keys, (std::vector<Key>{'L', 'a', 'b', 'c'})) << "the local key first";
  EXPECT_EQ(Sent(), std::string(2, '\0'));
}

TEST_F(Terminal, CountsACallersEscapeSequenceAsOneEsc) {
  const std::pair<std::string_view, std::vector<Key>> bunches[] = {
      {"\033[Ax", {KEY_ESC, 'x'}},
      {"\033[1;5A\033OPy\033[5~", {KEY_ESC, KEY_ESC, 'y', KEY_ESC}},
      {"\0335\033\033D", {KEY_ESC, '5', KEY_ESC, KEY_ESC, 'D'}},
      {"\033[2\r", {KEY_ESC, KEY_ENTER}},
      {"z\033[1", {'z', KEY_ESC}},
  };
  ConnectLine();
  for (const auto& [bunch, expected] : bunches) {
    std::vector<Key> keys;
    Station station([&] {
      for (;;) keys.push_back(AwaitKey(game_));
    });
    station.CallerSends(bunch);
    station.RunFor(1s);
    EXPECT_EQ(keys, expected) << ::testing::PrintToString(bunch);
  }
}

TEST_F(Terminal, KeepsOfACallersFloodWhatAReceiveBufferHoldsAndTakesTheKeysAfterIt) {
  ConnectLine();
  std::size_t floodKeys = 0;
  std::vector<Key> keys;
  Station station([&] {
    for (;;) {
      if (const Key key = AwaitKey(game_); key == 'j') {
        ++floodKeys;
      } else {
        keys.push_back(key);
      }
    }
  });
  station.CallerSends(std::string(1 << 18, 'j') + 'x');  // the x is lost with the overflow
  station.RunFor(1s);
  station.CallerSends("yz");
  station.RunFor(1s);
  EXPECT_EQ(floodKeys, ReceiveBuffer::ROOM);
  EXPECT_EQ(keys, (std::vector<Key>{'y', 'z'}));
}

TEST_F(Terminal, DropsTheCallersKeysTypedAheadWithTheLocalOnes) {
  ConnectLine();
  std::vector<Key> keys;
  Station station([&] {
    WaitSeconds(1.0f);
    for (;;) {
      ClearKeyBuffer(game_);
      keys.push_back(AwaitKey(game_));
    }
  });
  station.PressAhead('L');
  station.CallerSends("ab");
  station.RunFor(2s);
  station.CallerSends("cd");
  station.RunFor(1s);
  station.CallerSends("e");
  station.RunFor(1s);
  EXPECT_EQ(keys, (std::vector<Key>{'c', 'e'}));
}

TEST_F(Terminal, EditsTextAndMasksPasswords) {
  const auto line = [&] { return InputLine(game_, 3, 10, 4); };
  EXPECT_EQ(Enter("\bab\bc\r", line), "AC");
  EXPECT_EQ(Enter("abc\033wxyz", line), "WXYZ");
  EXPECT_EQ(Enter("aB1\r", [&] { return InputField(game_, 3, 10, 4); }), "aB1");
  EXPECT_EQ(TextAt(3, 10, 4), "??? ");
}

TEST_F(Terminal, IgnoresControlAndExtendedKeysInText) {
  std::string text;
  Station station([&] { text = InputField(game_, 3, 10, 10); });
  for (Key key : {KEY_UP, Key{0}, Key{'\a'}, Key{'\t'}}) station.Press(key);
  station.Type("ok\r");
  EXPECT_EQ(text, "ok");
}

TEST_F(Terminal, ReadsAChoice) {
  const auto choice = [&] { return InputChoice(game_, "YN", 'N', 3, 10); };
  EXPECT_EQ(Enter("q\033y", choice), 'Y');
  EXPECT_EQ(Enter("\r", choice), 'N');
  EXPECT_EQ(TextAt(3, 10, 1), "N");
}

TEST_F(Terminal, ReadsNumbers) {
  struct Case {
    int Maximum;
    std::string_view Keys;
    int Value;
    bool Escaped = false;
  };
  for (const Case& c : {Case{359, "45\r", 45}, Case{359, "400\r1239\r", 123}, Case{359, "\r", 2},
                        Case{359, "12\b7\r", 17}, Case{359, "9\x1b", 2, true}, Case{4, "053", 3},
                        Case{99, "1zh8", 18}}) {
    const auto entry = Enter(c.Keys, [&] { return InputNumber(game_, {1, c.Maximum, 2, 3, 10}); });
    EXPECT_EQ(entry.Value, c.Value) << c.Keys;
    EXPECT_EQ(entry.EscapePressed, c.Escaped) << c.Keys;
  }
}

TEST_F(Terminal, StartsANumberAfreshAfterAnAid) {
  std::string aids;
  const NumberField field{0, 359, 0, 3, 10, [&] { aids += 'Z'; }, [&] { aids += 'H'; }};
  EXPECT_EQ(Enter("1z2h3\r", [&] { return InputNumber(game_, field); }).Value, 3);
  EXPECT_EQ(aids, "ZH");
}

TEST_F(Terminal, ReadsClubCodes) {
  const auto club = [&] { return InputClubCode(game_, "DR7IPWSW", "D7PS", "7I", 3, 10); };
  for (const auto& [keys, code] : {std::pair("\r", "7I"), std::pair("wp\rxw\r", "PW"),
                                   std::pair("dr\bsw\r", "SW"), std::pair("d\x1b", "7I")}) {
    EXPECT_EQ(Enter(keys, club).Value, code) << keys;
    EXPECT_EQ(TextAt(3, 10, 2), code);
  }
}

TEST_F(Terminal, TakesTheEntriesOfACallersBunchWhole) {
  ConnectLine();
  const auto sent = [&](std::string_view bunch, auto entry) {
    decltype(entry()) result{};
    Station station([&] { result = entry(); });
    station.CallerSends(bunch);
    station.RunFor(1s);
    EXPECT_TRUE(station.HasEnded()) << ::testing::PrintToString(bunch);
    return result;
  };
  const auto club = [&] {
    return InputClubCode(game_, "DR3W5W2I3I4I5I6I7I8I9IPWSWHE", "D123456789PSH", "6I", 3, 10);
  };
  EXPECT_EQ(sent("\b\b5I\r", club).Value, "5I");
  EXPECT_EQ(TextAt(3, 10, 2), "5I");
  EXPECT_EQ(sent("Tee0ff!\r", [&] { return InputField(game_, 3, 10, 10); }), "Tee0ff!");
  EXPECT_EQ(sent("45\r", [&] { return InputNumber(game_, {0, 359, 2, 3, 10}); }).Value, 45);
}

}  // namespace
}  // namespace talvern::testing
