// Fixed-point text with a few decimals, the characters std::to_chars gives
// for chars_format::fixed (text::to_chars where the library has none): the exact binary value
// rounded to the decimals, exact ties to even. Values of moderate size are rounded in integers (the
// double's significand times a power of ten, shifted by its exponent, with
// the exact remainder deciding the rounding); the rest go to the library.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/text.h"

namespace houses::text {
namespace {

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};
constexpr int kMostFastDecimals = 4;
// Below 10^15 the magnitude times 10^4 is below 2^64 and the significand
// times 10^4 below 2^67, and the exponent is negative (the significand has
// 53 bits, 10^15 < 2^52).
constexpr double kFastLimit = 1e15;

// The magnitude times 10^decimals, rounded to an integer (ties to even).
std::uint64_t scaled_integer(double magnitude, int decimals) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = 0;  // magnitude = significand * 2^exponent
  if (biased == 0) {
    exponent = -1074;  // subnormal (or zero)
  } else {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  using u128 = unsigned __int128;
  const u128 scaled = u128{significand} * kPowersOfTen[decimals];
  const int shift = -exponent;
  if (shift >= 128) return 0;  // far below half a unit of the last decimal
  const u128 quotient = scaled >> shift;
  const u128 remainder = scaled - (quotient << shift);
  const u128 half = u128{1} << (shift - 1);
  std::uint64_t rounded = static_cast<std::uint64_t>(quotient);
  if (remainder > half || (remainder == half && (rounded & 1) != 0)) ++rounded;
  return rounded;
}

}  // namespace

char* write_fixed(char* at, double value, int decimals) {
  if (decimals < 0 || decimals > kMostFastDecimals || !(std::fabs(value) < kFastLimit)) {
    return houses::text::to_chars(at, at + kMaxFixedLength, value, std::chars_format::fixed,
                                  decimals < 0 ? 0 : decimals)
        .ptr;
  }
  const std::uint64_t unit = kPowersOfTen[decimals];
  const std::uint64_t scaled = scaled_integer(std::fabs(value), decimals);
  std::uint64_t whole = scaled / unit;
  std::uint64_t fraction = scaled % unit;
  // Sign, whole part, point, decimals: at most 1 + 20 + 1 + 4 characters.
  int whole_digits = 1;
  for (std::uint64_t rest = whole / 10; rest != 0; rest /= 10) ++whole_digits;
  char* p = at;
  if (std::signbit(value)) *p++ = '-';
  char* const end = p + whole_digits + (decimals > 0 ? 1 + decimals : 0);
  char* q = end;
  for (int i = 0; i < decimals; ++i) {
    *--q = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if (decimals > 0) *--q = '.';
  do {
    *--q = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  return end;
}

void append_fixed(std::string& out, double value, int decimals) {
  char text[kMaxFixedLength];
  out.append(text, static_cast<std::size_t>(write_fixed(text, value, decimals) - text));
}

}  // namespace houses::text
