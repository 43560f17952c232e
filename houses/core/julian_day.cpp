#include "core/julian_day.h"

#include <cmath>

namespace houses {
namespace {

// Expressions are formed in long double and rounded to double where a double
// receives them; floor and fabs take and return doubles.
double floor_of(long double x) { return std::floor(static_cast<double>(x)); }

}  // namespace

double julday(int month, int day, int year, double hour, int gregflag) {
  // January and February count as months 14 and 15 of the previous year, so
  // that a leap day falls at the end of the counting year.
  double u = static_cast<double>(year);
  if (month < 3) u = static_cast<double>((long double)u - (long double)1.0);
  double u0 = static_cast<double>((long double)u + (long double)4712.0);
  double u1 = static_cast<double>((long double)month + (long double)1.0);
  if (u1 < 4.0) u1 = static_cast<double>((long double)12.0 + (long double)u1);

  // Whole days of the years since -4712 and of the months since the start of
  // the counting year; the 1e-06 keeps 30.6 * u1 from falling just short of a
  // whole number. Rounded once, so the result is exact whenever hour / 24 is.
  double jd = static_cast<double>(
      (long double)floor_of((long double)u0 * (long double)365.25) +
      (long double)floor_of((long double)30.6 * (long double)u1 + (long double)1e-06) +
      (long double)day + (long double)hour / (long double)24.0 - (long double)63.5);
  if (gregflag == 0) return jd;

  // Gregorian correction: century years not divisible by 400 are not leap
  // years. The floors of |u| count towards zero; the sign and the extra day
  // for negative century years make them count towards minus infinity.
  double u2 =
      static_cast<double>((long double)floor_of((long double)std::fabs(u) / (long double)100.0) -
                          (long double)floor_of((long double)std::fabs(u) / (long double)400.0));
  if (u < 0.0) u2 = -u2;
  jd = static_cast<double>((long double)jd - (long double)u2 + (long double)2.0);
  const long double centuries = (long double)u / (long double)100.0;
  const long double four_centuries = (long double)u / (long double)400.0;
  if (u < 0.0 && centuries == (long double)floor_of(centuries) &&
      four_centuries != (long double)floor_of(four_centuries)) {
    jd = static_cast<double>((long double)jd - (long double)1.0);
  }
  return jd;
}

}  // namespace houses
