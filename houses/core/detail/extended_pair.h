// A real number as the unevaluated sum of two extended values (core/
// extended.h), hi + lo with |lo| <= half a unit in the last place of hi:
// about 128 bits. The sums and products are the error-free transformations
// of Knuth and Dekker, which hold for any binary precision under
// round-to-nearest; the split constant is 2^32 + 1 for the 64-bit
// significand of `ext`, whatever the host's long double. Relies on
// -ffp-contract=off.
#pragma once

#include "core/extended.h"

namespace houses::detail {

struct Pair {
  ext hi;
  ext lo;
};

// a + b exactly, for any a and b.
inline Pair two_sum(ext a, ext b) {
  const ext s = a + b;
  const ext bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a == 0).
inline Pair quick_two_sum(ext a, ext b) {
  const ext s = a + b;
  return {s, b - (s - a)};
}

inline void split(ext a, ext& high, ext& low) {
  constexpr ext kSplitter = 4294967297_ext;  // 2^32 + 1
  const ext t = kSplitter * a;
  high = t - (t - a);
  low = a - high;
}

// a * b exactly (barring underflow).
inline Pair two_product(ext a, ext b) {
  const ext p = a * b;
  ext ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline Pair operator+(Pair x, Pair y) {
  Pair s = two_sum(x.hi, y.hi);
  const Pair t = two_sum(x.lo, y.lo);
  s.lo += t.hi;
  s = quick_two_sum(s.hi, s.lo);
  s.lo += t.lo;
  return quick_two_sum(s.hi, s.lo);
}

inline Pair operator-(Pair x) { return {-x.hi, -x.lo}; }
inline Pair operator-(Pair x, Pair y) { return x + -y; }

inline Pair operator*(Pair x, Pair y) {
  Pair p = two_product(x.hi, y.hi);
  p.lo += x.hi * y.lo + x.lo * y.hi;
  return quick_two_sum(p.hi, p.lo);
}

inline Pair operator/(Pair x, Pair y) {
  const ext q1 = x.hi / y.hi;
  Pair r = x - y * Pair{q1, 0};
  const ext q2 = r.hi / y.hi;
  r = r - y * Pair{q2, 0};
  const ext q3 = r.hi / y.hi;
  return quick_two_sum(q1, q2) + Pair{q3, 0};
}

inline Pair sqrt(Pair x) {
  if (x.hi <= 0) return {0, 0};
  const ext s = houses::sqrt(x.hi);
  const Pair e = x - two_product(s, s);
  return quick_two_sum(s, (e.hi + e.lo) / (2 * s));
}

}  // namespace houses::detail
