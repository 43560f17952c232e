// ERFA's sin, cos and atan2 are the core's correctly rounded functions: its
// own routines give the nearest double where the C library misses it, and
// the angles kept between calls (planets/erfa_math.cpp) answer with the same
// doubles as new evaluations, whatever the order of the calls.
#include <erfa.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/rounded_math.h"
#include "planets/detail/erfa_math.h"

namespace houses {
namespace {

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(ErfaMath, ErfasRoutinesTakeTheRoundedFunctions) {
  // Angles where the C library of the build machine (glibc, with fused
  // multiply-add) misses by a unit; eraRz of the identity is made of the
  // cosine and the sine.
  double r[3][3];
  eraIr(r);
  eraRz(0x1.b6ebcad19a284p+1, r);
  EXPECT_EQ(bits(r[0][1]), bits(-0x1.2256f0b8c5071p-2));  // the sine
  eraIr(r);
  eraRz(0x1.5c0c27d96239fp+2, r);
  EXPECT_EQ(bits(r[0][0]), bits(0x1.53da2311cf587p-1));  // the cosine
  // eraC2s: the longitude is atan2(y, x).
  double p[3] = {0x1.18caf64b04a38p+0, -0x1.08153272759aep+0, 0.0};
  double theta, phi;
  eraC2s(p, &theta, &phi);
  EXPECT_EQ(bits(theta), bits(-0x1.826d4e47c5c6ap-1));
}

TEST(ErfaMath, KeptAnglesGiveTheSameDoublesInAnyOrder) {
  // Angles coming back after 0 to 11 others (the table has 64 slots), with both
  // zeros, a NaN and an infinity among them; sine and cosine asked in
  // either order.
  std::mt19937_64 generator(17);
  std::uniform_real_distribution<double> angle(-100, 100);
  std::uniform_int_distribution<int> back(0, 11), which(0, 3);
  std::vector<double> seen = {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), 1e22};
  for (int i = 0; i < 20000; ++i) {
    const int k = back(generator);
    const double x = which(generator) == 0 || k >= static_cast<int>(seen.size())
                         ? angle(generator)
                         : seen[seen.size() - 1 - k];
    seen.push_back(x);
    const bool sine_first = which(generator) < 2;
    const double s = sine_first ? houses_erfa_sin(x) : 0.0;
    const double c = houses_erfa_cos(x);
    const double s2 = sine_first ? s : houses_erfa_sin(x);
    if (std::isnan(x) || std::isinf(x)) {
      EXPECT_TRUE(std::isnan(s2) && std::isnan(c));
      continue;
    }
    ASSERT_EQ(bits(s2), bits(rounded::sin(x))) << std::hexfloat << x;
    ASSERT_EQ(bits(c), bits(rounded::cos(x))) << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace houses
