// The four angles of a chart: the ascendant and the descendant, where the
// ecliptic meets the horizon, and the midheaven and the imum coeli, where it
// meets the meridian. This house system's cusps 1 and 10 are the ascendant
// and the midheaven only where its construction makes them so; in the
// tropics with the midheaven on the pole's side of the zenith, and beyond the
// polar circles, cusp 1 lies away from the ascendant, by up to half a turn.
//
// The standard formulas (e.g. Meeus, Astronomical Algorithms, ch. 14; any
// text on spherical astronomy):
//   ascendant = atan2(cos RAMC, -(sin RAMC cos E + tan(phi) sin E))
//   midheaven = atan2(sin RAMC, cos RAMC cos E)
// the descendant and the imum coeli 180 degrees on. atan2(y, x) is Angle(x,
// y) of core/house_division.h: the rounded atan of y / x put into the
// quadrant of (x, y) (for x < 0 pi is added, for y < 0 with x > 0 2 pi is
// added), so every value is the same double everywhere.
//
// Beyond the polar circles the point the ascendant formula gives can lie on
// the western horizon, setting: the ecliptic point rising in the east is
// then the descendant of the formula. `ascendant_setting` says so; the
// longitudes keep the formula's meaning, as charts and tables give them.
//
// Example (from the tests): 2000-06-01 12:00 UT at 72 deg 50' E, 10 deg N,
// RAMC 143.108 deg: ascendant 232.1757 deg (22 Sc 10.5), midheaven
// 140.7132 deg (20 Le 42.7), while cusp 1 is 238.6864 deg (28 Sc 41.1).
#pragma once

#include "core/extended.h"
namespace houses {

struct Angles {
  double ascendant;   // degrees in [0, 360)
  double midheaven;   // degrees in [0, 360)
  double descendant;  // ascendant + 180, degrees in [0, 360)
  double imum_coeli;  // midheaven + 180, degrees in [0, 360)
  // True when the ascendant of the formula lies on the western horizon
  // (possible only where |latitude| > 90 deg - E).
  bool ascendant_setting;
};

// RAMC        right ascension of the midheaven, radians (any value)
// szer_geogr  geographic latitude, radians, north positive, |szer_geogr| < pi/2
// E           obliquity of the ecliptic, radians; rounded to a double for its
//             sine and cosine, as the house division rounds it
// Each expression is evaluated in extended precision and rounded once when
// stored; the trigonometric functions are the core's correctly rounded ones.
Angles chart_angles(double RAMC, double szer_geogr, ext E);

}  // namespace houses
