// Light time, aberration and the turn onto the true ecliptic of date.
#include <erfa.h>

#include <cmath>
#include <numbers>

#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The general precession in longitude, 5028.796195" per Julian century (IAU
// 2006): the rate at which the equinox of date moves along the ecliptic,
// added to a speed measured on fixed axes.
constexpr double kPrecessionDegreesPerDay = 5028.796195 / 3600.0 / kDaysPerJulianCentury;
// Three rounds bring the light time within a nanosecond.
constexpr int kLightTimeRounds = 3;

double norm(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

Vector rotate(const double r[3][3], const Vector& v) {
  Vector out;
  for (int i = 0; i < 3; ++i) out[i] = r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
  return out;
}

// The direction's longitude and latitude, and the longitude's rate from the
// geocentric velocity, on the axes of date.
EclipticPlace on_ecliptic(const Vector& direction, const Vector& velocity,
                          const FrameOfDate& frame) {
  const Vector p = rotate(frame.to_true_ecliptic, direction);
  const Vector v = rotate(frame.to_true_ecliptic, velocity);
  const double xy2 = p[0] * p[0] + p[1] * p[1];
  double longitude = std::atan2(p[1], p[0]) * kDegreesPerRadian;
  if (longitude < 0) longitude += 360.0;
  if (longitude >= 360.0) longitude -= 360.0;
  const double latitude = std::atan2(p[2], std::sqrt(xy2)) * kDegreesPerRadian;
  const double speed =
      (p[0] * v[1] - p[1] * v[0]) / xy2 * kDegreesPerRadian + kPrecessionDegreesPerDay;
  return {longitude, latitude, speed};
}

}  // namespace

EclipticPlace apparent_place_heliocentric(const PositionVelocity& body, const Earth& earth,
                                          const FrameOfDate& frame) {
  // Geometric: where the body was when the light left it, seen from where
  // the Earth is. Over a light time of hours the body's path is straight to
  // well below a milliarcsecond.
  Vector geocentric;
  double light_time = 0;
  for (int round = 0; round < kLightTimeRounds; ++round) {
    for (int i = 0; i < 3; ++i) {
      geocentric[i] =
          body.position[i] - light_time * body.velocity[i] - earth.heliocentric.position[i];
    }
    light_time = norm(geocentric) / kSpeedOfLightAuPerDay;
  }
  // Annual aberration (eraAb, with its small gravitational term).
  const double distance = norm(geocentric);
  double natural[3] = {geocentric[0] / distance, geocentric[1] / distance,
                       geocentric[2] / distance};
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = earth.barycentric_velocity[i] / kSpeedOfLightAuPerDay;
  const double bm1 = std::sqrt(1.0 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  double apparent[3];
  eraAb(natural, v, norm(earth.heliocentric.position), bm1, apparent);
  Vector relative;
  for (int i = 0; i < 3; ++i) relative[i] = body.velocity[i] - earth.heliocentric.velocity[i];
  return on_ecliptic({apparent[0], apparent[1], apparent[2]}, relative, frame);
}

EclipticPlace apparent_place_geocentric(const PositionVelocity& body, const FrameOfDate& frame) {
  const double light_time = norm(body.position) / kSpeedOfLightAuPerDay;
  Vector geocentric;
  for (int i = 0; i < 3; ++i) geocentric[i] = body.position[i] - light_time * body.velocity[i];
  return on_ecliptic(geocentric, body.velocity, frame);
}

}  // namespace houses::planets::detail
