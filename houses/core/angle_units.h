// π and the conversions between the units of an angle, written once.
//
// The conversions of the house division and the sidereal time are formed in
// extended precision (`ext`) and rounded once, to the double or ext that
// receives them; the order of the operations is part of the result and is
// fixed here: degrees to radians divides by 180 first and multiplies by π
// after, radians to degrees multiplies by 180 first and divides by π after
// (likewise 12 for hours). The files are compared byte for byte, so every
// room that converts an angle on the way to an output uses these.
//
// Example:
//   radians_from_degrees(90.0) == 1.5707963267948966      (kHalfPi)
//   degrees_from_radians(kPi) == 180.0
//   hours_from_radians(kPi) == 12.0
//   radians_from_degrees(52.229166666666664) == 0.91157092390620498
//   radians_from_hours(6.0) == 1.5707963267948966
//   hours_from_degrees(90.0) == 6.0
#pragma once

#include <limits>
#include <numbers>

#include "core/extended.h"

namespace houses {

// The double nearest to π, and to π/2: the π of every conversion.
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
static_assert(kPi == std::numbers::pi);
static_assert(kHalfPi == std::numbers::pi / 2);

// The factors of the conversions done in double arithmetic (the planets and
// the picture, whose results are not compared to the last bit with an old
// program): each is the double nearest to 180/π and π/180.
inline constexpr double kDegreesPerRadian = 180.0 / kPi;
inline constexpr double kRadiansPerDegree = kPi / 180.0;

// Degrees to radians: (degrees / 180) · π in extended precision.
inline ext radians_from_degrees_extended(ext degrees) { return degrees / 180 * ext(kPi); }
inline double radians_from_degrees(double degrees) {
  return static_cast<double>(radians_from_degrees_extended(degrees));
}

// Radians to degrees: (radians · 180) / π in extended precision.
inline double degrees_from_radians(double radians) {
  return static_cast<double>(ext(radians) * 180 / kPi);
}

// Hours (of right ascension or sidereal time) to radians: (hours / 12) · π.
inline double radians_from_hours(double hours) {
  return static_cast<double>(ext(hours) / 12 * kPi);
}

// Radians to hours: (radians · 12) / π, kept in extended precision or
// rounded to a double.
inline ext hours_from_radians_extended(ext radians) { return radians * 12 / ext(kPi); }
inline double hours_from_radians(double radians) {
  return static_cast<double>(hours_from_radians_extended(radians));
}

// Degrees of right ascension or sidereal time to hours: degrees / 15.
inline double hours_from_degrees(double degrees) {
  return static_cast<double>(ext(degrees) / 15);
}

}  // namespace houses
