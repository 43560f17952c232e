// Zodiacal and clock notation: a longitude as sign, degrees, minutes and
// tenths of a minute; a time as hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string_view>

namespace houses {

// Two-letter abbreviations of the signs, index 0 (Aries) to 11 (Pisces).
std::string_view sign_bare(int j);    // "Ar" ... "Pi"
std::string_view sign_spaced(int j);  // " Ar " ... " Pi "

enum class Minutes { kTruncated, kRounded };

struct ZodiacalForm {
  bool defined;     // false for a value outside [0, 360] or not a number
  std::int16_t j;   // sign index 0..11
  std::int16_t h;   // whole degrees within the sign, 0..29
  std::int16_t m;   // whole minutes of arc, 0..59
  std::int16_t s1;  // tenths of a minute, 0..9 (truncated form only)
};

// Splits a longitude x in degrees. The decomposition is exact (extended
// precision), so a value just below a whole minute stays below it. The
// truncated form cuts the tenths; the rounded form raises the minute for
// tenths 5 to 9, carrying into degrees and signs (359 deg 59.5' or more is
// 0 deg 0' Aries; so is a longitude of exactly 360).
ZodiacalForm zodiacal_form(double x, Minutes minutes);

struct ClockForm {
  bool defined;    // false for a negative time, one of 32768 hours or more, or not a number
  std::int16_t h;  // whole hours (24 or more for a time not reduced below 24)
  std::int16_t m;  // whole minutes
  float s;         // seconds, not rounded: they are rounded only when written
};

// Splits a time t in hours; no carry, so the seconds may be written as 60.
ClockForm clock_form(double t);

}  // namespace houses
