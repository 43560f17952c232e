// The planets' insides: the pieces compute_planets() puts together, each in
// its own file. Vectors are in astronomical units (au) and au per day, times
// are Julian Days in Terrestrial Time (TT, taken as TDB: they differ by less
// than 2 ms).
#pragma once

#include <array>

namespace houses::planets::detail {

using Vector = std::array<double, 3>;

struct PositionVelocity {
  Vector position;  // au
  Vector velocity;  // au per day
};

constexpr double kJ2000 = 2451545.0;  // 2000 January 1, 12h TT
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr double kDaysPerJulianMillennium = 365250.0;
constexpr double kSpeedOfLightAuPerDay =
    173.1446326742403;  // 299792458 m/s * 86400 s / 149597870700 m

// ERFA's planetary series (eraPlan94) hold from 1000 to 3000: a millennium
// either side of J2000, the range every body is given for.
bool within_model_range(double jd_tt);

// Meeus's Pluto series holds from 1885 January 1 to 2099 December 31.
constexpr double kPlutoFirstDay = 2409542.5;  // 1885 January 1, 0h TT
constexpr double kPlutoEndDay = 2488069.5;    // 2100 January 1, 0h TT (excluded)

// The Earth at jd_tt from eraEpv00's series, shortened (earth.cpp):
// heliocentric position and velocity and
// barycentric velocity, ICRS axes.
struct Earth {
  PositionVelocity heliocentric;
  Vector barycentric_velocity;
};
Earth earth(double jd_tt);

// A planet from eraPlan94, heliocentric, J2000 mean equator and equinox.
// np: 1 Mercury, 2 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune.
// False when ERFA reports a problem (outside 1000-3000, no convergence).
bool planet(double jd_tt, int np, PositionVelocity& heliocentric);

// The Moon from eraMoon98, geocentric, GCRS axes.
PositionVelocity moon(double jd_tt);

// Pluto's heliocentric ecliptic coordinates of J2000 by Meeus, Astronomical
// Algorithms (2nd ed.), ch. 37: longitude and latitude in degrees, distance
// in au, with their rates per day. Meant for kPlutoFirstDay <= jd_tt <
// kPlutoEndDay; the caller checks the range.
struct EclipticSpherical {
  double longitude, latitude, distance;
  double longitude_rate, latitude_rate, distance_rate;
};
EclipticSpherical pluto_ecliptic_j2000(double jd_tt);

// The same as a heliocentric vector on the J2000 mean equator.
PositionVelocity pluto(double jd_tt);

// The mean longitude of the Moon's ascending node on the mean ecliptic and
// equinox of date, Meeus (47.7): degrees, not reduced, and degrees per day.
struct NodeLongitude {
  double longitude;
  double rate;
};
NodeLongitude mean_node(double jd_tt);

// The rotation from the GCRS (J2000 mean equator, within ERFA's 23 mas frame
// bias) to the true ecliptic and equinox of date: IAU 2006 precession
// (eraPfw06), IAU 2000B nutation (eraNut00b, within 1 mas of IAU 2000A) and
// the true obliquity (eraObl06 + the nutation in obliquity).
struct FrameOfDate {
  double to_true_ecliptic[3][3];
  double nutation_in_longitude;  // radians
};
FrameOfDate frame_of_date(double jd_tt);

// Longitude (degrees, [0, 360)), latitude (degrees) and speed in longitude
// (degrees per day) of a geocentric direction and its rate in the GCRS.
struct EclipticPlace {
  double longitude, latitude, speed;
};

// The apparent place of a body whose heliocentric position and velocity at
// jd_tt are given: light time (the body taken back along its velocity),
// annual aberration by the Earth's barycentric velocity, then the frame of
// date. For the Sun pass zero vectors.
EclipticPlace apparent_place_heliocentric(const PositionVelocity& body, const Earth& earth,
                                          const FrameOfDate& frame);

// The Moon's apparent place from its geocentric position and velocity: light
// time only, since for a body that goes round the Sun with the Earth the
// annual aberration and the Earth's share of the light time cancel.
EclipticPlace apparent_place_geocentric(const PositionVelocity& body, const FrameOfDate& frame);

}  // namespace houses::planets::detail
