// The x87 80-bit format and its 64-bit significand, at run time, in the main
// thread and in the helper threads the table is computed on: the control
// word could set a shorter precision (a thread is not promised its maker's),
// and every extended expression of the core would then round differently.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>

#include "process/helper_thread.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64);
static_assert(sizeof(long double) >= 10);

// The sign, exponent and significand bytes of 1/3 and whether 1 + 2^-63
// differs from 1, computed now.
struct Observed {
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  bool sixty_four_bits;
};

Observed observe() {
  volatile long double one = 1.0L, three = 3.0L, tiny = 0x1p-63L;
  const long double third = one / three;
  Observed seen{};
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &third, sizeof third);
  std::memcpy(&seen.significand, bytes, 8);
  std::memcpy(&seen.sign_and_exponent, bytes + 8, 2);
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
    Observed seen{};
    std::thread worker = houses::start_helper_thread([&seen] { seen = observe(); }, batch);
    worker.join();
    expect_extended(seen);
  }
}

}  // namespace
