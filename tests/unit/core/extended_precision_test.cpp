// The extended format (`ext`) and its 64-bit significand, at run time, in
// the main thread and in the helper threads the table is computed on: on the
// x87 unit the control word could set a shorter precision (a thread is not
// promised its maker's), and every extended expression of the core would
// then round differently.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ext_testing.h"
#include "process/helper_thread.h"

namespace {

using houses::ext;
using houses::operator""_ext;

// The sign, exponent and significand bytes of 1/3 and whether 1 + 2^-63
// differs from 1, computed now.
struct Observed {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  bool sixty_four_bits;
};

Observed observe() {
  // Through memory, so that nothing is folded at compile time.
  volatile double one_in = 1, three_in = 3;
  const ext one = one_in, three = three_in, tiny = 0x1p-63_ext;
  const ext third = one / three;
  Observed seen{};
  const houses::testing::ExtBits bits = houses::testing::ext_bits(third);
  seen.significand = bits.significand;
  seen.sign_and_exponent = bits.sign_exponent;
  seen.sixty_four_bits = one + tiny != one;
  return seen;
}

void expect_extended(const Observed& seen) {
  EXPECT_EQ(seen.significand, 0xAAAAAAAAAAAAAAABu);  // 64 bits, rounded up at the last
  EXPECT_EQ(seen.sign_and_exponent, 0x3FFDu);
  EXPECT_TRUE(seen.sixty_four_bits);
}

TEST(ExtendedPrecision, MainThreadRoundsToSixtyFourBits) { expect_extended(observe()); }

TEST(ExtendedPrecision, HelperThreadsRoundToSixtyFourBits) {
  for (bool batch : {false, true}) {
    std::array<Observed, 3> seen{};
    houses::HelperThreads workers(
        static_cast<int>(seen.size()),
        [&seen](int k) { seen[static_cast<std::size_t>(k)] = observe(); }, batch);
    if (workers.started() == 0) GTEST_SKIP() << "this build starts no threads";  // WebAssembly
    ASSERT_EQ(workers.started(), static_cast<int>(seen.size()));
    workers.join();
    for (const Observed& each : seen) expect_extended(each);
  }
}

}  // namespace
