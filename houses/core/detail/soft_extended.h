// The x87 unit's extended format in software: a 64-bit significand with an
// explicit integer bit and a 15-bit exponent, every operation rounded once
// to nearest, ties to even, exactly as the x87 unit does it with its
// precision control at 64 bits: gradual underflow to its denormals (down to
// 2^-16445), overflow to infinity, the signs of zero, and its NaN rules (an
// invalid operation gives the negative quiet "indefinite" NaN; a NaN operand
// comes out quieted; of two NaNs the one with the larger significand, the
// first on a tie). The value is held in the format's own 80 bits, so that a
// test can compare it with the unit's.
//
// Rules says how it rounds: the one instance the programs use is
// X87Rules; the tests make deliberately faulty ones to show that their
// comparison with the unit finds each fault.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace houses::detail {

using u128 = unsigned __int128;

struct X87Rules {
  static constexpr bool kTiesToEven = true;        // otherwise ties away from zero
  static constexpr bool kSticky = true;            // bits shifted out count for the rounding
  static constexpr bool kGradualUnderflow = true;  // otherwise denormal results flush to zero
  static constexpr bool kRoundSqrt = true;         // otherwise sqrt truncates
  static constexpr bool kRoundToDouble = true;     // otherwise the conversion to double truncates
};

// The 80-bit encoding and its decoded form: value = significand * 2^lsb.
struct Unpacked {
  bool sign;
  int lsb;  // the exponent of the significand's last bit
  std::uint64_t significand;
};

inline constexpr int kExponentBias = 16383;
inline constexpr int kMaxBiased = 0x7fff;
// The last bit of a denormal (and of the smallest normal numbers).
inline constexpr int kMinLsb = 1 - kExponentBias - 63;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

constexpr int bit_length(u128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// m >> shift with every bit shifted out or-ed into the last bit ("jamming"),
// so that a rounding further down still sees that something was lost.
template <class Rules>
constexpr u128 shift_right_jam(u128 m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 128) return Rules::kSticky && m != 0 ? 1 : 0;
  const u128 lost = m & ((u128{1} << shift) - 1);
  return (m >> shift) | (Rules::kSticky && lost != 0 ? 1 : 0);
}

// Rounds m (not zero) to `bits` bits, the last of weight 2^lsb at least
// 2^min_lsb, to nearest. Returns the rounded integer and its lsb; the
// integer may have bits + 1 bits after a carry (2^bits), which the caller
// renormalises.
template <class Rules>
constexpr u128 round_bits(u128 m, int& lsb, int bits, int min_lsb) {
  const int length = bit_length(m);
  int target = lsb + length - bits;
  if (target < min_lsb) target = min_lsb;
  const int shift = target - lsb;
  lsb = target;
  if (shift <= 0) return m << -shift;
  if (shift > 128) return 0;  // below half the last bit: rounds to zero
  const u128 kept = shift == 128 ? 0 : m >> shift;
  const u128 rest = shift == 128 ? m : m & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  if (rest > half || (rest == half && (!Rules::kTiesToEven || (kept & 1) != 0))) return kept + 1;
  return kept;
}

template <class Rules = X87Rules>
class Extended80 {
 public:
  constexpr Extended80() = default;
  constexpr Extended80(double x)
      : Extended80(from_binary(std::bit_cast<std::uint64_t>(x), 52, 11)) {}
  constexpr Extended80(float x) : Extended80(from_binary(std::bit_cast<std::uint32_t>(x), 23, 8)) {}
  template <std::integral T>
  constexpr Extended80(T x) {
    if (x == 0) return;
    const bool negative = x < 0;
    using U = std::make_unsigned_t<T>;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{static_cast<U>(U{0} - static_cast<U>(x))} : std::uint64_t(x);
    *this = pack(negative, 0, magnitude);
  }

  // The value sign * significand * 2^lsb, rounded (exact when the
  // significand fits 64 bits and the value is in range).
  static constexpr Extended80 pack(bool sign, int lsb, u128 significand) {
    if (significand == 0) return zero(sign);
    u128 m = round_bits<Rules>(significand, lsb, 64, Rules::kGradualUnderflow ? kMinLsb : -100000);
    if (!Rules::kGradualUnderflow && lsb < kMinLsb) return zero(sign);
    if (bit_length(m) > 64) {
      m >>= 1;
      ++lsb;
    }
    if (m == 0) return zero(sign);
    const bool normal = (m & kIntegerBit) != 0;
    const int biased = normal ? lsb - kMinLsb + 1 : 0;
    if (biased >= kMaxBiased) return infinity(sign);
    return from_bits(sign, static_cast<std::uint16_t>(biased), static_cast<std::uint64_t>(m));
  }
  static constexpr Extended80 from_bits(bool sign, std::uint16_t biased,
                                        std::uint64_t significand) {
    Extended80 x;
    x.sign_exponent_ = static_cast<std::uint16_t>((sign ? 0x8000 : 0) | biased);
    x.significand_ = significand;
    return x;
  }
  static constexpr Extended80 zero(bool sign) { return from_bits(sign, 0, 0); }
  static constexpr Extended80 infinity(bool sign) {
    return from_bits(sign, kMaxBiased, kIntegerBit);
  }
  static constexpr Extended80 indefinite() {
    return from_bits(true, kMaxBiased, kIntegerBit | kQuietBit);
  }

  constexpr std::uint64_t significand_bits() const { return significand_; }
  constexpr std::uint16_t sign_exponent_bits() const { return sign_exponent_; }

  constexpr bool sign() const { return (sign_exponent_ & 0x8000) != 0; }
  constexpr int biased() const { return sign_exponent_ & 0x7fff; }
  constexpr bool is_nan() const { return biased() == kMaxBiased && (significand_ << 1) != 0; }
  constexpr bool is_inf() const { return biased() == kMaxBiased && (significand_ << 1) == 0; }
  constexpr bool is_zero() const { return biased() == 0 && significand_ == 0; }
  constexpr Unpacked unpack() const {
    const int e = biased();
    return {sign(), (e == 0 ? 1 : e) + kMinLsb - 1, significand_};
  }

  // ---- Arithmetic ----

  friend constexpr Extended80 operator-(Extended80 x) {
    x.sign_exponent_ ^= 0x8000;
    return x;
  }
  friend constexpr Extended80 operator+(Extended80 x, Extended80 y) { return add(x, y, false); }
  friend constexpr Extended80 operator-(Extended80 x, Extended80 y) { return add(x, y, true); }

  friend constexpr Extended80 operator*(Extended80 x, Extended80 y) {
    if (x.is_nan() || y.is_nan()) return propagate(x, y);
    const bool sign = x.sign() != y.sign();
    if (x.is_inf() || y.is_inf()) {
      if (x.is_zero() || y.is_zero()) return indefinite();
      return infinity(sign);
    }
    if (x.is_zero() || y.is_zero()) return zero(sign);
    const Unpacked a = x.unpack(), b = y.unpack();
    return pack(sign, a.lsb + b.lsb, u128{a.significand} * b.significand);
  }

  friend constexpr Extended80 operator/(Extended80 x, Extended80 y) {
    if (x.is_nan() || y.is_nan()) return propagate(x, y);
    const bool sign = x.sign() != y.sign();
    if (x.is_inf()) return y.is_inf() ? indefinite() : infinity(sign);
    if (y.is_inf()) return zero(sign);
    if (y.is_zero()) return x.is_zero() ? indefinite() : infinity(sign);
    if (x.is_zero()) return zero(sign);
    const Unpacked a = normalised(x.unpack()), b = normalised(y.unpack());
    // Two steps of long division give 128 bits of the quotient of the
    // significands (the first below 2^64), the remainder the sticky bit.
    const u128 numerator = u128{a.significand} << 63;
    const u128 first = numerator / b.significand;
    const u128 remainder = numerator % b.significand;
    const u128 second = (remainder << 64) / b.significand;
    const bool inexact = (remainder << 64) % b.significand != 0;
    u128 q = (first << 64) | second;
    if (Rules::kSticky && inexact) q |= 1;
    return pack(sign, a.lsb - b.lsb - 127, q);
  }

  friend Extended80 sqrt(Extended80 x) {
    if (x.is_nan()) return propagate(x, x);
    if (x.is_zero()) return x;
    if (x.sign()) return indefinite();
    if (x.is_inf()) return x;
    const Unpacked a = normalised(x.unpack());
    // x = M * 2^(2k) with M in [2^126, 2^128); sqrt(x) = sqrt(M) * 2^k, and
    // sqrt(M) has 64 bits before its point.
    int shift = 63;
    if (((a.lsb - shift) & 1) != 0) ++shift;
    const u128 M = u128{a.significand} << shift;
    const int k = (a.lsb - shift) / 2;
    // The integer square root from the double estimate (good to 2^-52), one
    // Newton step and a last correction.
    const double estimate = std::sqrt(static_cast<double>(M));
    std::uint64_t r = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    u128 next = (u128{r} + M / r) / 2;
    if (next > ~std::uint64_t{0}) next = ~std::uint64_t{0};
    r = static_cast<std::uint64_t>(next);
    while (u128{r} * r > M) --r;
    while (r != ~std::uint64_t{0} && u128{r + 1} * (r + 1) <= M) ++r;
    // sqrt(M) = r + f, 0 <= f < 1, never f = 1/2; f > 1/2 exactly when
    // M - r^2 > r.
    const u128 rest = M - u128{r} * r;
    if (Rules::kRoundSqrt && rest > r) return pack(false, k, u128{r} + 1);
    return pack(false, k, r);
  }
  friend constexpr Extended80 fabs(Extended80 x) {
    x.sign_exponent_ &= 0x7fff;
    return x;
  }
  // x * 2^n, rounded once (a denormal result is rounded as the unit's
  // fscale rounds it).
  friend constexpr Extended80 ldexp(Extended80 x, int n) {
    if (x.is_nan()) return propagate(x, x);
    if (x.is_inf() || x.is_zero()) return x;
    if (n > 40000) n = 40000;
    if (n < -40000) n = -40000;
    const Unpacked a = x.unpack();
    return pack(a.sign, a.lsb + n, a.significand);
  }

  constexpr Extended80& operator+=(Extended80 y) { return *this = *this + y; }
  constexpr Extended80& operator-=(Extended80 y) { return *this = *this - y; }
  constexpr Extended80& operator*=(Extended80 y) { return *this = *this * y; }
  constexpr Extended80& operator/=(Extended80 y) { return *this = *this / y; }

  // ---- Comparisons (a NaN is unordered; -0 equals +0) ----

  friend constexpr bool operator==(Extended80 x, Extended80 y) {
    if (x.is_nan() || y.is_nan()) return false;
    if (x.is_zero() && y.is_zero()) return true;
    return x.sign_exponent_ == y.sign_exponent_ && x.significand_ == y.significand_;
  }
  friend constexpr bool operator<(Extended80 x, Extended80 y) {
    if (x.is_nan() || y.is_nan()) return false;
    if (x.is_zero() && y.is_zero()) return false;
    if (x.sign() != y.sign()) return x.sign();
    const bool less_magnitude =
        x.biased() != y.biased() ? x.biased() < y.biased() : x.significand_ < y.significand_;
    const bool equal = x.biased() == y.biased() && x.significand_ == y.significand_;
    if (equal) return false;
    return x.sign() ? !less_magnitude : less_magnitude;
  }
  friend constexpr bool operator>(Extended80 x, Extended80 y) { return y < x; }
  friend constexpr bool operator<=(Extended80 x, Extended80 y) { return x < y || x == y; }
  friend constexpr bool operator>=(Extended80 x, Extended80 y) { return y < x || x == y; }

  // ---- Conversions out, all explicit ----

  constexpr explicit operator double() const {
    return std::bit_cast<double>(to_binary<std::uint64_t>(52, 11));
  }
  constexpr explicit operator float() const {
    return std::bit_cast<float>(to_binary<std::uint32_t>(23, 8));
  }
  // Truncation towards zero; a value out of the type's range (or a NaN)
  // gives the unit's "integer indefinite", the type's smallest value.
  template <std::integral T>
  constexpr explicit operator T() const {
    using Wide = std::conditional_t<(sizeof(T) > 4), std::int64_t, std::int32_t>;
    const Wide indefinite_value = Wide{1} << (8 * sizeof(Wide) - 1);
    if (is_nan() || is_inf()) return static_cast<T>(indefinite_value);
    if (is_zero()) return 0;
    const Unpacked a = unpack();
    std::uint64_t magnitude;
    if (a.lsb >= 0) {
      if (a.lsb >= 64 || (a.significand >> (64 - a.lsb - 1) >> 1) != 0) {
        return static_cast<T>(indefinite_value);
      }
      magnitude = a.significand << a.lsb;
    } else {
      magnitude = a.lsb <= -64 ? 0 : a.significand >> -a.lsb;
    }
    const std::uint64_t limit = std::uint64_t{1} << (8 * sizeof(Wide) - 1);
    if (magnitude > limit || (magnitude == limit && !a.sign))
      return static_cast<T>(indefinite_value);
    const Wide value = a.sign ? static_cast<Wide>(0 - magnitude) : static_cast<Wide>(magnitude);
    return static_cast<T>(value);
  }

 private:
  // A normalised significand (integer bit set) for a finite non-zero value.
  static constexpr Unpacked normalised(Unpacked a) {
    const int shift = std::countl_zero(a.significand);
    return {a.sign, a.lsb - shift, a.significand << shift};
  }

  static constexpr Extended80 quiet(Extended80 x) {
    x.significand_ |= kQuietBit;
    return x;
  }
  // Of two NaNs the one with the larger significand (the first on a tie).
  static constexpr Extended80 propagate(Extended80 x, Extended80 y) {
    if (!x.is_nan()) return quiet(y);
    if (!y.is_nan()) return quiet(x);
    const std::uint64_t a = x.significand_ | kQuietBit, b = y.significand_ | kQuietBit;
    if (a == b) return quiet(x.sign() ? y : x);
    return quiet(b > a ? y : x);
  }

  static constexpr Extended80 add(Extended80 x, Extended80 y, bool subtract) {
    if (x.is_nan() || y.is_nan()) return propagate(x, y);
    if (subtract) y = -y;
    if (x.is_inf() || y.is_inf()) {
      if (x.is_inf() && y.is_inf() && x.sign() != y.sign()) return indefinite();
      return x.is_inf() ? x : y;
    }
    if (x.is_zero() && y.is_zero()) return zero(x.sign() && y.sign());
    if (x.is_zero()) return y;
    if (y.is_zero()) return x;
    Unpacked a = x.unpack(), b = y.unpack();
    if (a.lsb < b.lsb || (a.lsb == b.lsb && a.significand < b.significand)) {
      const Unpacked t = a;
      a = b;
      b = t;
    }
    // |a| >= |b|. Both significands 62 bits up, b's aligned to a's with the
    // bits it loses jammed into its last bit.
    constexpr int kGuard = 62;
    const u128 ma = u128{a.significand} << kGuard;
    const u128 mb = shift_right_jam<Rules>(u128{b.significand} << kGuard, a.lsb - b.lsb);
    if (a.sign == b.sign) return pack(a.sign, a.lsb - kGuard, ma + mb);
    if (ma == mb) return zero(false);
    if (ma > mb) return pack(a.sign, a.lsb - kGuard, ma - mb);
    return pack(b.sign, a.lsb - kGuard, mb - ma);  // equal lsb, larger significand in b
  }

  // From an IEEE binary format with `fraction` fraction bits and an
  // exponent of `width` bits: exact.
  template <class Bits>
  static constexpr Extended80 from_binary(Bits bits, int fraction, int width) {
    const bool sign = (bits >> (fraction + width)) != 0;
    const int max = (1 << width) - 1;
    const int bias = (1 << (width - 1)) - 1;
    const int biased = static_cast<int>((bits >> fraction) & static_cast<Bits>(max));
    const std::uint64_t f = static_cast<std::uint64_t>(bits & ((Bits{1} << fraction) - 1));
    if (biased == max) {
      if (f == 0) return infinity(sign);
      // A signalling NaN is quieted on the way in.
      return from_bits(sign, kMaxBiased, kIntegerBit | kQuietBit | (f << (63 - fraction)));
    }
    if (biased == 0) return pack(sign, 1 - bias - fraction, f);
    return pack(sign, biased - bias - fraction, f | (std::uint64_t{1} << fraction));
  }

  template <class Bits>
  constexpr Bits to_binary(int fraction, int width) const {
    const Bits sign_bit = sign() ? Bits{1} << (fraction + width) : 0;
    const int max = (1 << width) - 1;
    const int bias = (1 << (width - 1)) - 1;
    const Bits exponent_bits = static_cast<Bits>(max) << fraction;
    if (is_nan()) {
      return sign_bit | exponent_bits | (Bits{1} << (fraction - 1)) |
             static_cast<Bits>((significand_ & ~kIntegerBit) >> (63 - fraction));
    }
    if (is_inf()) return sign_bit | exponent_bits;
    if (is_zero()) return sign_bit;
    const Unpacked a = unpack();
    int lsb = a.lsb;
    const int min_lsb = 1 - bias - fraction;
    u128 m;
    if (Rules::kRoundToDouble) {
      m = round_bits<Rules>(a.significand, lsb, fraction + 1, min_lsb);
    } else {
      m = a.significand;
      const int length = bit_length(m);
      int target = lsb + length - fraction - 1;
      if (target < min_lsb) target = min_lsb;
      m = target - lsb >= 128 ? 0 : m >> (target - lsb);
      lsb = target;
    }
    if (bit_length(m) > fraction + 1) {
      m >>= 1;
      ++lsb;
    }
    if (m == 0) return sign_bit;
    const bool normal = (m >> fraction) != 0;
    const int biased = normal ? lsb - min_lsb + 1 : 0;
    if (biased >= max) return sign_bit | exponent_bits;
    return sign_bit | (static_cast<Bits>(biased) << fraction) |
           (static_cast<Bits>(m) & ((Bits{1} << fraction) - 1));
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

using SoftExtended = Extended80<X87Rules>;

}  // namespace houses::detail
