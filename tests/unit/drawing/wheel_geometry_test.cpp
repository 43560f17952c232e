// Where things are on the wheel: degrees reduced to the circle as fmod and a
// turn give them, and the directions of many angles at once, the same
// doubles as one at a time.
#include "drawing/detail/wheel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace houses::drawing::detail {
namespace {

double by_fmod(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

// The same double as fmod and a turn, at the ends of the ranges taken
// without the call and far beyond them (a tiny negative remainder becomes
// 360 itself, as it does with fmod).
TEST(WheelGeometry, DegreesReducedAsFmodReducesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0,
                           -0.0,
                           1e-300,
                           -1e-300,
                           -1e-14,
                           359.99999999999994,
                           360.0,
                           -360.0,
                           719.9999999999999,
                           720.0,
                           -719.9999999999999,
                           540.25,
                           -180.5,
                           1e6 + 0.125,
                           -1e17,
                           4.5e15 + 1,
                           123456789.75};
  for (double value : values) {
    for (double v : {value, std::nextafter(value, inf), std::nextafter(value, -inf)}) {
      EXPECT_EQ(reduced_degrees(v), by_fmod(v)) << std::hexfloat << v;
      EXPECT_EQ(std::signbit(reduced_degrees(v)), std::signbit(by_fmod(v))) << std::hexfloat << v;
    }
  }
  EXPECT_TRUE(std::isnan(reduced_degrees(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(reduced_degrees(inf)));
  std::mt19937_64 random(24);
  std::uniform_real_distribution<double> spread(-1500, 1500);
  for (int i = 0; i < 20000; ++i) {
    const double v = spread(random);
    ASSERT_EQ(reduced_degrees(v), by_fmod(v)) << std::hexfloat << v;
  }
}

// A ring's directions taken together are each angle's own, bit for bit,
// whatever their count (the kernels take four at a time) and for angles the
// fast paths leave to the slow ones.
TEST(WheelGeometry, DirectionsTogetherAreEachOnesOwn) {
  std::mt19937_64 random(144);
  std::uniform_real_distribution<double> angle(0, 360);
  for (std::size_t count : {1u, 3u, 4u, 5u, 144u, 360u}) {
    std::vector<double> angles(count), radians(count), sines(count), cosines(count);
    for (double& a : angles) a = angle(random);
    angles[0] = count % 2 == 0 ? 90.0 : 0.0;  // a zero and a whole quadrant
    directions(angles, radians, sines, cosines);
    for (std::size_t k = 0; k < count; ++k) {
      const Direction one = direction(angles[k]);
      EXPECT_EQ(cosines[k], one.cos) << angles[k];
      EXPECT_EQ(sines[k], one.sin) << angles[k];
      EXPECT_EQ(one.cos, cos_degrees(angles[k])) << angles[k];
      EXPECT_EQ(one.sin, sin_degrees(angles[k])) << angles[k];
    }
  }
}

}  // namespace
}  // namespace houses::drawing::detail
