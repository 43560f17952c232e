// `ext`: the extended precision every computation of the core is written
// in, the same bits on every platform. Where the processor has the x87 unit
// (x86-64, and 32-bit x86) it is the compiler's `long double`, its 64-bit
// significand; everywhere else (AArch64, WebAssembly, a `long double` that
// is binary128 or plain double) it is a software type with exactly the
// x87 unit's semantics (core/detail/soft_extended.h). Building with
// HOUSES_SOFT_EXTENDED defined (the CMake option of that name) takes the
// software type on x86-64 as well.
//
// The software type converts out only explicitly, so that building with it
// finds every place where a value leaves extended precision: write
// static_cast<double>(x) there. A constant of 64 bits is written with the
// _ext suffix, which refuses at compile time a literal that the format
// cannot hold exactly:
//   constexpr ext kHalfPiHi = 0xc.90fdaa22168c235p-3_ext;  // pi/2, 64 bits
// fabs, sqrt and ldexp of an ext are called as houses::fabs(x) and so on.
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "core/detail/soft_extended.h"

#if !defined(HOUSES_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && \
    (defined(__x86_64__) || defined(__i386__))
#define HOUSES_EXTENDED_IS_X87 1
#else
#define HOUSES_EXTENDED_IS_X87 0
#endif

namespace houses {

#if HOUSES_EXTENDED_IS_X87
using ext = long double;
#else
using ext = detail::SoftExtended;
#endif

// Only for an ext: a double or a float takes std::fabs and so on.
template <std::same_as<ext> T>
inline T fabs(T x) {
  using std::fabs;
  return fabs(x);
}
template <std::same_as<ext> T>
inline T sqrt(T x) {
  using std::sqrt;
  return sqrt(x);
}
template <std::same_as<ext> T>
inline T ldexp(T x, int n) {
  using std::ldexp;
  return ldexp(x, n);
}

namespace detail {

// The value of a literal as sign-less significand * 2^exponent, for the
// hexadecimal form "0x<hex digits>[.<hex digits>]p<decimal exponent>" and
// for a whole decimal number ("1", "8.0"). Anything that needs more than 64
// significant bits, or another form, makes the constant expression fail.
struct ExactLiteral {
  std::uint64_t significand = 0;
  int exponent = 0;
};

consteval int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

consteval ExactLiteral parse_exact_literal(const char* text) {
  ExactLiteral value;
  bool overflow = false;
  // Adds one digit of `base` (a power of two for hexadecimal) to the
  // significand; the digits after the point lower the exponent.
  auto append = [&](unsigned digit, unsigned base) {
    if (value.significand == 0 && digit == 0) return;
    const unsigned __int128 next = static_cast<unsigned __int128>(value.significand) * base + digit;
    if (next >> 64 != 0) {
      overflow = true;
      return;
    }
    value.significand = static_cast<std::uint64_t>(next);
  };
  const char* p = text;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    p += 2;
    bool after_point = false;
    for (; *p != 'p' && *p != 'P'; ++p) {
      if (*p == '\'') continue;
      if (*p == '.') {
        after_point = true;
        continue;
      }
      const int digit = hex_digit(*p);
      if (digit < 0) throw "not a hexadecimal literal";
      append(static_cast<unsigned>(digit), 16);
      if (after_point) value.exponent -= 4;
    }
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int power = 0;
    for (; *p != '\0'; ++p) power = power * 10 + (*p - '0');
    value.exponent += negative ? -power : power;
  } else {
    bool after_point = false;
    for (; *p != '\0'; ++p) {
      if (*p == '\'') continue;
      if (*p == '.') {
        after_point = true;
        continue;
      }
      if (*p < '0' || *p > '9') throw "only whole decimal numbers are exact";
      if (after_point) {
        if (*p != '0') throw "a decimal fraction is not exact in binary";
        continue;
      }
      append(static_cast<unsigned>(*p - '0'), 10);
    }
  }
  if (overflow) throw "more digits than a 64-bit significand holds";
  return value;
}

consteval ext exact_ext(ExactLiteral v) {
#if HOUSES_EXTENDED_IS_X87
  long double x = static_cast<long double>(v.significand);
  for (int e = v.exponent; e > 0; --e) x *= 2;
  for (int e = v.exponent; e < 0; ++e) x /= 2;
  return x;
#else
  return SoftExtended::pack(false, v.exponent, v.significand);
#endif
}

}  // namespace detail

// The exact 64-bit value of a literal (see above); a minus sign before it
// negates it exactly.
consteval ext operator""_ext(const char* text) {
  return detail::exact_ext(detail::parse_exact_literal(text));
}

}  // namespace houses
