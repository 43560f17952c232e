// Tests' view of `ext` (core/extended.h): its 80 bits, its value as the
// host's long double (exact where that is the x87 format or binary128), the
// nearest ext to a host long double, and printing for the test messages.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "core/extended.h"

namespace houses::testing {

struct ExtBits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  friend bool operator==(const ExtBits&, const ExtBits&) = default;
};

inline ExtBits ext_bits(ext x) {
#if HOUSES_EXTENDED_IS_X87
  ExtBits bits{};
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  std::memcpy(&bits.significand, bytes, 8);
  std::memcpy(&bits.sign_exponent, bytes + 8, 2);
  return bits;
#else
  return {x.significand_bits(), x.sign_exponent_bits()};
#endif
}

inline long double to_host(ext x) {
#if HOUSES_EXTENDED_IS_X87
  return x;
#else
  if (x.is_nan()) return NAN;
  if (x.is_inf()) return x.sign() ? -INFINITY : INFINITY;
  const detail::Unpacked u = x.unpack();
  const long double magnitude = std::ldexp(static_cast<long double>(u.significand), u.lsb);
  return u.sign ? -magnitude : magnitude;
#endif
}

// The ext nearest to x (x itself where long double is the x87 format).
inline ext from_host(long double x) {
#if HOUSES_EXTENDED_IS_X87
  return x;
#else
  if (std::isnan(x) || std::isinf(x) || x == 0) return ext{static_cast<double>(x)};
  int exponent;
  const long double fraction = std::frexp(std::fabs(x), &exponent);
  // 64 bits of it and the rest rounded to nearest, ties to even.
  const long double scaled = std::nearbyint(std::ldexp(fraction, 64));
  const auto significand = static_cast<detail::u128>(scaled);
  return detail::SoftExtended::pack(std::signbit(x), exponent - 64, significand);
#endif
}

}  // namespace houses::testing

#if !HOUSES_EXTENDED_IS_X87
namespace houses::detail {
// As the host's long double: what the messages need.
template <class Rules>
std::ostream& operator<<(std::ostream& out, const Extended80<Rules>& x) {
  return out << houses::testing::to_host(Extended80<X87Rules>::from_bits(
             x.sign(), static_cast<std::uint16_t>(x.biased()), x.significand_bits()));
}
}  // namespace houses::detail
#endif
