// The named conversions give, bit for bit, what the expressions they replace
// gave: the same operations in the same order in extended precision, with
// the constants written as each room wrote them (180.0f, 180, (long double)
// 180.0 and std::numbers::pi). A change of order or of the rounding point
// shows up within a few thousand random angles.
#include "core/angle_units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "ext_testing.h"

namespace houses {
namespace {

using ld = ext;

std::vector<double> sample_angles() {
  std::vector<double> values = {
      0.0, -0.0,    1e-300,  90.0,    180.0,      359.99999999999994, -90.0,
      kPi, kHalfPi, 2 * kPi, 1.2e-07, 23.4392911, 52.229166666666664};
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> wide(-720.0, 720.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) values.push_back(wide(random));
  for (int i = 0; i < 2000; ++i) {
    const double any = std::bit_cast<double>(bits(random));
    if (std::isfinite(any) && std::fabs(any) < 1e300) values.push_back(any);
  }
  return values;
}

std::uint64_t bits_of(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(AngleUnits, EveryConversionIsBitForBitTheFormerExpression) {
  for (const double x : sample_angles()) {
    ASSERT_EQ(bits_of(radians_from_degrees(x)),
              bits_of(static_cast<double>(ld{x} / 180.0f * std::numbers::pi)))
        << x;
    ASSERT_EQ(bits_of(degrees_from_radians(x)),
              bits_of(static_cast<double>(ld{x} * 180.0f / std::numbers::pi)))
        << x;
    ASSERT_EQ(bits_of(radians_from_hours(x)),
              bits_of(static_cast<double>(ld{x} / ld{12.0} * ld{std::numbers::pi})))
        << x;
    ASSERT_EQ(bits_of(hours_from_radians(x)),
              bits_of(static_cast<double>(ld{x} * 12.0f / std::numbers::pi)))
        << x;
    // The extended forms are not rounded to a double on the way.
    const ld wide = ld{x} + ld{x} * 0x1p-60_ext;
    ASSERT_EQ(radians_from_degrees_extended(wide), wide / ld{180.0} * ld{std::numbers::pi}) << x;
    ASSERT_EQ(hours_from_radians_extended(wide), wide * ld{12.0} / ld{std::numbers::pi}) << x;
  }
}

TEST(AngleUnits, OrderOfTheOperationsMatters) {
  // The other order (multiplying by π first) differs in the last bit for
  // some angles: the fixed order is what the files were made with.
  int differing = 0;
  for (const double x : sample_angles()) {
    differing += radians_from_degrees(x) != static_cast<double>(ld{x} * kPi / 180);
  }
  EXPECT_GT(differing, 0);
}

TEST(AngleUnits, ExampleValues) {
  EXPECT_EQ(radians_from_degrees(90.0), kHalfPi);
  EXPECT_EQ(degrees_from_radians(kPi), 180.0);
  EXPECT_EQ(hours_from_radians(kPi), 12.0);
  EXPECT_EQ(radians_from_hours(6.0), kHalfPi);
  EXPECT_EQ(radians_from_degrees(52.229166666666664), 0.91157092390620498);
  EXPECT_EQ(kDegreesPerRadian, 57.29577951308232);
  EXPECT_EQ(kRadiansPerDegree, 0.017453292519943295);
}

}  // namespace
}  // namespace houses
