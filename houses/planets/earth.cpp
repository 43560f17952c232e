// The Earth from ERFA's eraEpv00 series, shortened (build/earth_series.py
// keeps 296 of its 1951 terms, those that can reach 2e-7 au of position or
// 2e-6 au a year of velocity in 1000-3000): heliocentric position and
// velocity and barycentric velocity, summed as eraEpv00 sums them, with one
// sincos a term, for a sixth of its cost. The terms left out can change the
// heliocentric position by 1.8e-5 au (3.7" of the Sun's direction; measured
// within 4.1e-6 au, 0.86"), its velocity by 1.6e-4 au a year (2.5e-5
// degrees a day of the Sun's speed) and the barycentric velocity, which only
// the aberration takes, by 2.7e-4 au a year (0.001"): planets_earth_test
// holds the sums to these figures against eraEpv00 itself.
#include <array>
#include <cstddef>

#include "core/rounded_math.h"
#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

constexpr double kDaysPerJulianYear = 365.25;

struct EarthTerm {
  double a, b, c;  // a cos(b + c t): au, radians, radians a year
};

#include "earth_series.inc"

// One component's sums (position, its rate per year) of the T^0, T^1 and
// T^2 series, added to those given.
template <std::size_t N0, std::size_t N1, std::size_t N2>
void add_series(const std::array<EarthTerm, N0>& of_t0, const std::array<EarthTerm, N1>& of_t1,
                const std::array<EarthTerm, N2>& of_t2, double t, double& xyz, double& xyzd) {
  const double t2 = t * t;
  for (const EarthTerm& term : of_t0) {
    double s, c;
    rounded::sincos(term.b + term.c * t, s, c);
    xyz += term.a * c;
    xyzd -= term.a * term.c * s;
  }
  for (const EarthTerm& term : of_t1) {
    const double ct = term.c * t;
    double s, c;
    rounded::sincos(term.b + ct, s, c);
    xyz += term.a * t * c;
    xyzd += term.a * (c - ct * s);
  }
  for (const EarthTerm& term : of_t2) {
    const double ct = term.c * t;
    double s, c;
    rounded::sincos(term.b + ct, s, c);
    xyz += term.a * t2 * c;
    xyzd += term.a * t * (2.0 * c - ct * s);
  }
}

// From the ecliptic of the series to the ICRS (eraEpv00's rotation).
Vector to_icrs(const Vector& e) {
  return {e[0] + k_am12 * e[1] + k_am13 * e[2], k_am21 * e[0] + k_am22 * e[1] + k_am23 * e[2],
          k_am32 * e[1] + k_am33 * e[2]};
}

}  // namespace

Earth earth(double jd_tt) {
  const double t = (jd_tt - kJ2000) / kDaysPerJulianYear;
  Vector position{}, rate{}, unused{};
  add_series(k_e0x, k_e1x, k_e2x, t, position[0], rate[0]);
  add_series(k_e0y, k_e1y, k_e2y, t, position[1], rate[1]);
  add_series(k_e0z, k_e1z, k_e2z, t, position[2], rate[2]);
  Vector barycentric_rate = rate;
  add_series(k_s0x, k_s1x, k_s2x, t, unused[0], barycentric_rate[0]);
  add_series(k_s0y, k_s1y, k_s2y, t, unused[1], barycentric_rate[1]);
  add_series(k_s0z, k_s1z, k_s2z, t, unused[2], barycentric_rate[2]);
  Vector velocity, barycentric_velocity;
  for (int i = 0; i < 3; ++i) {
    velocity[i] = rate[i] / kDaysPerJulianYear;
    barycentric_velocity[i] = barycentric_rate[i] / kDaysPerJulianYear;
  }
  return {{to_icrs(position), to_icrs(velocity)}, to_icrs(barycentric_velocity)};
}

}  // namespace houses::planets::detail
