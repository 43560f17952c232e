#include "core/julian_day.h"

#include <cmath>

#include "core/extended.h"

namespace houses {
namespace {

// Expressions are formed in ext and rounded to double where a double
// receives them; floor and fabs take and return doubles.
double floor_of(ext x) { return std::floor(static_cast<double>(x)); }

}  // namespace

double julday(int month, int day, int year, double hour, int gregflag) {
  // January and February count as months 14 and 15 of the previous year, so
  // that a leap day falls at the end of the counting year.
  double u = static_cast<double>(year);
  if (month < 3) u = static_cast<double>(ext{u} - ext{1.0});
  double u0 = static_cast<double>(ext{u} + ext{4712.0});
  double u1 = static_cast<double>(ext(month) + ext{1.0});
  if (u1 < 4.0) u1 = static_cast<double>(ext{12.0} + ext{u1});

  // Whole days of the years since -4712 and of the months since the start of
  // the counting year; the 1e-06 keeps 30.6 * u1 from falling just short of a
  // whole number. Rounded once, so the result is exact whenever hour / 24 is.
  double jd = static_cast<double>(ext{floor_of(ext{u0} * ext{365.25})} +
                                  ext{floor_of(ext{30.6} * ext{u1} + ext{1e-06})} + ext(day) +
                                  ext{hour} / ext{24.0} - ext{63.5});
  if (gregflag == 0) return jd;

  // Gregorian correction: century years not divisible by 400 are not leap
  // years. The floors of |u| count towards zero; the sign and the extra day
  // for negative century years make them count towards minus infinity.
  double u2 = static_cast<double>(ext{floor_of(ext{std::fabs(u)} / ext{100.0})} -
                                  ext{floor_of(ext{std::fabs(u)} / ext{400.0})});
  if (u < 0.0) u2 = -u2;
  jd = static_cast<double>(ext{jd} - ext{u2} + ext{2.0});
  const ext centuries = ext{u} / ext{100.0};
  const ext four_centuries = ext{u} / ext{400.0};
  if (u < 0.0 && centuries == ext{floor_of(centuries)} &&
      four_centuries != ext{floor_of(four_centuries)}) {
    jd = static_cast<double>(ext{jd} - ext{1.0});
  }
  return jd;
}

}  // namespace houses
