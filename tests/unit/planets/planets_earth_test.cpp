// The Earth from eraEpv00's series shortened at build time (planets/
// earth.cpp) against eraEpv00 itself, over the planets' range 1000-3000:
// within the bounds of what the terms left out can add up to, and within
// what was measured (so that a change that loses accuracy shows long before
// it reaches the bounds).
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "planets/detail/ephemeris.h"

namespace houses::planets::detail {
namespace {

double distance(const Vector& a, const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(PlanetsEarth, ShortenedSeriesWithinItsBoundsOfTheWholeOne) {
  struct Limit {
    const char* what;
    double bound;     // the terms left out, at most (the generator's figures)
    double measured;  // the largest difference seen, with a margin
  };
  // Position in au, velocities in au a day.
  const Limit heliocentric_position = {"heliocentric position", 1.795e-5, 5e-6};
  const Limit heliocentric_velocity = {"heliocentric velocity", 1.584e-4 / 365.25, 4.5e-5 / 365.25};
  const Limit barycentric_velocity = {"barycentric velocity", 2.70e-4 / 365.25, 7e-5 / 365.25};
  double largest[3] = {0, 0, 0};
  for (int i = 0; i < 2000; ++i) {
    const double jd = 2086308.5 + (i + 0.5) * (730487.0 / 2000);  // 1000 to 3000
    double pvh[2][3], pvb[2][3];
    eraEpv00(kJ2000, jd - kJ2000, pvh, pvb);
    const Earth e = earth(jd);
    const double d[3] = {distance(e.heliocentric.position, pvh[0]),
                         distance(e.heliocentric.velocity, pvh[1]),
                         distance(e.barycentric_velocity, pvb[1])};
    for (int k = 0; k < 3; ++k) largest[k] = std::fmax(largest[k], d[k]);
  }
  const Limit* limits[3] = {&heliocentric_position, &heliocentric_velocity, &barycentric_velocity};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(limits[k]->what);
    EXPECT_LE(largest[k], limits[k]->bound);
    EXPECT_LE(largest[k], limits[k]->measured);
    EXPECT_GT(largest[k], limits[k]->measured / 4);  // the series is shortened at all
  }
}

}  // namespace
}  // namespace houses::planets::detail
