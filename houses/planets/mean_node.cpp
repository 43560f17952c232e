// The mean longitude of the Moon's ascending node: Meeus, Astronomical
// Algorithms (2nd ed.), (47.7), after Chapront-Touze and Chapront's ELP
// 2000-85, on the mean ecliptic and equinox of date.
#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {

NodeLongitude mean_node(double jd_tt) {
  const double T = (jd_tt - kJ2000) / kDaysPerJulianCentury;
  const double longitude =
      125.0445479 + T * (-1934.1362891 + T * (0.0020754 + T * (1.0 / 467441.0 - T / 60616000.0)));
  const double rate_per_century =
      -1934.1362891 + T * (2 * 0.0020754 + T * (3.0 / 467441.0 - T * 4.0 / 60616000.0));
  return {longitude, rate_per_century / kDaysPerJulianCentury};
}

}  // namespace houses::planets::detail
