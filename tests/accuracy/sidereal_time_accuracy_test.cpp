// The sidereal time, the obliquity and the nutation of the report measured
// against the IAU's standard routines (ERFA) over the years 1800 to 2200,
// and bounded by what was measured. The report takes the clock time as UT1;
// ERFA is given the same UT1 and, where it wants Terrestrial Time, TT = UT1 +
// 69 s (the difference of the present years; its effect on every quantity
// here is well below 1% of the bound, as the last test shows).
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/sidereal_time.h"

namespace houses {
namespace {

using std::numbers::pi;

constexpr double kDeltaT = 69.0;        // TT - UT1, seconds
constexpr double kMjdZero = 2400000.5;  // Julian Day of the modified Julian Day 0
constexpr double kArcsecondsPerRadian = 180.0 / pi * 3600.0;
constexpr double kSecondsOfTimePerRadian = 12.0 / pi * 3600.0;

// A birth moment: one per month from 1800 to 2200, on a day and at a time
// of day that move through the month and the day from one month to the next.
struct Moment {
  std::int16_t year, month, day;
  double hour;
};

std::vector<Moment> moments(int first_year, int last_year) {
  std::vector<Moment> all;
  int k = 0;
  for (int year = first_year; year <= last_year; ++year) {
    for (int month = 1; month <= 12; ++month, ++k) {
      all.push_back({static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                     static_cast<std::int16_t>(1 + k * 11 % 28), k * 7 % 96 / 4.0});
    }
  }
  return all;
}

// Hours brought to (-12, 12], as the difference of two times of day.
double hours_apart(double a, double b) { return std::remainder(a - b, 24.0); }

struct Deviations {
  double mean_sidereal_time = 0;      // seconds of time
  double apparent_sidereal_time = 0;  // seconds of time
  double mean_obliquity = 0;          // seconds of arc
  double true_obliquity = 0;          // seconds of arc
  double nutation_in_longitude = 0;   // seconds of arc
};

Deviations largest_deviations(int first_year, int last_year, double delta_t) {
  Deviations largest;
  for (const Moment& m : moments(first_year, last_year)) {
    const SiderealSteps s = sidereal_steps(m.year, m.month, m.day, m.hour, 1, 0.0);
    // Split as ERFA recommends, for the full precision of the fraction.
    const double ut1 = s.jd - kMjdZero;
    const double tt = ut1 + delta_t / 86400.0;

    // The report's mean sidereal time is S + hour; its apparent sidereal
    // time at longitude 0 is the reduced RAMC sum, before the lift.
    const double gmst = eraGmst06(kMjdZero, ut1, kMjdZero, tt) * 12.0 / pi;
    const double gast = eraGst06a(kMjdZero, ut1, kMjdZero, tt) * 12.0 / pi;
    const auto update = [](double& largest, double value) {
      largest = std::max(largest, std::fabs(value));
    };
    update(largest.mean_sidereal_time,
           hours_apart(static_cast<double>(s.S) + m.hour, gmst) * 3600.0);
    update(largest.apparent_sidereal_time, hours_apart(s.RAMC_reduced, gast) * 3600.0);

    double dpsi = 0, deps = 0;
    eraNut06a(kMjdZero, tt, &dpsi, &deps);
    const double obliquity = eraObl06(kMjdZero, tt);
    update(largest.mean_obliquity, (static_cast<double>(s.E) - obliquity) * kArcsecondsPerRadian);
    update(largest.true_obliquity,
           (static_cast<double>(s.E) - (obliquity + deps)) * kArcsecondsPerRadian);
    update(largest.nutation_in_longitude,
           (static_cast<double>(s.nutat) - dpsi) * kArcsecondsPerRadian);
  }
  return largest;
}

// The bounds measured, with a margin of a few per cent. Measured: mean
// sidereal time 0.0374 s, apparent 0.0447 s, mean obliquity 0.0826", true
// obliquity 9.95" (the report has no nutation in obliquity), nutation in
// longitude 0.164" over 1800-2200; 0.0189 s, 0.0249 s, 0.0422", 9.91" and
// 0.147" over 1901-2000.
struct Bounds {
  const char* years;
  int first_year, last_year;
  Deviations at_most;
};

const Bounds kBounds[] = {
    {"1800-2200", 1800, 2200, {0.039, 0.047, 0.087, 10.1, 0.172}},
    {"1901-2000", 1901, 2000, {0.020, 0.026, 0.045, 10.0, 0.155}},
};

TEST(SiderealTimeAccuracy, WithinTheMeasuredBoundsOfTheStandardRoutines) {
  for (const Bounds& b : kBounds) {
    SCOPED_TRACE(b.years);
    const Deviations d = largest_deviations(b.first_year, b.last_year, kDeltaT);
    EXPECT_LE(d.mean_sidereal_time, b.at_most.mean_sidereal_time);
    EXPECT_LE(d.apparent_sidereal_time, b.at_most.apparent_sidereal_time);
    EXPECT_LE(d.mean_obliquity, b.at_most.mean_obliquity);
    EXPECT_LE(d.true_obliquity, b.at_most.true_obliquity);
    EXPECT_LE(d.nutation_in_longitude, b.at_most.nutation_in_longitude);
    // The bounds are measurements, not slack: each is reached within 15%.
    EXPECT_GT(d.mean_sidereal_time, 0.85 * b.at_most.mean_sidereal_time);
    EXPECT_GT(d.apparent_sidereal_time, 0.85 * b.at_most.apparent_sidereal_time);
    EXPECT_GT(d.mean_obliquity, 0.85 * b.at_most.mean_obliquity);
    EXPECT_GT(d.true_obliquity, 0.85 * b.at_most.true_obliquity);
    EXPECT_GT(d.nutation_in_longitude, 0.85 * b.at_most.nutation_in_longitude);
  }
}

// The sidereal time the report promises for the 20th century, "below one
// second", holds with a wide margin; so does the lift of RAMC, 0.000432 s.
TEST(SiderealTimeAccuracy, BelowOneSecondInTheTwentiethCentury) {
  const Deviations d = largest_deviations(1901, 2000, kDeltaT);
  EXPECT_LT(d.apparent_sidereal_time, 1.0 / 30);
  const SiderealSteps s = sidereal_steps(1950, 6, 15, 12.0, 1, 0.0);
  EXPECT_NEAR((s.RAMC_hours - s.RAMC_reduced) * 3600.0, 0.000432, 1e-9);
  EXPECT_NEAR(s.RAMC * kSecondsOfTimePerRadian, s.RAMC_hours * 3600.0, 1e-6);
}

// Whatever TT - UT1 was over these centuries (from about 10 s in 1800 to a
// few minutes in 2200), it moves the deviations by less than 1% of their
// bounds (measured at most 0.2%, for the nutation).
TEST(SiderealTimeAccuracy, TheChoiceOfDeltaTHardlyMatters) {
  const Deviations at_0 = largest_deviations(1800, 2200, 0.0);
  const Deviations at_300 = largest_deviations(1800, 2200, 300.0);
  EXPECT_NEAR(at_0.mean_sidereal_time, at_300.mean_sidereal_time, 4e-5);
  EXPECT_NEAR(at_0.apparent_sidereal_time, at_300.apparent_sidereal_time, 4e-5);
  EXPECT_NEAR(at_0.mean_obliquity, at_300.mean_obliquity, 1e-4);
  EXPECT_NEAR(at_0.true_obliquity, at_300.true_obliquity, 1e-3);
  EXPECT_NEAR(at_0.nutation_in_longitude, at_300.nutation_in_longitude, 1e-3);
}

}  // namespace
}  // namespace houses
