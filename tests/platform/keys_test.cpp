/*
 * Feeds byte sequences to DecodeKey and checks how many bytes it takes and which key it makes of
 * them. A Length of 0 means that more bytes are needed; a Length without a Value is input to be
 * skipped.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace talvern {
namespace {

using namespace std::string_literals;

TEST(DecodeKey, KnowsTheSequencesOfXtermTmuxAndTheLinuxConsole) {
  // Several spellings may give one key, as the three for -71 do, and a modifier such as ;5 is
  // dropped. Esc and C are two literals because C would otherwise be read as a further hex digit.
  const std::pair<std::string, std::optional<Key>> cases[] = {
      {"a", 'a'},
      {"\r", 13},
      {"\t", 9},
      {"\b", 8},
      {"\x7f", 8},
      {"é", 130},
      {"░", 176},
      {"\x1b[A", -72},
      {"\x1bOA", -72},
      {"\x1b[B", -80},
      {"\x1b[C", -77},
      {"\x1b[D", -75},
      {"\x1b[1;5D", -75},
      {"\x1b[H", -71},
      {"\x1bOH", -71},
      {"\x1b[1~", -71},
      {"\x1b[F", -79},
      {"\x1bOF", -79},
      {"\x1b[4~", -79},
      {"\x1b[2~", -82},
      {"\x1b[3~", -83},
      {"\x1b[3;2~", -83},
      {"\x1b[5~", -73},
      {"\x1b[6~", -81},
      {"\x1b[Z", -15},
      {"\x1b\t", -15},
      {"\x1bOM", 13},
      {"\x1bOP", -59},
      {"\x1b[11~", -59},
      {"\x1b[[A", -59},
      {"\x1b[[E", -63},
      {"\x1b[21~", -68},
      {"\x1br", -19},
      {"\x1b"
       "C",
       -46},
      // None of these is a key. The code of ♪ is that of Enter.
      {"\0"s, {}},
      {"♪", {}},
      {"€", {}},
      {"😀", {}},
      {"\x1b[24~", {}},
      {"\x1b[99999999999~", {}},
      {"\x1b[E", {}},
      {"\x1b[?1;2c", {}}};
  for (const auto& [sequence, key] : cases) {
    SCOPED_TRACE(::testing::PrintToString(sequence));
    // The z stands for the next key typed, which must not be counted in the length.
    const DecodedKey decoded = DecodeKey(sequence + "z");
    EXPECT_EQ(decoded.Length, sequence.size());
    EXPECT_EQ(decoded.Value, key);
    // Each shorter piece must be reported as unfinished. That includes a single Esc byte, so
    // DecodeKey alone cannot tell a lone Esc from the start of a sequence.
    for (std::size_t length = 1; length < sequence.size(); ++length) {
      EXPECT_EQ(DecodeKey(sequence.substr(0, length)).Length, 0u) << "finished after " << length;
    }
  }
}

TEST(DecodeKey, DoesNotSwallowTheKeyAfterAnEscOrABrokenSequence) {
  struct Case {
    std::string Input;
    std::size_t Length;
    std::optional<Key> Value;
  };
  // Length covers just the part to give up, and the rest is left for the next call. Of E2 96 and
  // Enter, the two bytes of the unfinished glyph are dropped and Enter survives.
  const Case cases[] = {{"\x1b\x1b[A", 1, KEY_ESC}, {"\x1b\r", 1, KEY_ESC}, {"\x1b[\r", 2, {}},
                        {"\xC3\r", 1, {}},          {"\xE9\r", 1, {}},      {"\xE2\x96\r", 2, {}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::PrintToString(each.Input));
    EXPECT_EQ(DecodeKey(each.Input).Length, each.Length);
    EXPECT_EQ(DecodeKey(each.Input).Value, each.Value);
  }
}

}  // namespace
}  // namespace talvern
