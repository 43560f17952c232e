#include "core/notation.h"

#include <bit>
#include <cmath>
#include <limits>

#include "core/extended.h"

namespace houses {
namespace {

// Minutes and seconds of time are scaled by this 4-byte constant.
constexpr float kSixty = 60.0f;

// floor(600 * f) for a fraction 0 <= f < 1, exactly: with f = M * 2^e and M
// below 2^53, 600 * M stays below 2^63, so the product needs no rounding.
// It equals the count of tenths that the exact extended-precision steps
// "minutes = (x - h) * 60, tenths = (minutes - m) * 10" give. A fraction of
// -0 (from a longitude of -0) is 0.
std::uint64_t tenths_of_minutes(double f) {
  const auto bits = std::bit_cast<std::uint64_t>(f) & ~(std::uint64_t{1} << 63);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t M = bits & ((std::uint64_t{1} << 52) - 1);
  int shift = 1074;  // f = M * 2^-shift
  if (biased != 0) {
    M |= std::uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  return shift >= 64 ? 0 : (600 * M) >> shift;
}

}  // namespace

ZodiacalForm zodiacal_form(double x, Minutes minutes) {
  if (!(x >= 0 && x <= 360)) return {false, 0, 0, 0, 0};
  // x - h is exact, and so is every product after it: a value just below a
  // whole minute stays below it.
  // For x in [0, 360] truncation is floor.
  auto h = static_cast<std::int16_t>(x);
  const std::uint64_t tenths = tenths_of_minutes(x - h);
  auto m = static_cast<std::int16_t>(tenths / 10);
  auto s1 = static_cast<std::int16_t>(tenths % 10);
  if (minutes == Minutes::kRounded && s1 >= 5) {
    if (++m == 60) {
      m = 0;
      ++h;
    }
  }
  // Whole signs of 30 degrees (h is not negative here).
  auto j = static_cast<std::int16_t>(h / 30);
  h = static_cast<std::int16_t>(h % 30);
  // A full circle (rounded up to it, or a longitude of exactly 360 that a
  // last-bit rounding can give) is 0 degrees Aries.
  if (j == 12) j = 0;
  return {true, j, h, m, s1};
}

ClockForm clock_form(double t) {
  if (!(t >= 0 && t < 32768)) return {false, 0, 0, 0};
  auto h = static_cast<std::int16_t>(std::floor(t));
  const ext in_minutes = (ext{t} - h) * kSixty;
  auto m = static_cast<std::int16_t>(in_minutes);
  auto s = static_cast<float>((in_minutes - m) * kSixty);
  return {true, h, m, s};
}

}  // namespace houses
