// Fixed-point text with a few decimals, the characters std::to_chars gives
// for chars_format::fixed (text::to_chars where the library has none): the exact binary value
// rounded to the decimals, exact ties to even. Values of moderate size are rounded in integers (the
// double's significand times a power of ten, shifted by its exponent, with
// the exact remainder deciding the rounding); the rest go to the library.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/text.h"

namespace houses::text {
namespace {

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000};
constexpr int kMostFastDecimals = 5;
// Below 10^15 the magnitude times 10^4 is below 2^64 and the significand
// times 10^4 below 2^67, and the exponent is negative (the significand has
// 53 bits, 10^15 < 2^52); with five decimals the same holds below 10^14
// (the significand times 10^5 is below 2^70).
constexpr double kFastLimits[kMostFastDecimals + 1] = {1e15, 1e15, 1e15, 1e15, 1e15, 1e14};

// "00" to "99", two digits written at once.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The quotient of a significand times 10^decimals by 2^shift, rounded to an
// integer (ties to even), with the exact remainder deciding.
template <class Unsigned>
std::uint64_t rounded_shift(Unsigned scaled, int shift) {
  const Unsigned quotient = scaled >> shift;
  const Unsigned remainder = scaled - (quotient << shift);
  const Unsigned half = Unsigned{1} << (shift - 1);
  std::uint64_t rounded = static_cast<std::uint64_t>(quotient);
  if (remainder > half || (remainder == half && (rounded & 1) != 0)) ++rounded;
  return rounded;
}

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
  const int shift = -exponent;  // at least 3 below the fast limit
  if (decimals <= 2) {
    // The significand times 100 is below 2^60, so 64 bits hold it; shifted
    // by 61 or more it is below half a unit.
    if (shift > 61) return 0;
    return rounded_shift(significand * kPowersOfTen[decimals], shift);
  }
  using u128 = unsigned __int128;
  if (shift >= 128) return 0;  // far below half a unit of the last decimal
  return rounded_shift(u128{significand} * kPowersOfTen[decimals], shift);
}

// Writes `count` digits of `value` (below 10^count) ending at `end`; the
// start of them.
char* digits_before(char* end, std::uint64_t value, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + value);
  return end;
}

template <int kDecimals>
char* write_scaled(char* p, std::uint64_t scaled) {
  constexpr std::uint64_t kUnit = kPowersOfTen[kDecimals];
  const std::uint64_t whole = scaled / kUnit;
  int whole_digits = 1;
  while (whole_digits < 16 && whole >= kPowersOfTen[whole_digits]) ++whole_digits;
  // Whole part, point, decimals: at most 16 + 1 + 5 characters.
  char* const end = p + whole_digits + (kDecimals > 0 ? 1 + kDecimals : 0);
  char* q = end;
  if constexpr (kDecimals > 0) {
    q = digits_before(q, scaled % kUnit, kDecimals);
    *--q = '.';
  }
  digits_before(q, whole, whole_digits);
  return end;
}

// Two decimals of a magnitude from 1 to below 2^13 (a picture's
// coordinates and sizes) in 64 bits and then 32: the significand times 100
// is below 2^60, the shift from 40 to 52, the value times 100 below 10^6.
constexpr int kLeastTwoDecimalsExponent = 1023;  // biased: 1
constexpr int kMostTwoDecimalsExponent = 1035;   // below 2^13
constexpr std::uint64_t kFractionBits = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 52;

void put_pair(char* at, std::uint32_t value) { std::memcpy(at, &kDigitPairs[2 * value], 2); }

char* write_two_decimals(char* at, double value, std::uint64_t bits) {
  if ((bits >> 63) != 0) *at++ = '-';
  // The product of the magnitude and 100 rounded to a double, below 2^20:
  // rounding keeps it on the side of each half-integer (all exact) that the
  // exact product is on, so that its fraction, exact too, rounds it as the
  // exact product rounds, unless it is a half; then the integers decide.
  const double product = std::fabs(value) * 100;
  auto hundredths = static_cast<std::uint32_t>(product);
  const double fraction = product - hundredths;
  if (fraction != 0.5) {
    hundredths += fraction > 0.5 ? 1 : 0;
  } else {
    const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t significand = (bits & kFractionBits) | kImplicitBit;
    hundredths = static_cast<std::uint32_t>(rounded_shift(significand * 100, shift));
  }
  // The whole part's digits, by pairs from the left, then the point and
  // the two decimals.
  const std::uint32_t whole = hundredths / 100;
  const std::uint32_t cents = hundredths - 100 * whole;
  if (whole >= 100) {
    const std::uint32_t high = whole / 100;
    if (high >= 10) {
      put_pair(at, high);
      at += 2;
    } else {
      *at++ = static_cast<char>('0' + high);
    }
    put_pair(at, whole - 100 * high);
    at += 2;
  } else if (whole >= 10) {
    put_pair(at, whole);
    at += 2;
  } else {
    *at++ = static_cast<char>('0' + whole);
  }
  *at = '.';
  put_pair(at + 1, cents);
  return at + 3;
}

// Every other value and count of decimals: out of line, so that the
// common case above needs no registers saved.
[[gnu::noinline]] char* write_fixed_otherwise(char* at, double value, int decimals) {
  if (decimals < 0 || decimals > kMostFastDecimals || !(std::fabs(value) < kFastLimits[decimals])) {
    return houses::text::to_chars(at, at + kMaxFixedLength, value, std::chars_format::fixed,
                                  decimals < 0 ? 0 : decimals)
        .ptr;
  }
  const std::uint64_t scaled = scaled_integer(std::fabs(value), decimals);
  char* p = at;
  if (std::signbit(value)) *p++ = '-';
  switch (decimals) {
    case 0:
      return write_scaled<0>(p, scaled);
    case 1:
      return write_scaled<1>(p, scaled);
    case 2:
      return write_scaled<2>(p, scaled);
    case 3:
      return write_scaled<3>(p, scaled);
    case 4:
      return write_scaled<4>(p, scaled);
    default:
      return write_scaled<5>(p, scaled);
  }
}

}  // namespace

char* write_fixed(char* at, double value, int decimals) {
  if (decimals == 2) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased >= kLeastTwoDecimalsExponent && biased <= kMostTwoDecimalsExponent) {
      return write_two_decimals(at, value, bits);
    }
  }
  return write_fixed_otherwise(at, value, decimals);
}

void append_fixed(std::string& out, double value, int decimals) {
  char text[kMaxFixedLength];
  out.append(text, static_cast<std::size_t>(write_fixed(text, value, decimals) - text));
}

}  // namespace houses::text
