#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/julian_day.h"
#include "planets/detail/ephemeris.h"
#include "planets/planets.h"

namespace houses::planets {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;  // degrees

// The positions at a moment of Terrestrial Time, as Meeus's examples give it.
PlanetPositions at_tt(double jd_tt) {
  double jd_ut = jd_tt - delta_t_seconds(jd_tt) / 86400.0;
  jd_ut = jd_tt - delta_t_seconds(jd_ut) / 86400.0;
  return compute_planets(jd_ut);
}

double reduced(double degrees) { return degrees - 360.0 * std::floor(degrees / 360.0); }

const BodyPosition& of(const PlanetPositions& p, Body body) {
  return p.bodies[static_cast<int>(body)];
}

// Meeus, Astronomical Algorithms (2nd ed.): apparent longitudes and
// latitudes of date in his worked examples, from the full VSOP87 and ELP
// theories; the tolerance is that of the series against them.
TEST(PlanetPositions, MeeusWorkedExamples) {
  struct Case {
    const char* example;
    double jd_tt;
    Body body;
    double longitude, latitude;  // degrees
    double tolerance;            // arcseconds
  };
  const Case cases[] = {
      {"25.b Sun, 1992 Oct 13.0", 2448908.5, Body::kSun, 199.0 + 54.0 / 60 + 21.818 / 3600,
       0.72 / 3600, 0.5},
      {"47.a Moon, 1992 Apr 12.0", 2448724.5, Body::kMoon, 133.167265, -3.229126, 0.5},
      {"33.a Venus, 1992 Dec 20.0", 2448976.5, Body::kVenus, 313.08102, -2.08474, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const PlanetPositions p = at_tt(c.jd_tt);
    ASSERT_NEAR(p.jd_tt, c.jd_tt, 1e-9);
    const BodyPosition& b = of(p, c.body);
    ASSERT_TRUE(b.available());
    EXPECT_NEAR(b.longitude, c.longitude, c.tolerance * kArcsecond);
    EXPECT_NEAR(b.latitude, c.latitude, c.tolerance * kArcsecond);
  }
}

// Meeus's example 37.a: Pluto on 1992 October 13.0 TT, astrometric (light
// time, no aberration) on the J2000 equator: 15h 31m 43.8s, -4 deg 27' 29".
TEST(PlanetPositions, PlutoMeeusExample) {
  const double t = 2448908.5;
  const detail::Earth earth = detail::earth(t);
  double geocentric[3];
  double light_time = 0;
  for (int round = 0; round < 3; ++round) {
    const detail::PositionVelocity pluto = detail::pluto(t - light_time);
    for (int i = 0; i < 3; ++i) geocentric[i] = pluto.position[i] - earth.heliocentric.position[i];
    light_time = std::sqrt(geocentric[0] * geocentric[0] + geocentric[1] * geocentric[1] +
                           geocentric[2] * geocentric[2]) /
                 detail::kSpeedOfLightAuPerDay;
  }
  const double ra_seconds =
      eraAnp(std::atan2(geocentric[1], geocentric[0])) * 43200.0 / std::numbers::pi;
  const double dec_arcsec = std::atan2(geocentric[2], std::hypot(geocentric[0], geocentric[1])) *
                            648000.0 / std::numbers::pi;
  EXPECT_NEAR(ra_seconds, 15 * 3600 + 31 * 60 + 43.8, 0.06);
  EXPECT_NEAR(dec_arcsec, -(4 * 3600 + 27 * 60 + 29.0), 0.6);
  // The series' rates are those of its positions.
  const detail::EclipticSpherical e = detail::pluto_ecliptic_j2000(t);
  const detail::EclipticSpherical before = detail::pluto_ecliptic_j2000(t - 1);
  const detail::EclipticSpherical after = detail::pluto_ecliptic_j2000(t + 1);
  EXPECT_NEAR(e.longitude_rate, (after.longitude - before.longitude) / 2, 1e-8);
  EXPECT_NEAR(e.latitude_rate, (after.latitude - before.latitude) / 2, 1e-8);
  EXPECT_NEAR(e.distance_rate, (after.distance - before.distance) / 2, 1e-9);
}

// Meeus (47.7): 125.0445479 degrees at J2000; example 22.a, 1987 April 10.0
// TT, 11.2531 degrees. The chart's node is on the true equinox like every
// other body: the mean node plus the nutation in longitude.
TEST(PlanetPositions, MeanNode) {
  EXPECT_DOUBLE_EQ(detail::mean_node(detail::kJ2000).longitude, 125.0445479);
  EXPECT_DOUBLE_EQ(detail::mean_node(detail::kJ2000).rate, -1934.1362891 / 36525.0);
  const double T = (2446895.5 - detail::kJ2000) / 36525.0;
  EXPECT_NEAR(reduced(detail::mean_node(2446895.5).longitude), 11.2531, 5e-5);
  for (double t : {T, -10.0, 10.0}) {  // 1987, 1000 and 3000: every term counts
    EXPECT_NEAR(detail::mean_node(detail::kJ2000 + t * 36525.0).longitude,
                125.0445479 - 1934.1362891 * t + 0.0020754 * t * t + t * t * t / 467441.0 -
                    t * t * t * t / 60616000.0,
                1e-9);
  }
  const PlanetPositions p = at_tt(2446895.5);
  double dpsi, deps;
  eraNut00b(detail::kJ2000, p.jd_tt - detail::kJ2000, &dpsi, &deps);
  const BodyPosition& node = of(p, Body::kMeanNode);
  EXPECT_NEAR(node.longitude,
              reduced(detail::mean_node(p.jd_tt).longitude + dpsi * 180.0 / std::numbers::pi),
              1e-9);
  EXPECT_EQ(node.latitude, 0.0);
  EXPECT_TRUE(node.retrograde);
}

// The frame of date is IAU 2006 precession with IAU 2000B nutation: within
// a few milliarcseconds of ERFA's full IAU 2006/2000A matrix near our time,
// within 0.1" at 1000 and 3000.
TEST(PlanetPositions, FrameOfDateAgreesWithTheFullModel) {
  const double cases[][2] = {{2378500.0, 0.005},
                             {2451545.0, 0.005},
                             {2488000.0, 0.005},
                             {2086300.0, 0.1},
                             {2816790.0, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    const detail::FrameOfDate f = detail::frame_of_date(c[0]);
    double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06a(detail::kJ2000, c[0] - detail::kJ2000, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
    double full[3][3];
    eraIr(full);
    eraRx(epsa + deps, full);
    eraRxr(full, rbpn, full);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(f.to_true_ecliptic[i][j], full[i][j], c[1] * std::numbers::pi / 648000.0);
      }
    }
    EXPECT_NEAR(f.nutation_in_longitude, dpsi, c[1] * std::numbers::pi / 648000.0);
  }
}

// The speed in longitude is the rate of the longitude itself, less the
// nutation's own rate, which it leaves out: for the Sun, Pluto and the node
// within 2e-6 degrees a day, the Moon 1e-5, the planets 2.5e-4 (eraPlan94's
// velocities hold to about a thousandth).
TEST(PlanetPositions, SpeedIsTheRateOfTheLongitude) {
  const double h = 0.005;  // days
  for (double jd : {2415020.0, 2447000.3, 2451545.0, 2460300.7, 2480000.5}) {
    const PlanetPositions before = compute_planets(jd - h);
    const PlanetPositions now = compute_planets(jd);
    const PlanetPositions after = compute_planets(jd + h);
    double dpsi_before, dpsi_after, deps;
    eraNut00b(detail::kJ2000, before.jd_tt - detail::kJ2000, &dpsi_before, &deps);
    eraNut00b(detail::kJ2000, after.jd_tt - detail::kJ2000, &dpsi_after, &deps);
    const double nutation_rate = (dpsi_after - dpsi_before) * 180.0 / std::numbers::pi / (2 * h);
    for (int i = 0; i < kBodyCount; ++i) {
      const Body body = kBodies[i];
      SCOPED_TRACE(std::string(body_id(body)) + " at " + std::to_string(jd));
      ASSERT_TRUE(now.bodies[i].available());
      const double rate =
          std::remainder(after.bodies[i].longitude - before.bodies[i].longitude, 360.0) / (2 * h);
      const double tolerance = body == Body::kSun || body == Body::kPluto || body == Body::kMeanNode
                                   ? 2e-6
                               : body == Body::kMoon ? 1e-5
                                                     : 2.5e-4;
      EXPECT_NEAR(now.bodies[i].speed, rate - nutation_rate, tolerance);
      EXPECT_EQ(now.bodies[i].retrograde, now.bodies[i].speed < 0);
      EXPECT_GE(now.bodies[i].longitude, 0.0);
      EXPECT_LT(now.bodies[i].longitude, 360.0);
    }
  }
}

// Known stations: Mercury retrograde from 2023 December 13 to 2024 January
// 1, Mars from 2022 October 30 to 2023 January 12, Jupiter from 2023
// September 4 to December 31; the Sun and the Moon never.
TEST(PlanetPositions, RetrogradeAsInTheAlmanac) {
  struct Case {
    int month, day, year;
    Body body;
    bool retrograde;
  };
  const Case cases[] = {
      {12, 20, 2023, Body::kMercury, true}, {1, 15, 2024, Body::kMercury, false},
      {12, 8, 2022, Body::kMars, true},     {2, 1, 2023, Body::kMars, false},
      {11, 3, 2023, Body::kJupiter, true},  {3, 1, 2024, Body::kJupiter, false},
      {7, 4, 2023, Body::kSun, false},      {7, 4, 2023, Body::kMoon, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(body_id(c.body)) + " " + std::to_string(c.year));
    const PlanetPositions p = compute_planets(julday(c.month, c.day, c.year, 0.0, 1));
    EXPECT_EQ(of(p, c.body).retrograde, c.retrograde) << of(p, c.body).speed;
  }
  // The Sun's speed: fastest at perihelion (2024 January 3), slowest at
  // aphelion (July 5): n (1 +- e)^2 / (1 - e^2)^1.5 with n = 0.985647 degrees a
  // day and e = 0.0167, within the Earth's monthly swing about the
  // Earth-Moon barycentre (0.0005 degrees a day).
  const double n = 0.985647, e = 0.0167;
  EXPECT_NEAR(of(compute_planets(julday(1, 3, 2024, 0, 1)), Body::kSun).speed,
              n * (1 + e) * (1 + e) / std::pow(1 - e * e, 1.5), 0.0007);
  EXPECT_NEAR(of(compute_planets(julday(7, 5, 2024, 0, 1)), Body::kSun).speed,
              n * (1 - e) * (1 - e) / std::pow(1 - e * e, 1.5), 0.0007);
}

// Outside a model's range a body has no position, says why, and has no
// numbers that could be taken for one.
TEST(PlanetPositions, NotAvailableOutsideTheModels) {
  struct Case {
    const char* when;
    double jd_tt;
    bool others;  // every body but Pluto available
    bool pluto;
  };
  const Case cases[] = {
      {"999, December", detail::kJ2000 - 365250.0 - 1.0, false, false},
      {"1000, the model's first day", detail::kJ2000 - 365250.0 + 0.01, true, false},
      {"1884, December 31", detail::kPlutoFirstDay - 0.01, true, false},
      {"1885, January 1", detail::kPlutoFirstDay + 0.01, true, true},
      {"2099, December 31", detail::kPlutoEndDay - 0.01, true, true},
      {"2100, January 1", detail::kPlutoEndDay + 0.01, true, false},
      {"3000, the model's last day", detail::kJ2000 + 365250.0 - 0.01, true, false},
      {"3000, after it", detail::kJ2000 + 365250.0 + 0.01, false, false},
  };
  for (const BodyPosition& b : compute_planets(std::nan("")).bodies) {
    EXPECT_EQ(b.availability, Availability::kOutsideModelRange) << body_id(b.body);
  }
  EXPECT_EQ(julday(1, 1, 1885, 0, 1), detail::kPlutoFirstDay);
  EXPECT_EQ(julday(1, 1, 2100, 0, 1), detail::kPlutoEndDay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    const PlanetPositions p = at_tt(c.jd_tt);
    for (const BodyPosition& b : p.bodies) {
      const bool expected = b.body == Body::kPluto ? c.pluto : c.others;
      EXPECT_EQ(b.available(), expected) << body_id(b.body);
      if (b.available()) continue;
      EXPECT_TRUE(std::isnan(b.longitude) && std::isnan(b.latitude) && std::isnan(b.speed));
      EXPECT_FALSE(b.retrograde);
      const Availability why =
          c.others ? Availability::kOutsidePlutoSeries : Availability::kOutsideModelRange;
      EXPECT_EQ(b.availability, why) << body_id(b.body);
    }
  }
  EXPECT_EQ(availability_note(Availability::kAvailable), "");
  EXPECT_EQ(availability_note(Availability::kOutsideModelRange),
            "poza zakresem modelu (lata 1000-3000)");
  EXPECT_EQ(availability_note(Availability::kOutsidePlutoSeries),
            "poza zakresem szeregu Meeusa (lata 1885-2099)");
}

TEST(PlanetPositions, BodiesInTheReportsOrderWithTheirKeys) {
  const char* ids[] = {"sun",    "moon",   "mercury", "venus", "mars",     "jupiter",
                       "saturn", "uranus", "neptune", "pluto", "mean_node"};
  const PlanetPositions p = compute_planets(2451545.0);
  for (int i = 0; i < kBodyCount; ++i) {
    EXPECT_EQ(static_cast<int>(kBodies[i]), i);
    EXPECT_EQ(p.bodies[i].body, kBodies[i]);
    EXPECT_EQ(body_id(kBodies[i]), ids[i]);
  }
}

}  // namespace
}  // namespace houses::planets
