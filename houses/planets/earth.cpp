// The Earth from ERFA's eraEpv00 series, shortened (build/earth_series.py
// keeps 296 of its 1951 terms, those that can reach 2e-7 au of position or
// 2e-6 au a year of velocity in 1000-3000): heliocentric position and
// velocity and barycentric velocity, summed as eraEpv00 sums them, with a
// sine and a cosine a term (many at a time), for about a tenth of its cost. The
// terms left out can change the heliocentric position by 1.8e-5 au (3.7" of
// the Sun's direction; measured within 4.1e-6 au, 0.86"), its velocity by
// 1.6e-4 au a year (2.5e-5 degrees a day of the Sun's speed) and the
// barycentric velocity, which only the aberration takes, by 2.7e-4 au a
// year (0.001"): planets_earth_test holds the sums to these figures against
// eraEpv00 itself.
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

// The sines and cosines of a series' arguments b + c t, many at a time
// (rounded::sin and cos of a span: the same doubles as one by one).
template <std::size_t N>
struct Angles {
  std::array<double, N> argument, sine, cosine;
  Angles(const std::array<EarthTerm, N>& terms, double t) {
    for (std::size_t k = 0; k < N; ++k) argument[k] = terms[k].b + terms[k].c * t;
    rounded::sin(argument, sine);
    rounded::cos(argument, cosine);
  }
};

// One component's sums (position, its rate per year) of the T^0, T^1 and
// T^2 series, added to those given, term by term in the series' order.
template <std::size_t N0, std::size_t N1, std::size_t N2>
void add_series(const std::array<EarthTerm, N0>& of_t0, const std::array<EarthTerm, N1>& of_t1,
                const std::array<EarthTerm, N2>& of_t2, double t, double& xyz, double& xyzd) {
  const double t2 = t * t;
  const Angles<N0> p0(of_t0, t);
  for (std::size_t k = 0; k < N0; ++k) {
    const EarthTerm& term = of_t0[k];
    xyz += term.a * p0.cosine[k];
    xyzd -= term.a * term.c * p0.sine[k];
  }
  const Angles<N1> p1(of_t1, t);
  for (std::size_t k = 0; k < N1; ++k) {
    const EarthTerm& term = of_t1[k];
    const double ct = term.c * t;
    xyz += term.a * t * p1.cosine[k];
    xyzd += term.a * (p1.cosine[k] - ct * p1.sine[k]);
  }
  const Angles<N2> p2(of_t2, t);
  for (std::size_t k = 0; k < N2; ++k) {
    const EarthTerm& term = of_t2[k];
    const double ct = term.c * t;
    xyz += term.a * t2 * p2.cosine[k];
    xyzd += term.a * t * (2.0 * p2.cosine[k] - ct * p2.sine[k]);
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
