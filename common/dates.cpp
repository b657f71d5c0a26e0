/*
 * Turns date and time texts into day numbers and seconds, and clock values back into text. The
 * readers share one string_view and take characters off its front, so each call goes on where the
 * last one stopped and the order of calls is the order of the fields. A date that ends too soon is
 * invalid, while missing digits of a time count as 0.
 */
#include "common/dates.h"

#include <optional>

#include "common/numbers.h"
#include "common/text.h"

namespace talvern {
namespace {

constexpr int DAYS_BEFORE_MONTH[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int LAST_YEAR = 2065;  // day numbers are 16 bits wide

void SkipOne(std::string_view& text, std::string_view separators) {
  if (!text.empty() && IsOneOf(text.front(), separators)) text.remove_prefix(1);
}

std::optional<int> TakeDigit(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const int digit = CodeOf(text.front()) - '0';
  text.remove_prefix(1);
  return digit;
}

// Separators may precede each digit and may be absent: "010280" reads like "01-02-80". Single
// digits are not padded, so "1-2-80" starts with month 12.
std::optional<int> ReadDateDigit(std::string_view& text) {
  SkipOne(text, "/-");
  SkipOne(text, ".");
  return TakeDigit(text);
}

std::optional<int> ReadDatePair(std::string_view& text) {
  const std::optional<int> tens = ReadDateDigit(text);
  const std::optional<int> units = ReadDateDigit(text);
  if (!tens || !units) return std::nullopt;
  return *tens * 10 + *units;
}

int ReadTimeDigit(std::string_view& text) {
  SkipOne(text, ":");
  return TakeDigit(text).value_or(0);
}

int ReadTimePair(std::string_view& text) {
  const int tens = ReadTimeDigit(text);
  // The tens are read in a statement of their own because C++ does not fix the order in which the
  // operands of + are evaluated.
  return tens * 10 + ReadTimeDigit(text);
}

char PutDigit(int value) {
  return static_cast<char>('0' + value % 10);
}

std::string DateWith(const DateTime& time, char separator) {
  return PutTwoDigits(time.Month) + separator + PutTwoDigits(time.Day) + separator +
         IntToText(time.Year);
}

}  // namespace

int DateToDayNumber(std::string_view date) {
  const int month = ReadDatePair(date).value_or(0);
  const int day = ReadDatePair(date).value_or(0);
  const std::optional<int> firstPair = ReadDatePair(date);
  if (month < 1 || month > 12 || day < 1 || day > 31 || !firstPair) return INVALID_DATE;

  int year = *firstPair;  // since 1900
  if (!date.empty()) {
    const std::optional<int> secondPair = ReadDatePair(date);
    if (!secondPair) return INVALID_DATE;
    // 1992 is read as 19 and 92: 19 * 100 + 92 - 1900 = 92.
    year = *firstPair * 100 + *secondPair - 1900;
    if (year < 0 || year > LAST_YEAR - 1900) return INVALID_DATE;
  }
  // Counts the 29 Februaries between 1980 and the start of the year: 0 for 1980, 1 for 1981 to
  // 1984, 2 for 1985. Earlier years count down, with -1 for 1976.
  const int earlierLeapDays = year >= 80 ? (year - 77) / 4 : (year - 80) / 4;
  const int ownLeapDay = month > 2 && year % 4 == 0 ? 1 : 0;
  // 1 March 1984 gives 4 * 365 + 1 + 59 + 1 + 1 = 1522.
  return (year - 80) * 365 + earlierLeapDays + DAYS_BEFORE_MONTH[month - 1] + day + ownLeapDay;
}

long TimeToSeconds(std::string_view time) {
  const long hours = ReadTimePair(time);
  const long minutes = ReadTimePair(time);
  return hours * 3600 + minutes * 60 + ReadTimePair(time);
}

// Higher digits are dropped, so a year such as 1992 gives "92".
std::string PutTwoDigits(int value) {
  return {PutDigit(value / 10), PutDigit(value)};
}

std::string DateText(const DateTime& time) {
  return DateWith(time, '/');
}

std::string StampText(const DateTime& time) {
  return DateWith(time, '-') + PutTwoDigits(time.Hour) + ':' + PutTwoDigits(time.Minute) + ':' +
         PutTwoDigits(time.Second);
}

}  // namespace talvern
