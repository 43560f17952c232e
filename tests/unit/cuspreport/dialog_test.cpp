// The dialog's answers as the chart takes them: the summer-time keys, the
// clock time less the zone, the latitude near the equator.
#include "cuspreport/dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "chart/chart.h"
#include "core/house_division.h"
#include "ext_testing.h"

namespace houses::cuspreport {
namespace {

using std::numbers::pi;

TEST(Dialog, SummerTimeKeys) {
  for (char key : {'t', 'T', 'l', 'L'}) EXPECT_TRUE(is_summer_time_key(key)) << key;
  for (char key : {'n', 'N', 'z', 'Z', 'x'}) EXPECT_FALSE(is_summer_time_key(key)) << key;
}

TEST(Dialog, UniversalTimeFromTheClock) {
  EXPECT_EQ(universal_time(14, 30, 0, 1, true), 12.5);
  EXPECT_EQ(universal_time(14, 30, 0, 1, false), 13.5);
  EXPECT_EQ(universal_time(0, 30, 0, 1, false), -0.5);
  EXPECT_EQ(universal_time(14, 30, 0, -3, false), 17.5);
  EXPECT_EQ(universal_time(14, 30, 0, 5.5, false), 9.0);
  // Evaluated in extended precision and rounded once.
  const ext exact = (ext(30.25f) / 60 + 5) / 60 + 9;
  EXPECT_EQ(universal_time(9, 5, 30.25f, 0, false), static_cast<double>(exact));
}

TEST(Dialog, LatitudeNearTheEquator) {
  const double smallest = 1e-07 / 180 * pi;
  EXPECT_NEAR(latitude_radians(degrees_from(0, 0)), smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(degrees_from(-0.0f, -0.0f)), smallest, 1e-22) << "zero is north";
  EXPECT_NEAR(latitude_radians(degrees_from(0, 1e-6f)), smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(degrees_from(0, -1e-6f)), -smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(degrees_from(52, 13.75f)), (52 + 13.75 / 60) / 180 * pi, 1e-15);
  EXPECT_NEAR(latitude_radians(degrees_from(-20, 30)), -19.5 / 180 * pi, 1e-15)
      << "minutes keep their sign";
}

// At 1e-09 degrees the division's first point falls past the crossing and
// cusp 1 comes out as the descendant; the latitude the dialog computes for
// 0 degrees 0 minutes gives the ascendant and dwady that run on from it.
TEST(Dialog, ZeroLatitudeGivesTheAscendant) {
  const ext E = ext(23.44) / 180 * pi;
  const double RAMC_given = 120.0 / 180 * pi;
  const double x = -std::sin(RAMC_given) * std::cos(static_cast<double>(E));
  double Asc = Angle(x, std::cos(RAMC_given)) * 180 / pi;  // on the equator tan(latitude) is 0

  std::array<double, 144> domy;
  divide_houses(RAMC_given, 1e-09 / 180 * pi, E, kDwadaPoints, kDwadaStep, domy);
  EXPECT_NEAR(std::fabs(domy[0] - Asc), 180, 1e-3) << "the old replacement really is wrong here";

  divide_houses(RAMC_given, latitude_radians(degrees_from(0, 0)), E, kDwadaPoints, kDwadaStep,
                domy);
  EXPECT_NEAR(domy[0], Asc, 1e-6);
  for (int k = 1; k < 12; ++k) {
    const double step = std::fmod(domy[k] - domy[k - 1] + 360, 360);
    EXPECT_GT(step, 0) << k;
    EXPECT_LT(step, 5) << k;
  }
}

}  // namespace
}  // namespace houses::cuspreport
