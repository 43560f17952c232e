// Zodiacal and clock notation: a longitude as sign, degrees, minutes and
// tenths of a minute; a time as hours, minutes and seconds.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace houses {

namespace detail {

inline constexpr std::string_view kSignsSpaced[12] = {
    " Ar ", " Ta ", " Ge ", " Cn ", " Le ", " Vi ", " Li ", " Sc ", " Sg ", " Cp ", " Aq ", " Pi "};

}  // namespace detail

// Two-letter abbreviations of the signs, index 0 (Aries) to 11 (Pisces).
constexpr std::string_view sign_spaced(int j) { return detail::kSignsSpaced[j]; }    // " Ar " ...
constexpr std::string_view sign_bare(int j) { return sign_spaced(j).substr(1, 2); }  // "Ar" ...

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

// The longitude 0 <= x <= 360 in whole minutes of arc, rounded as the rounded
// form rounds them: floor(60 x + 1/2), exactly, 0 to 21600 (21600 only from
// 359 deg 59.5' on, the full circle that the rounded form writes as 0 Aries).
// With x = M * 2^-s, 60 x + 1/2 = (120 M + 2^s) / 2^(s + 1): for x from 2^-10
// on, s is at most 62 and the numerator below 2^63, so no step rounds; a
// smaller x (s held at 62) gives a numerator below 2^63 again, and 0, as
// 60 x + 1/2 < 1 does. A longitude of -0 is 0.
inline std::uint32_t rounded_minutes(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t M =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{biased != 0} << 52);
  const int shift = biased < 1075 - 62 ? 62 : 1075 - biased;
  return static_cast<std::uint32_t>((120 * M + (std::uint64_t{1} << shift)) >> (shift + 1));
}

struct ClockForm {
  bool defined;    // false for a negative time, one of 32768 hours or more, or not a number
  std::int16_t h;  // whole hours (24 or more for a time not reduced below 24)
  std::int16_t m;  // whole minutes
  float s;         // seconds, not rounded: they are rounded only when written
};

// Splits a time t in hours; no carry, so the seconds may be written as 60.
ClockForm clock_form(double t);

}  // namespace houses
