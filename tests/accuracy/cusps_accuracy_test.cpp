// What the sidereal time and the obliquity of the report mean for the house
// cusps: the same division run on the report's RAMC and mean obliquity, and
// on the apparent sidereal time and the true obliquity of the IAU's standard
// routines (ERFA; UT1 as given, TT = UT1 + 69 s), for one birth moment a
// month over 1901-2000, at longitudes and latitudes spread over the globe.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "core/dwady.h"
#include "core/house_division.h"
#include "core/sidereal_time.h"

namespace houses {
namespace {

using std::numbers::pi;

constexpr double kMjdZero = 2400000.5;
constexpr double kDeltaT = 69.0;  // TT - UT1, seconds

// Largest difference of the twelve cusps, arcminutes, by magnitude of the
// latitude (every third degree up to 66), over the century: with the true
// obliquity, and with the report's own obliquity (the sidereal time alone).
struct Differences {
  std::array<double, 67> with_true_obliquity{};
  std::array<double, 67> sidereal_time_alone{};
};

Differences largest_cusp_differences() {
  Differences largest;
  const auto update = [](double& largest, const std::array<double, 2 * kDwadaPoints>& a,
                         const std::array<double, 2 * kDwadaPoints>& b) {
    for (int i = 0; i < 2 * kDwadaPoints; i += kDwadyPerHouse) {
      largest = std::max(largest, std::fabs(std::remainder(a[i] - b[i], 360.0)) * 60);
    }
  };
  int k = 0;
  for (int year = 1901; year <= 2000; ++year) {
    for (int month = 1; month <= 12; ++month, ++k) {
      const auto day = static_cast<std::int16_t>(1 + k * 11 % 28);
      const double hour = k * 7 % 96 / 4.0;
      const double dl_geogr = k * 37 % 360 - 180;
      const SiderealSteps s =
          sidereal_steps(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), day,
                         hour, 1, dl_geogr);
      const double ut1 = s.jd - kMjdZero;
      const double tt = ut1 + kDeltaT / 86400.0;
      const double RAMC = eraAnp(eraGst06a(kMjdZero, ut1, kMjdZero, tt) + dl_geogr / 180.0 * pi);
      double dpsi = 0, deps = 0;
      eraNut06a(kMjdZero, tt, &dpsi, &deps);
      const ext true_obliquity = eraObl06(kMjdZero, tt) + deps;
      for (int degrees = -66; degrees <= 66; degrees += 3) {
        const double szer_geogr = (degrees == 0 ? 1e-7 : degrees) / 180.0 * pi;
        std::array<double, 2 * kDwadaPoints> reports, standard, standard_time;
        divide_houses(s.RAMC, szer_geogr, s.E, kDwadaPoints, kDwadaStep, reports);
        divide_houses(RAMC, szer_geogr, true_obliquity, kDwadaPoints, kDwadaStep, standard);
        divide_houses(RAMC, szer_geogr, s.E, kDwadaPoints, kDwadaStep, standard_time);
        update(largest.with_true_obliquity[std::abs(degrees)], reports, standard);
        update(largest.sidereal_time_alone[std::abs(degrees)], reports, standard_time);
      }
    }
  }
  return largest;
}

struct Band {
  int up_to_latitude;
  double with_true_obliquity, sidereal_time_alone;  // arcminutes
};

// Measured up to latitudes 30, 45, 51, 60 and 66: 0.144', 0.256', 0.352',
// 0.876' and 9.15' with the true obliquity; 0.0086', 0.0114', 0.0139',
// 0.0251' and 0.186' from the sidereal time alone.
const Band kBands[] = {
    {30, 0.15, 0.0095}, {45, 0.27, 0.012}, {51, 0.37, 0.015}, {60, 0.92, 0.027}, {66, 9.6, 0.20},
};

TEST(CuspAccuracy, AgainstTheStandardSiderealTimeAndTrueObliquity) {
  const Differences d = largest_cusp_differences();
  for (const Band& band : kBands) {
    SCOPED_TRACE(band.up_to_latitude);
    const auto up_to = [&](const std::array<double, 67>& by_latitude) {
      return *std::max_element(by_latitude.begin(), by_latitude.begin() + band.up_to_latitude + 1);
    };
    EXPECT_LE(up_to(d.with_true_obliquity), band.with_true_obliquity);
    EXPECT_GT(up_to(d.with_true_obliquity), 0.9 * band.with_true_obliquity);
    EXPECT_LE(up_to(d.sidereal_time_alone), band.sidereal_time_alone);
    EXPECT_GT(up_to(d.sidereal_time_alone), 0.85 * band.sidereal_time_alone);
  }
}

}  // namespace
}  // namespace houses
