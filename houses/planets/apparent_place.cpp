// Light time, aberration and the turn onto the true ecliptic of date.
#include <erfa.h>

#include <cmath>

#include "core/angle_units.h"
#include "core/rounded_math.h"
#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

// The general precession in longitude, 5028.796195" per Julian century (IAU
// 2006): the rate at which the equinox of date moves along the ecliptic,
// added to a speed measured on fixed axes.
constexpr double kPrecessionDegreesPerDay = 5028.796195 / 3600.0 / kDaysPerJulianCentury;
// Three rounds bring the light time within a nanosecond.
constexpr int kLightTimeRounds = 3;
// The Sun's gravitational parameter, au^3 per day^2 (Gauss's constant
// 0.01720209895 squared): the two-body acceleration that bends a path over
// the light time and turns the aberration day by day.
constexpr double kSunGm = 2.959122082855911e-4;

double norm(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The acceleration towards the Sun of a body at heliocentric position r.
Vector solar_acceleration(const Vector& r) {
  const double d = norm(r);
  const double k = d > 0 ? -kSunGm / (d * d * d) : 0.0;
  return {k * r[0], k * r[1], k * r[2]};
}

Vector rotate(const double r[3][3], const Vector& v) {
  Vector out;
  for (int i = 0; i < 3; ++i) out[i] = r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
  return out;
}

// The direction's longitude and latitude, and the longitude's rate from the
// geocentric velocity, on the axes of date; precession_rate is what the
// equinox's motion adds to the rate on the velocity's axes. The nutation's
// own rate (at most 0.00005 degrees a day) is left out.
EclipticPlace on_ecliptic(const Vector& direction, const Vector& velocity, const FrameOfDate& frame,
                          double precession_rate) {
  const Vector p = rotate(frame.to_true_ecliptic, direction);
  const Vector v = rotate(frame.to_true_ecliptic, velocity);
  const double xy2 = p[0] * p[0] + p[1] * p[1];
  double longitude = rounded::atan2(p[1], p[0]) * kDegreesPerRadian;
  if (longitude < 0) longitude += 360.0;
  if (longitude >= 360.0) longitude -= 360.0;
  const double latitude = rounded::atan2(p[2], std::sqrt(xy2)) * kDegreesPerRadian;
  const double speed = (p[0] * v[1] - p[1] * v[0]) / xy2 * kDegreesPerRadian + precession_rate;
  return {longitude, latitude, speed};
}

}  // namespace

EclipticPlace apparent_place_heliocentric(const PositionVelocity& body, const Earth& earth,
                                          const FrameOfDate& frame) {
  // Geometric: where the body was when the light left it, seen from where
  // the Earth is. Over a light time of hours the body's path is its
  // position, velocity and the Sun's pull, to well below a milliarcsecond;
  // the velocity then is that of the moment the light left.
  const Vector pull = solar_acceleration(body.position);
  Vector geocentric;
  Vector velocity_then;
  double light_time = 0;
  for (int round = 0; round < kLightTimeRounds; ++round) {
    for (int i = 0; i < 3; ++i) {
      geocentric[i] = body.position[i] - light_time * body.velocity[i] +
                      0.5 * light_time * light_time * pull[i] - earth.heliocentric.position[i];
    }
    light_time = norm(geocentric) / kSpeedOfLightAuPerDay;
  }
  for (int i = 0; i < 3; ++i) velocity_then[i] = body.velocity[i] - light_time * pull[i];

  // Annual aberration (eraAb, with its small gravitational term).
  const double distance = norm(geocentric);
  double natural[3] = {geocentric[0] / distance, geocentric[1] / distance,
                       geocentric[2] / distance};
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = earth.barycentric_velocity[i] / kSpeedOfLightAuPerDay;
  const double bm1 = std::sqrt(1.0 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double apparent[3];
  eraAb(natural, v, norm(earth.heliocentric.position), bm1, apparent);

  // The apparent motion: the body's against the Earth's, and the turn of
  // the aberration as the Earth's velocity turns (its part across the line
  // of sight, about 0.0001 degree a day).
  const Vector earth_pull = solar_acceleration(earth.heliocentric.position);
  double along = 0;
  for (int i = 0; i < 3; ++i) along += natural[i] * earth_pull[i];
  Vector relative;
  for (int i = 0; i < 3; ++i) {
    relative[i] = velocity_then[i] - earth.heliocentric.velocity[i] +
                  distance * (earth_pull[i] - along * natural[i]) / kSpeedOfLightAuPerDay;
  }
  // The rate of the longitude needs the distance as well as the direction.
  return on_ecliptic({apparent[0] * distance, apparent[1] * distance, apparent[2] * distance},
                     relative, frame, kPrecessionDegreesPerDay);
}

EclipticPlace apparent_place_geocentric(const PositionVelocity& body, const FrameOfDate& frame) {
  const double light_time = norm(body.position) / kSpeedOfLightAuPerDay;
  Vector geocentric;
  for (int i = 0; i < 3; ++i) geocentric[i] = body.position[i] - light_time * body.velocity[i];
  // eraMoon98's velocity is the Moon's on the moving ecliptic of date, turned
  // onto the GCRS: the precession is in it already.
  return on_ecliptic(geocentric, body.velocity, frame, 0.0);
}

}  // namespace houses::planets::detail
