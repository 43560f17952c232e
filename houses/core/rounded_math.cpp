#include "core/rounded_math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/detail/elementary_kernels.h"
#include "core/detail/extended_pair.h"
#include "core/detail/fast_paths.h"
#include "core/detail/quarter_turns.h"
#include "core/extended.h"

namespace houses::rounded {
namespace {

using detail::Pair;

// Below this magnitude sin, tan, atan and asin round to x itself and cos to
// 1: the next term of each series is under a quarter of a unit in the last
// place of the result.
constexpr double kTiny = 0x1p-28;

// Arguments up to here are reduced in extended precision with three parts
// of pi/2 (the first two short enough that n times them is exact for
// n < 2^16); larger ones take the exact reduction at once.
constexpr double kShortReductionLimit = 65536.0;
using detail::kHalfPiPart1;
using detail::kHalfPiPart2;
using detail::kHalfPiPart3;

using detail::kHalfPi;

// ---- Rounding ----------------------------------------------------------

// The double nearest to y when every value within y * (1 +- bound) rounds
// to the same double; false when that is in doubt.
bool round_if_certain(ext y, ext bound, double& result) {
  const double nearest = static_cast<double>(y);
  const ext margin = houses::fabs(y) * bound;
  if (static_cast<double>(y + margin) != nearest || static_cast<double>(y - margin) != nearest) {
    return false;
  }
  result = nearest;
  return true;
}

// The double nearest to hi + lo. hi less nearest is exact, and so is its
// distance from either midpoint (within a few thousand units of hi's last
// place): when hi lies on a midpoint itself, which subnormal results make
// common, the sign of lo decides, however small lo is.
double round_pair(Pair y) {
  const double nearest = static_cast<double>(y.hi);
  const ext above = y.hi - nearest;
  const double up = std::nextafter(nearest, std::numeric_limits<double>::infinity());
  const double down = std::nextafter(nearest, -std::numeric_limits<double>::infinity());
  if ((above - (ext{up} - nearest) / 2) + y.lo > 0) return up;
  if ((above + (ext{nearest} - down) / 2) + y.lo < 0) return down;
  return nearest;
}

// ---- Series ------------------------------------------------------------

// Extended-precision coefficients: enough terms for |r| <= pi/4 (sine,
// cosine: the first term left out is below 2^-68 of the sum) and |u| <= 1/16
// (atan: below 2^-68).
struct ExtendedCoefficients {
  std::array<ext, 10> sine, cosine;
  std::array<ext, 8> arctangent;
  constexpr ExtendedCoefficients() : sine(), cosine(), arctangent() {
    ext s = 1, c = 1;
    for (int k = 0; k < 10; ++k) {
      sine[k] = s;
      cosine[k] = c;
      s = -s / ((2 * k + 2) * (2 * k + 3));
      c = -c / ((2 * k + 1) * (2 * k + 2));
    }
    for (int k = 0; k < 8; ++k) arctangent[k] = (k % 2 == 0 ? 1.0_ext : -1.0_ext) / (2 * k + 1);
  }
};
constexpr ExtendedCoefficients kExtended;

// p[0] + p[1] z + ... by Estrin's scheme: the same sum as a shallow tree of
// pairs, so that the x87 unit's multiplications and additions overlap
// instead of waiting on each other as in Horner's rule. The rounding errors
// of the higher pairs are scaled down by the powers of z.
ext polynomial(const std::array<ext, 8>& p, ext z) {
  const ext z2 = z * z;
  const ext z4 = z2 * z2;
  return ((p[0] + p[1] * z) + z2 * (p[2] + p[3] * z)) +
         z4 * ((p[4] + p[5] * z) + z2 * (p[6] + p[7] * z));
}
ext polynomial(const std::array<ext, 10>& p, ext z) {
  const ext z2 = z * z;
  const ext z4 = z2 * z2;
  const ext z8 = z4 * z4;
  return (((p[0] + p[1] * z) + z2 * (p[2] + p[3] * z)) +
          z4 * ((p[4] + p[5] * z) + z2 * (p[6] + p[7] * z))) +
         z8 * (p[8] + p[9] * z);
}

ext sin_kernel(ext r) { return r * polynomial(kExtended.sine, r * r); }
ext cos_kernel(ext r) { return polynomial(kExtended.cosine, r * r); }
using detail::atan_kernel;
using detail::cos_kernel;
using detail::sin_kernel;

// atan(t) for 0 <= t <= 8: atan(j/8) + atan(u), u = (t - j/8) / (1 + t j/8),
// |u| <= 1/16.
ext atan_of_point(ext t, int j) {
  const ext c = ext(j) / 8;
  const ext u = (t - c) / (1 + t * c);  // t - c is exact
  return detail::kAtanOfEighths[j].hi + u * polynomial(kExtended.arctangent, u * u);
}
ext atan_kernel(ext t) {
  // SSE, not the x87 control word.
  return atan_of_point(t, static_cast<int>(8 * static_cast<double>(t) + 0.5));
}
// The same for a double: the table point is found from it directly, beside
// the extended unit rather than after a conversion through memory.
ext atan_kernel(double x) { return atan_of_point(x, static_cast<int>(8 * x + 0.5)); }
// ---- sin, cos, tan -----------------------------------------------------

enum class Trig { sine, cosine, tangent };

// The function of x = n * pi/2 + r from the kernels of r; only the kernels
// that the quadrant needs are evaluated.
template <Trig f, typename Number>
Number by_quadrant(int n, Number r) {
  switch (f) {  // a constant: each function gets its own code
    case Trig::sine:
      return n == 0   ? sin_kernel(r)
             : n == 1 ? cos_kernel(r)
             : n == 2 ? -sin_kernel(r)
                      : -cos_kernel(r);
    case Trig::cosine:
      return n == 0   ? cos_kernel(r)
             : n == 1 ? -sin_kernel(r)
             : n == 2 ? -cos_kernel(r)
                      : sin_kernel(r);
    case Trig::tangent:
      break;
  }
  const Number s = sin_kernel(r);
  const Number c = cos_kernel(r);
  return n % 2 == 0 ? s / c : -(c / s);
}

// Relative error bounds of the extended-precision evaluations, in units of
// 2^-64: 8 for sin and cos, 16 for tan, 8 for atan, 16 for asin. Measured
// against a 200-bit reference over 300,000 arguments each, the largest
// errors were 3.3, 5.7, 2.6 and 4.9 units.
constexpr ext kKernelBound = 0x1p-61_ext;
constexpr ext kTangentBound = 0x1p-60_ext;
constexpr ext kAtanBound = 0x1p-61_ext;
constexpr ext kAsinBound = 0x1p-60_ext;

// For a finite x >= 0.
template <Trig f>
bool fast_path(double x, double& result) {
  switch (f) {
    case Trig::sine:
      return detail::fast::sin(x, result);
    case Trig::cosine:
      return detail::fast::cos(x, result);
    case Trig::tangent:
      break;
  }
  return detail::fast::tan(x, result);
}

// Above this magnitude the short reduction's remainder is used, with these
// error bounds relative to the result (tan; sin and cos), as derived in
// trig below. Named at namespace scope so that the literals are evaluated at
// compile time, not inside the template.
constexpr ext kShortRemainderFloor = 0x1p-20_ext;
constexpr ext kTangentReductionBound = 0x1p-62_ext;
constexpr ext kReductionBound = 0x1.1p-63_ext;

template <Trig f>
double trig(double x) {
  const ext bound = f == Trig::tangent ? kTangentBound : kKernelBound;
  double result;
  if (x < kShortReductionLimit && fast_path<f>(x, result)) return result;
  if (x <= 0x1.921fb54442d18p-1) {  // pi/4 rounded down: no reduction
    if (round_if_certain(by_quadrant<f>(0, ext{x}), bound, result)) return result;
    return round_pair(by_quadrant<f>(0, Pair{x, 0}));
  }
  if (x < kShortReductionLimit) {
    // The nearest multiple, in double arithmetic (a tie either way is fine,
    // and no conversion through the x87 control word): adding 1.5 * 2^52
    // rounds to a whole number, whose last bits are the multiple's.
    const double shifted = x * 0x1.45f306dc9c883p-1 + 0x1.8p52;  // x * 2/pi
    const int quadrant = static_cast<int>(std::bit_cast<std::uint64_t>(shifted) & 3);
    const ext n = shifted - 0x1.8p52;
    // x - n * part1 is exact (n * part1 has at most 64 bits and the
    // difference is below 1), and so is n * part2. The fast path takes their
    // sum with the rest rounded twice, within 2^-63 of r (the third part's
    // own error is below 2^-140 absolute); that changes sin and cos by at
    // most as much relatively (|r| cot r, |r| tan r <= 1 for |r| <= pi/4)
    // and tan by at most 1.6 times as much (2r / sin 2r).
    const ext exact = x - n * kHalfPiPart1;
    const ext second = -(n * kHalfPiPart2);
    const ext third = -(n * kHalfPiPart3);
    const ext rough = (exact + second) + third;
    const ext magnitude = houses::fabs(rough);
    if (magnitude > kShortRemainderFloor) {
      const ext reduction_bound = f == Trig::tangent ? kTangentReductionBound : kReductionBound;
      if (round_if_certain(by_quadrant<f>(quadrant, rough), bound + reduction_bound, result)) {
        return result;
      }
      // As a pair, r is good to 2^-140 absolute, 2^-120 of itself: the pair
      // kernels can take it as it is.
      Pair r = detail::two_sum(exact, second);
      r = r + Pair{third, 0};
      return round_pair(by_quadrant<f>(quadrant, r));
    }
  }
  const detail::QuarterTurns q = detail::reduce_quarter_turns(x);
  return round_pair(by_quadrant<f>(q.n, q.r));
}

double odd(double x, double (*positive)(double)) {
  return std::signbit(x) ? -positive(-x) : positive(x);
}

double sin_positive(double x) { return trig<Trig::sine>(x); }
double tan_positive(double x) { return trig<Trig::tangent>(x); }

// ---- atan, asin --------------------------------------------------------

double atan_positive(double x) {
  if (std::isinf(x)) return static_cast<double>(kHalfPi.hi);
  double result;
  if (detail::fast::atan(x, result)) return result;
  if (x <= 8) {
    if (round_if_certain(atan_kernel(x), kAtanBound, result)) return result;
    return round_pair(atan_kernel(Pair{x, 0}));
  }
  // atan(x) = pi/2 - atan(1/x), 1/x below 1/8.
  if (round_if_certain(kHalfPi.hi - atan_kernel(1 / ext{x}), kAtanBound, result)) return result;
  return round_pair(kHalfPi - atan_kernel(Pair{1, 0} / Pair{x, 0}));
}

// asin(a) = atan(a / s) = pi/2 - atan(s / a) with s = sqrt((1 - a)(1 + a)),
// whichever ratio is at most 1.
double asin_positive(double a) {
  if (a == 1) return static_cast<double>(kHalfPi.hi);
  double result;
  if (detail::fast::asin(a, result)) return result;
  {
    const ext s = houses::sqrt((1 - ext{a}) * (1 + ext{a}));
    const ext y = a <= s ? atan_kernel(a / s) : kHalfPi.hi - atan_kernel(s / a);
    if (round_if_certain(y, kAsinBound, result)) return result;
  }
  const Pair s = detail::sqrt(Pair(detail::two_sum(1, -ext{a})) * Pair(detail::two_sum(1, ext{a})));
  const Pair pa = {a, 0};
  return round_pair(a <= s.hi ? atan_kernel(pa / s) : kHalfPi - atan_kernel(s / pa));
}

// atan2 of b >= 0 and a >= 0, finite, not both zero, with the smaller over
// the larger as the argument of atan, for a point on the right (x > 0) or
// on the left. With r the ratio (rounded once, within 2^-64 of itself, which
// moves atan r by as little relatively) and a = atan r within 2^-61 of
// itself, the results below are within 2^-60: pi - a (at least 3a) and
// pi/2 +- a (at least a) add at most their constants' and their own
// rounding, 2^-63 each.
constexpr ext kAtan2Bound = 0x1p-60_ext;
constexpr Pair kPiPair = {2 * detail::kHalfPiHi, 2 * detail::kHalfPiMid};

double atan2_of_magnitudes(double b, double a, bool left) {
  double result;
  if (b <= a) {  // atan(b / a), or pi less it on the left
    const ext t = ext{b} / a;
    const ext y = left ? kPiPair.hi - atan_kernel(t) : atan_kernel(t);
    if (round_if_certain(y, kAtan2Bound, result)) return result;
    const Pair tp = Pair{b, 0} / Pair{a, 0};
    return round_pair(left ? kPiPair - atan_kernel(tp) : atan_kernel(tp));
  }
  // pi/2 less atan(a / b), or pi/2 and it on the left.
  const ext t = ext{a} / b;
  const ext y = left ? kHalfPi.hi + atan_kernel(t) : kHalfPi.hi - atan_kernel(t);
  if (round_if_certain(y, kAtan2Bound, result)) return result;
  const Pair tp = Pair{a, 0} / Pair{b, 0};
  return round_pair(left ? kHalfPi + atan_kernel(tp) : kHalfPi - atan_kernel(tp));
}

// pi, pi/2, 3 pi/4 and pi/4, rounded to the nearest double: the results of
// atan2 on the axes and for infinities.
constexpr double kPiRounded = 0x1.921fb54442d18p+1;
constexpr double kHalfPiRounded = 0x1.921fb54442d18p+0;
constexpr double kThreeQuarterPiRounded = 0x1.2d97c7f3321d2p+1;
constexpr double kQuarterPiRounded = 0x1.921fb54442d18p-1;

}  // namespace

double sin(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return x;
  return odd(x, sin_positive);
}

double cos(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return 1.0;
  return trig<Trig::cosine>(std::fabs(x));
}

double tan(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return x;
  return odd(x, tan_positive);
}

double atan(double x) {
  if (std::isnan(x)) return x;
  if (std::fabs(x) < kTiny) return x;
  return odd(x, atan_positive);
}

double asin(double x) {
  if (std::isnan(x)) return x;
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<double>::quiet_NaN();
  if (std::fabs(x) < kTiny) return x;
  return odd(x, asin_positive);
}

void sincos(double x, double& sine, double& cosine) {
  const double magnitude = std::fabs(x);
  if (magnitude >= kTiny && magnitude < kShortReductionLimit &&
      detail::fast::sincos(magnitude, sine, cosine)) {
    if (std::signbit(x)) sine = -sine;
    return;
  }
  sine = sin(x);
  cosine = cos(x);
}

double atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const bool left = std::signbit(x);
  double magnitude;
  if (std::isinf(y)) {
    magnitude = !std::isinf(x) ? kHalfPiRounded : left ? kThreeQuarterPiRounded : kQuarterPiRounded;
  } else if (y == 0 || std::isinf(x)) {
    magnitude = left ? kPiRounded : 0.0;
  } else if (x == 0) {
    magnitude = kHalfPiRounded;
  } else {
    magnitude = atan2_of_magnitudes(std::fabs(y), std::fabs(x), left);
  }
  return std::copysign(magnitude, y);
}

}  // namespace houses::rounded
