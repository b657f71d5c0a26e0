// Texts, numbers and dates.
#include "common/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/scrambled.h"

namespace talvern::testing {
namespace {

using namespace std::string_literals;

TEST(Text, OnlyTrimBothRemovesNuls) {
  EXPECT_EQ(TrimBoth(std::string(10, '\0')), "");
  // The one-sided trims stop at a zero byte: once the outer blank is gone, the zero stays and
  // shields whatever is behind it.
  EXPECT_EQ(TrimBoth(" \0A B\0 "s), "A B");
  EXPECT_EQ(TrimLeft(" \0A "s), "\0A "s);
  EXPECT_EQ(TrimRight(" A\0 "s), " A\0"s);
}

TEST(Text, AccentedLettersAreLeftAlone) {
  // The characters just outside a to z, and a byte above 127, must pass unchanged.
  EXPECT_EQ(Upper("`az{\x82"), "`AZ{\x82");
  EXPECT_EQ(Printable("a\x1B\x7F\x82"), "a  \x82");
}

TEST(Text, TextWiderThanItsField) {
  // Padded cuts a text that is too wide, but RightAligned returns it whole, so its result can be
  // wider than asked.
  EXPECT_EQ(Padded("abc", 2), "ab");
  EXPECT_EQ(RightAligned("abc", 2), "abc");
  EXPECT_EQ(RightAligned("abc", 4), " abc");
}

TEST(Text, XorRepeatsItsKey) {
  // The two key bytes take turns: a, c and e are combined with 0x20 and become capitals, while b
  // and d are combined with 1 and become c and e.
  EXPECT_EQ(XorString("abcde", "\x20\x01"), "AcCeE");
  EXPECT_EQ(XorString("abc", ""), "abc");
  EXPECT_EQ(ProductTitle(), "TALVERN TOURNAMENT GOLF 1.01");
}

TEST(Text, WrapsAtTheLastBlankThatFits) {
  // With a width of 5, "abcdefg h" has no blank to break at, so it is cut after five characters.
  // Blanks at a break and at the start are dropped.
  const std::pair<const char*, WrapLines> cases[] = {{"", {""}},
                                                     {"  abc", {"abc"}},
                                                     {"ab cd", {"ab cd"}},
                                                     {"ab cd ef", {"ab cd", "ef"}},
                                                     {"abcd ef", {"abcd", "ef"}},
                                                     {"abcde   f", {"abcde", "f"}},
                                                     {"abcdefg h", {"abcde", "fg h"}}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(WrapText(text, 5), lines) << text;
}

TEST(Numbers, RoundsHalvesToEvenAndFloorsDownwards) {
  const std::tuple<float, int, int> cases[] = {{0.5f, 0, 0},    {1.5f, 2, 1},    {2.5f, 2, 2},
                                               {-0.25f, 0, -1}, {-1.5f, -2, -2}, {3.0f, 3, 3},
                                               {NAN, 0, 0}};
  for (const auto& [value, rounded, floored] : cases) {
    EXPECT_EQ(Round(value), rounded) << value;
    EXPECT_EQ(Floor(value), floored) << value;
  }
  // Neither value fits an int. The result still has to lie beyond a word's range on the proper
  // side.
  EXPECT_GT(Round(INFINITY), LARGEST_WORD);
  EXPECT_LT(Floor(-1e30f), SMALLEST_WORD);
}

TEST(Numbers, CountersStopAtTheirLimits) {
  // The limit applies to the sum: 32766 + 5 stops at 32767, and 32767 - 70000 = -37233 stops at
  // -32768.
  int counter = 32766;
  AddTo(counter, 5);
  EXPECT_EQ(counter, 32767);
  AddTo(counter, -70000);
  EXPECT_EQ(counter, -32768);
}

TEST(Numbers, AsText) {
  const std::pair<std::string, const char*> cases[] = {
      {LongToText(-45), "-45"}, {RealToText(11.0f / 6.0f), "1.833333"},
      {RealToText(0.5f), ".5"}, {RealToText(-0.5f), "-.5"},
      {RealToText(0.0f), "0"},  {RealToText(10.5f), "10.5"},
      {ScoreText(0), "Even"},   {ScoreText(3), "+3"},
      {ScoreText(-2), "-2"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, FromText) {
  // The number at the front counts and the rest is ignored, so "0x1F" ends at the x and gives 0.
  const std::pair<const char*, int> cases[] = {{"  12 yards", 12}, {"-7", -7}, {"2.5", 2},
                                               {"1e2", 100},       {"", 0},    {"x1", 0},
                                               {"0x1F", 0},        {"inf", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
}

TEST(Dates, DayNumbers) {
  // Day 1 is 1 January 1980. For 29 February 1984, the four years before give 366 + 3 * 365 =
  // 1461, and 31 + 29 more make 1521.
  const std::pair<const char*, int> cases[] = {
      {"01-01-1980", 1},    {"01-01-80", 1},      {"12/31/1979", 0},    {"02-29-1984", 1521},
      {"03-01-1984", 1522}, {"01.01.1985", 1828}, {"03-01-2000", 7366}, {"12-31-2065", 31412}};
  for (const auto& [date, day] : cases) EXPECT_EQ(DateToDayNumber(date), day) << date;
  for (const char* date : {"", "13-01-1990", "00-10-1990", "01-32-1990", "01-01-2066", "01-01-1899",
                           "1-5-90", "01-01", "01-01-199"}) {
    // Day 0 is a real date, so a date that cannot be read gives -32768 instead.
    EXPECT_EQ(DateToDayNumber(date), -32768) << date;
  }
}

TEST(Dates, TimesAndStamps) {
  EXPECT_EQ(TimeToSeconds("23:59:59"), 86399);
  EXPECT_EQ(DateText({1992, 3, 5, 13, 7, 9}), "03/05/1992");
  EXPECT_EQ(StampText({1992, 3, 5, 13, 7, 9}), "03-05-199213:07:09");
}

}  // namespace
}  // namespace talvern::testing
