// The programs' own fmod and nextafter against the C library's, bit for
// bit: the special values, the edges of the subnormals and of the exponent
// range, and random arguments of every size.
#include "core/exact_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace houses {
namespace {

using Limits = std::numeric_limits<double>;

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The values whose pairs are tried, with both signs.
std::vector<double> edge_values() {
  std::vector<double> values = {0.0,
                                Limits::denorm_min(),
                                3 * Limits::denorm_min(),
                                Limits::min() / 2,
                                Limits::min() - Limits::denorm_min(),
                                Limits::min(),
                                Limits::min() * 3,
                                1e-300,
                                0.1,
                                0.5,
                                1.0,
                                1.5,
                                2.0,
                                24.0,
                                360.0,
                                6.283185307179586,
                                1e10,
                                4503599627370496.0,
                                9007199254740993.0,
                                1e300,
                                Limits::max(),
                                Limits::infinity(),
                                Limits::quiet_NaN()};
  const std::size_t positive = values.size();
  for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
  return values;
}

void expect_same(double ours, double library, double x, double y, const char* what) {
  if (std::isnan(library)) {
    EXPECT_TRUE(std::isnan(ours)) << what << "(" << x << ", " << y << ")";
  } else {
    EXPECT_EQ(bits(ours), bits(library))
        << what << "(" << x << ", " << y << "): " << ours << " against " << library;
  }
}

TEST(ExactMath, EdgeValuesAsTheCLibrary) {
  for (double x : edge_values()) {
    for (double y : edge_values()) {
      expect_same(exact_fmod(x, y), std::fmod(x, y), x, y, "fmod");
      expect_same(next_double(x, y), std::nextafter(x, y), x, y, "nextafter");
    }
  }
}

// A double of random bits with an exponent field short of the largest.
double finite(std::mt19937_64& random) {
  const std::uint64_t exponent = random() % 0x7FF;
  return std::bit_cast<double>((random() & ~(std::uint64_t{0x7FF} << 52)) | (exponent << 52));
}

TEST(ExactMath, RandomArgumentsAsTheCLibrary) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> near(-60, 60);
  int failures = 0;
  for (int i = 0; i < 200000 && failures < 10; ++i) {
    // Any finite doubles, or two within a few powers of two of each other,
    // where most quotient bits are decided.
    const double x = finite(random);
    const double y =
        i % 2 == 0 ? finite(random) : std::ldexp(std::fabs(x), near(random)) * 0.7390851332151607;
    const double ours = exact_fmod(x, y), library = std::fmod(x, y);
    if (bits(ours) != bits(library)) {
      ++failures;
      ADD_FAILURE() << "fmod(" << x << ", " << y << "): " << ours << " against " << library;
    }
    expect_same(next_double(x, y), std::nextafter(x, y), x, y, "nextafter");
  }
}

}  // namespace
}  // namespace houses
