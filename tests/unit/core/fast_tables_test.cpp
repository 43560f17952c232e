// The tables of sin, cos, tan and atan's double-double fast paths, checked
// against the core's own ~120-bit kernels: each sine of a step of pi/256 and
// each atan of a sixty-fourth within 2^-104 of itself, and pi/256 cut into
// parts that the reduction can multiply exactly (with a fourth for the
// arguments next to a multiple of pi/2).
#include "core/detail/fast_tables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/detail/elementary_kernels.h"
#include "core/detail/extended_pair.h"
#include "ext_testing.h"

namespace houses::detail {
namespace {

// The number of significant bits of a finite nonzero double.
int significant_bits(double x) {
  const std::uint64_t mantissa = std::bit_cast<std::uint64_t>(x) & ((std::uint64_t{1} << 52) - 1);
  return 53 - std::countr_zero(mantissa | (std::uint64_t{1} << 52));
}

// A table entry within 2^-104 of the kernels' value, and normalised: its low
// part within half a unit of its high part.
::testing::AssertionResult entry_holds(fast::DoublePair entry, Pair value) {
  const Pair difference = Pair{entry.hi, 0} + Pair{entry.lo, 0} - value;
  const ext error = houses::fabs(difference.hi + difference.lo);
  if (error > houses::ldexp(houses::fabs(value.hi), -104) + 0x1p-200_ext) {
    return ::testing::AssertionFailure() << "off by " << static_cast<double>(error);
  }
  if (std::fabs(entry.lo) > std::ldexp(std::fabs(entry.hi), -53)) {
    return ::testing::AssertionFailure() << "not normalised";
  }
  return ::testing::AssertionSuccess();
}

TEST(FastTables, SineOfEveryStepOfTheCircle) {
  for (int i = 0; i < 512; ++i) {
    // i pi/256 = q pi/2 + m pi/256; the kernels take |r| <= pi/4.
    const int q = i / 128, m = i % 128;
    const Pair step = kHalfPi * Pair{ext(1) / 128, 0};
    const Pair r = step * Pair{ext(m <= 64 ? m : 128 - m), 0};
    Pair value = m <= 64 ? (q % 2 == 0 ? sin_kernel(r) : cos_kernel(r))
                         : (q % 2 == 0 ? cos_kernel(r) : sin_kernel(r));
    if (q >= 2) value = -value;
    EXPECT_TRUE(entry_holds(fast::kSinOfSteps[i], value)) << "i = " << i;
  }
}

TEST(FastTables, AtanOfEverySixtyFourth) {
  for (int j = 0; j <= 512; ++j) {
    const Pair value = atan_kernel(Pair{ext(j) / 64, 0});  // j/64 is exact
    EXPECT_TRUE(entry_holds(fast::kAtanOfSixtyFourths[j], value)) << "j = " << j;
  }
}

TEST(FastTables, PartsOfTheStep) {
  EXPECT_LE(significant_bits(fast::kStepHi), 29);
  EXPECT_LE(significant_bits(fast::kStepMid), 29);
  const Pair step = kHalfPi * Pair{ext(1) / 128, 0};
  const Pair parts = Pair{fast::kStepHi, 0} + Pair{fast::kStepMid, 0} + Pair{fast::kStepLo, 0};
  const Pair difference = parts - step;
  EXPECT_LE(houses::fabs(difference.hi + difference.lo), 0x1p-116_ext);
  // The fourth part takes the rest to within what the kernels' own pi/2 holds.
  const Pair four = parts + Pair{fast::kStepLast, 0};
  const Pair rest = four - step;
  EXPECT_LE(houses::fabs(rest.hi + rest.lo), 0x1p-128_ext);
  const Pair half_pi = Pair{fast::kHalfPi.hi, 0} + Pair{fast::kHalfPi.lo, 0};
  const Pair off = half_pi - kHalfPi;
  EXPECT_LE(houses::fabs(off.hi + off.lo), 0x1p-105_ext);
  EXPECT_EQ(fast::kStepsPerRadian, static_cast<double>(128 / kHalfPi.hi));
}

}  // namespace
}  // namespace houses::detail
