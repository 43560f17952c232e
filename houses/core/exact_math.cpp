#include "core/exact_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace houses {
namespace {

constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
constexpr std::uint64_t kImplicit = std::uint64_t{1} << 52;
constexpr std::uint64_t kFraction = kImplicit - 1;

// A finite nonzero magnitude's significand with its leading bit at bit 52
// and the exponent field that goes with it (below 1 for a subnormal).
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

Unpacked unpack(std::uint64_t bits) {
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  if (field != 0) return {(bits & kFraction) | kImplicit, field};
  const int shift = std::countl_zero(bits & kFraction) - 11;
  return {(bits & kFraction) << shift, 1 - shift};
}

}  // namespace

double exact_fmod(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (std::isinf(x) || y == 0) return (x * y) / (x * y);
  const std::uint64_t x_bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t sign = x_bits & kSign;
  const std::uint64_t x_magnitude = x_bits & ~kSign;
  const std::uint64_t y_magnitude = std::bit_cast<std::uint64_t>(y) & ~kSign;
  if (x_magnitude < y_magnitude) return x;  // an infinite y too
  if (x_magnitude == y_magnitude) return std::bit_cast<double>(sign);
  // Long division in binary, one bit of the quotient for each step down from
  // x's exponent to y's: the remainder stays below twice y's significand, so
  // that one subtraction settles each bit, and every step is exact.
  Unpacked rest = unpack(x_magnitude);
  const Unpacked divisor = unpack(y_magnitude);
  for (; rest.exponent > divisor.exponent; --rest.exponent) {
    if (rest.significand >= divisor.significand) rest.significand -= divisor.significand;
    rest.significand <<= 1;
  }
  if (rest.significand >= divisor.significand) rest.significand -= divisor.significand;
  if (rest.significand == 0) return std::bit_cast<double>(sign);
  while (rest.significand < kImplicit) {
    rest.significand <<= 1;
    --rest.exponent;
  }
  if (rest.exponent > 0) {
    return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(rest.exponent) << 52) |
                                 (rest.significand & kFraction));
  }
  // A subnormal remainder, a multiple of y's last place: the bits shifted
  // out are zeros.
  return std::bit_cast<double>(sign | (rest.significand >> (1 - rest.exponent)));
}

double next_double(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (x == y) return y;
  if (x == 0) return std::copysign(std::numeric_limits<double>::denorm_min(), y);
  const auto bits = std::bit_cast<std::uint64_t>(x);
  // Away from zero is one up in the bits, towards it one down, either sign.
  return std::bit_cast<double>((x < y) == (x > 0) ? bits + 1 : bits - 1);
}

}  // namespace houses

// What a program linked with --wrap=fmod and --wrap=nextafter calls instead
// of the C library's.
extern "C" double __wrap_fmod(double x, double y) { return houses::exact_fmod(x, y); }
extern "C" double __wrap_nextafter(double x, double y) { return houses::next_double(x, y); }
