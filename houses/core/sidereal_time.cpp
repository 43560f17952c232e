#include "core/sidereal_time.h"

#include <cmath>
#include <limits>

#include "core/angle_units.h"
#include "core/extended.h"
#include "core/julian_day.h"
#include "core/rounded_math.h"

namespace houses {

// Every expression below is formed in x87 extended precision and rounded to
// the type of the local that receives it; the files are compared byte for
// byte, so this has to be the 64-bit-mantissa format on every build.

namespace {

// sin and cos take and return doubles, rounded correctly (core/rounded_math.h).
ext sin_of(ext x) { return rounded::sin(static_cast<double>(x)); }
ext cos_of(ext x) { return rounded::cos(static_cast<double>(x)); }

// Spacing of doubles: 8 below 2^56, 16 in [2^56, 2^57), 32 in [2^57, 2^58),
// 64 and more from 2^58 on.
constexpr double kTwo56 = 0x1p56;
constexpr double kTwo57 = 0x1p57;
constexpr double kTwo58 = 0x1p58;

// Runs the passes "a = a - 24" (each rounded to double) that start at a
// magnitude a > 2^56, up to the first value of at most 2^56; from there on
// every pass is exact until the result is below 24. Leaves `a` as it is when
// the passes never change it.
void descend_to_exact_passes(double& a) {
  // Above 2^58 the spacing is 64 or more and a - 24 rounds back to a. At 2^58
  // itself the spacing below is 32, and a - 24 rounds to 2^58 - 32.
  if (a > kTwo58) return;
  if (a == kTwo58) a = a - 24.0;
  if (a >= kTwo57) {
    // Spacing 32: a - 24 rounds to a - 32, and a - 2^57 is a multiple of 32,
    // so the passes step down to 2^57 itself. From there a - 24 lies halfway
    // between 2^57 - 32 and 2^57 - 16 and rounds to the even 2^57 - 32.
    a = kTwo57;
    a = a - 24.0;
  }
  if (a > kTwo56) {
    // Spacing 16: a - 24 lies halfway between a - 32 and a - 16 and rounds to
    // the one with an even mantissa. After one pass the mantissa is even (or
    // a has dropped below 2^56), and each further pass subtracts 32, down to
    // 2^56 itself.
    a = a - 24.0;
    if (a > kTwo56) a = kTwo56;
  }
}

}  // namespace

double reduce_hours(double hours) {
  if (std::isnan(hours)) return hours;
  if (std::isinf(hours)) return 0.0;
  if (hours >= 0.0 && hours < 24.0) return hours;  // no pass at all; -0 stays -0

  // Adding 24 to a negative value rounds as subtracting 24 from its
  // magnitude does (rounding to nearest is symmetric), so both loops walk
  // the same magnitudes while these are 24 or more.
  double a = std::fabs(hours);
  if (a > kTwo56) descend_to_exact_passes(a);

  // Now a <= 2^56: a and 24 are multiples of the spacing at a, and every pass
  // is exact until the magnitude is below 24, at the exact remainder. A value
  // beyond 2^58 that the passes never change takes the same road to its exact
  // remainder: it is a multiple of 64, so r below is a multiple of 8.
  if (hours > 0.0) return std::fmod(a, 24.0);
  // The adding passes stop at +0 (-24 + 24) or at r in (-24, 0), and the last
  // pass, r + 24, is the only one that rounds, possibly up to 24 itself.
  const double r = std::fmod(-a, 24.0);
  if (r == 0.0) return 0.0;
  return r + 24.0;
}

SiderealSteps sidereal_steps(std::int16_t year, std::int16_t month, std::int16_t day, double hour,
                             std::int16_t gregflag, double dl_geogr) {
  SiderealSteps s{};
  s.jd = julday(month, day, year, hour, gregflag);

  // Julian centuries since 1900 January 0.5, for the nutation arguments.
  ext T = (ext{s.jd} - ext{2415020.0}) / ext{36525.0};
  s.T_1900 = T;

  // Fundamental arguments in radians, not reduced to one turn: the Moon's
  // node, its argument of latitude, its elongation from the Sun, its mean
  // anomaly, and the Sun's mean anomaly.
  double W = static_cast<double>(ext{4.523596715} - ext{33.7571461} * T + ext{3.6267e-05} * T * T);
  double F = static_cast<double>(ext{8433.4666} * T + ext{0.1963});
  double D = static_cast<double>(ext{7771.3773} * T + ext{6.1216});
  double l = static_cast<double>(ext{8328.6913} * T + ext{5.1679} + ext{0.0002} * T * T);
  double g = static_cast<double>(ext{628.3019065} * T + ext{6.256583575} - ext{2.617e-06} * T * T -
                                 ext{5.236e-08} * T * T * T);

  s.W = W;
  s.F = F;
  s.D = D;
  s.l = l;
  s.g = g;

  // Nutation in longitude, seconds of arc: the leading terms of the series,
  // each argument formed in extended precision and rounded for sin.
  ext nutat = sin_of(ext{W}) * ext{-17.2327};
  nutat = nutat - sin_of(ext{2.0} * ext{W} + ext{2.0} * ext{F} - ext{2.0} * ext{D}) * ext{1.2729};
  nutat = nutat + sin_of(ext{2.0} * ext{W}) * ext{0.2088};
  nutat = nutat + sin_of(ext{g}) * ext{0.1261};
  nutat = nutat -
          sin_of(ext{2.0} * ext{W} + ext{g} + ext{2.0} * ext{F} - ext{2.0} * ext{D}) * ext{0.0497};
  nutat = nutat - sin_of(ext{2.0} * ext{W} + ext{2.0} * ext{F}) * ext{0.2037};
  nutat = nutat + sin_of(ext{l}) * ext{0.0675};
  nutat = nutat - sin_of(ext{2.0} * ext{F} + ext{W}) * ext{0.0342};
  s.nutat_arcsec = nutat;
  nutat = nutat / ext{3600.0};
  s.nutat_deg = nutat;
  nutat = radians_from_degrees_extended(nutat);
  s.nutat = nutat;

  // Julian centuries since J2000.0 for the obliquity and the sidereal time.
  T = (ext{s.jd} - ext{2451545.0}) / ext{36525.0};
  s.T_2000 = T;

  // Mean obliquity of date, from seconds of arc to degrees to radians.
  ext E = (ext{84381.448} - ext{46.815} * T - ext{0.00059} * T * T + ext{0.001813} * T * T * T) /
          ext{3600.0};
  s.E_deg = E;
  E = radians_from_degrees_extended(E);
  s.E = E;

  // Greenwich mean sidereal time at 0h UT as a polynomial in T; since T counts
  // from the birth moment, its linear term also carries the sidereal gain
  // over `hour`, and S is the mean sidereal time less `hour`. Both terms stay
  // in extended precision until their sum is stored.
  const ext S = ext{2400.05133691611} * T + ext{6.69737455833333} + ext{2.586222e-05} * T * T -
                ext{1.7222e-09} * T * T * T;
  // Equation of the equinoxes, radians to hours.
  const ext equinoxes = hours_from_radians_extended(cos_of(E) * nutat);
  s.S = S;
  s.equinoxes = equinoxes;
  double Czas_G = static_cast<double>(equinoxes + S);
  s.Czas_G_sum = Czas_G;
  Czas_G = reduce_hours(Czas_G);
  s.Czas_G = Czas_G;

  double RAMC = static_cast<double>(ext{dl_geogr} / ext{15.0} + ext{Czas_G} + ext{hour});
  s.RAMC_sum = RAMC;
  RAMC = reduce_hours(RAMC);
  s.RAMC_reduced = RAMC;
  // A small lift, 0.000432 s of time, that keeps RAMC off zero.
  RAMC = static_cast<double>(ext{RAMC} + ext{1.2e-07});
  s.RAMC_hours = RAMC;
  RAMC = radians_from_hours(RAMC);

  s.RAMC = RAMC;
  return s;
}

SiderealTime sidereal_time(std::int16_t year, std::int16_t month, std::int16_t day, double hour,
                           std::int16_t gregflag, double dl_geogr) {
  const SiderealSteps s = sidereal_steps(year, month, day, hour, gregflag, dl_geogr);
  return {s.Czas_G, s.RAMC, s.E};
}

}  // namespace houses
