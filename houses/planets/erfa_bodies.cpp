// Mercury to Neptune and the Moon from ERFA's series (the Earth from
// eraEpv00's: earth.cpp).
//  eraPlan94: Simon et al. 1994, heliocentric; over 1800-2050 within 4" to
//             86" of heliocentric longitude (Jupiter, Saturn, Uranus worst).
//  eraMoon98: Meeus's simplification of ELP 2000-82, geocentric.
// ERFA takes the date in two parts; J2000 and the rest keep its precision.
#include <erfa.h>

#include <cmath>

#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

PositionVelocity from_erfa(const double pv[2][3]) {
  return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
}

}  // namespace

bool within_model_range(double jd_tt) {
  // eraPlan94's own test: at most one Julian millennium from J2000.
  return std::fabs((jd_tt - kJ2000) / kDaysPerJulianMillennium) <= 1.0;
}

bool planet(double jd_tt, int np, PositionVelocity& heliocentric) {
  double pv[2][3];
  const int status = eraPlan94(kJ2000, jd_tt - kJ2000, np, pv);
  heliocentric = from_erfa(pv);
  return status == 0;
}

PositionVelocity moon(double jd_tt) {
  double pv[2][3];
  eraMoon98(kJ2000, jd_tt - kJ2000, pv);
  return from_erfa(pv);
}

}  // namespace houses::planets::detail
