#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace talvern {

inline constexpr int INVALID_DATE = -32768;

// mm-dd-yy or mm-dd-yyyy as a count of days in which 1 January 1980 is day 1. A two-digit year
// counts from 1900.
int DateToDayNumber(std::string_view date);

// hh:mm:ss as seconds since midnight.
long TimeToSeconds(std::string_view time);

// 00 to 99.
std::string PutTwoDigits(int value);

// MM/DD/YYYY, the form of the dates in a player's record.
std::string DateText(const DateTime& time);

// mm-dd-yyyyhh:mm:ss, which tells one save of the tournament from another.
std::string StampText(const DateTime& time);

}  // namespace talvern
