// Sidereal time, nutation in longitude and obliquity of the ecliptic.
//
// References:
//  - Nutation in longitude: the eight leading terms of Woolard's series,
//    with a constant coefficient of the principal term (-17.2327"), in the
//    abridged form of J. Meeus, Astronomical Formulae for Calculators
//    (Willmann-Bell, 1979), chapter "Nutation"; the fundamental arguments are
//    those of the same chapter in radians, T in Julian centuries from
//    1900 January 0.5 (JD 2415020.0). Woolard, E. W., Astron. Pap. Amer.
//    Ephem. 15, part I (1953). (The later IAU 1980 series, ERFA eraNut80,
//    has -17.1996" for the principal term.)
//  - Mean obliquity: 84381.448" - 46.815" T - 0.00059" T^2 + 0.001813" T^3,
//    T in Julian centuries from J2000.0; Lieske, J. H. et al., A&A 58, 1
//    (1977), the IAU 1976 value (ERFA eraObl80).
//  - Greenwich mean sidereal time: 24110.54841 s + 8640184.812866 s T +
//    0.093104 s T^2 - 6.2e-6 s T^3 at 0h UT, here in hours (6.697374558 h +
//    2400.051336907 h T + ...); Aoki, S. et al., A&A 105, 359 (1982), the
//    IAU 1982 expression (ERFA eraGmst82). The equation of the equinoxes is
//    the nutation in longitude times the cosine of the mean obliquity.
//
// Example (21°E, 1990-05-15 12:30 UT, Gregorian):
//   const SiderealTime t = sidereal_time(1990, 5, 15, 12.5, 1, 21.0);
//   t.Czas_G == 15.531781955633448   (15h 31m 54.4s)
//   t.RAMC   == 1.4220372220592297   (5h 25m 54.4s of right ascension)
//   t.E      == 0.40911466483100123  (23°26'26", as a double)
#pragma once

#include <cstdint>

#include "core/extended.h"

namespace houses {

struct SiderealTime {
  double Czas_G;  // apparent Greenwich sidereal time less `hour`, hours in [0, 24]
                  // (24 only when a sum just below 0 is raised by 24 and rounds up)
  double RAMC;    // right ascension of the midheaven, radians, in
                  // [pi * 1e-08, 2 pi + pi * 1e-08] (never 0)
  ext E;          // mean obliquity of the ecliptic of date, radians
};

// Everything the house division and the report need from the birth moment:
//  hour     Universal Time of birth in hours, not reduced to [0, 24)
//  dl_geogr geographic longitude in degrees, east positive
// Good to below a second of sidereal time for the 20th century.
SiderealTime sidereal_time(std::int16_t year, std::int16_t month, std::int16_t day, double hour,
                           std::int16_t gregflag, double dl_geogr);

// The same computation with every intermediate value kept, for checking it
// step by step; sidereal_time returns its Czas_G, RAMC and E.
struct SiderealSteps {
  double jd;             // Julian Day of the birth moment
  ext T_1900;            // Julian centuries since JD 2415020.0
  double W, F, D, l, g;  // fundamental arguments of the nutation, radians
  ext nutat_arcsec;      // nutation in longitude, seconds of arc
  ext nutat_deg;         // the same in degrees
  ext nutat;             // the same in radians
  ext T_2000;            // Julian centuries since JD 2451545.0
  ext E_deg;             // mean obliquity, degrees
  ext E;                 // mean obliquity, radians
  ext S;                 // Greenwich mean sidereal time less `hour`, hours, not reduced
  ext equinoxes;         // equation of the equinoxes, hours
  double Czas_G_sum;     // S plus the equation of the equinoxes, before reduction
  double Czas_G;         // the same brought into [0, 24]
  double RAMC_sum;       // dl_geogr / 15 + Czas_G + hour, hours, before reduction
  double RAMC_reduced;   // the same brought into [0, 24]
  double RAMC_hours;     // RAMC_reduced + 1.2e-07 h
  double RAMC;           // RAMC_hours in radians
};
SiderealSteps sidereal_steps(std::int16_t year, std::int16_t month, std::int16_t day, double hour,
                             std::int16_t gregflag, double dl_geogr);

// Brings hours into [0, 24) exactly as "while >= 24 subtract 24, then while
// < 0 add 24" does, bit for bit, but at once for any value. The result is 24
// when a small negative value is raised by 24 and rounds up to it, and -0
// stays -0. A value so large that the loops would never bring it into range
// (adding or subtracting 24 no longer changes it) gives its exact remainder
// modulo 24 in [0, 24); an infinity gives 0, and not-a-number stays
// not-a-number.
double reduce_hours(double hours);

}  // namespace houses
