// The fast paths of sin, cos, tan, atan and asin four arguments at a time,
// in AVX2 registers with fused multiply-add (this file is compiled with
// -mavx2 -mfma on x86-64; fast_paths.cpp calls it only where the processor
// has both).
//
// Every lane makes exactly the operations of the scalar kernels in
// fast_kernels.inc, in the same order, each rounded once as there (the
// product's error by a fused multiply-add, as the fused build takes it): the
// same double in each lane as the scalar fast path gives, and the same
// verdict of its rounding test. The derivations and error bounds are those
// beside the scalar code. A lane the scalar path would turn back (the
// rounding in doubt, or an argument next to a multiple of pi/2 that it
// reduces again more finely) is turned back here too, as a NaN.
#include <immintrin.h>

#include <cstdint>
#include <limits>

#include "core/detail/fast_paths.h"
#include "core/detail/fast_tables.h"

namespace houses::detail::fast::wide {
namespace {

using V = __m256d;

inline V all(double c) { return _mm256_set1_pd(c); }
inline V add(V a, V b) { return _mm256_add_pd(a, b); }
inline V sub(V a, V b) { return _mm256_sub_pd(a, b); }
inline V mul(V a, V b) { return _mm256_mul_pd(a, b); }
inline V quotient(V a, V b) { return _mm256_div_pd(a, b); }
inline V negated(V a) { return _mm256_xor_pd(a, all(-0.0)); }
inline V magnitude(V a) { return _mm256_andnot_pd(all(-0.0), a); }

struct Dd {
  V hi, lo;
};

inline Dd two_sum(V a, V b) {
  const V s = add(a, b);
  const V bb = sub(s, a);
  return {s, add(sub(a, sub(s, bb)), sub(b, bb))};
}

inline Dd quick_two_sum(V a, V b) {
  const V s = add(a, b);
  return {s, sub(b, sub(s, a))};
}

inline Dd two_product(V a, V b) {
  const V p = mul(a, b);
  return {p, _mm256_fmsub_pd(a, b, p)};  // fma(a, b, -p)
}

inline Dd divide(Dd x, Dd y) {
  const V q1 = quotient(x.hi, y.hi);
  const Dd p = two_product(q1, y.hi);
  const V remainder = sub(add(sub(sub(x.hi, p.hi), p.lo), x.lo), mul(q1, y.lo));
  return quick_two_sum(q1, quotient(remainder, y.hi));
}

inline Dd negate(Dd x) { return {negated(x.hi), negated(x.lo)}; }

// The rounding test: the results, and a mask of the lanes it settles.
inline V round_if_certain(Dd y, double bound, V& settled) {
  const Dd n = two_sum(y.hi, y.lo);
  const V margin = mul(magnitude(n.hi), all(bound));
  const V up = add(n.hi, add(n.lo, margin));
  const V down = add(n.hi, sub(n.lo, margin));
  settled = _mm256_and_pd(settled, _mm256_cmp_pd(up, down, _CMP_EQ_OQ));
  return up;
}

constexpr double kTrigBound = 0x1p-64;
constexpr double kTanBound = 0x1p-63;

struct Reduced {
  Dd sin_a, cos_a, sin_r, q;
};

inline Dd table_pairs(const DoublePair* table, __m256i index) {
  const __m256i slots = _mm256_slli_epi64(index, 1);  // two doubles to an entry
  return {_mm256_i64gather_pd(&table[0].hi, slots, 8), _mm256_i64gather_pd(&table[0].lo, slots, 8)};
}

// `settled` keeps the lanes the scalar reduction does not turn back.
inline Reduced reduce(V x, V& settled) {
  const V shifted = add(mul(x, all(kStepsPerRadian)), all(0x1.8p52));
  const __m256i j = _mm256_and_si256(_mm256_castpd_si256(shifted), _mm256_set1_epi64x(511));
  const V k = sub(shifted, all(0x1.8p52));
  const V a = sub(x, mul(k, all(kStepHi)));
  Dd r = two_sum(a, negated(mul(k, all(kStepMid))));
  r = two_sum(r.hi, sub(r.lo, mul(k, all(kStepLo))));
  const __m256i i = _mm256_and_si256(j, _mm256_set1_epi64x(127));
  const V at_quarter = _mm256_castsi256_pd(_mm256_cmpeq_epi64(i, _mm256_setzero_si256()));
  const V refined =
      _mm256_and_pd(_mm256_and_pd(at_quarter, _mm256_cmp_pd(k, _mm256_setzero_pd(), _CMP_NEQ_OQ)),
                    _mm256_cmp_pd(magnitude(r.hi), all(0x1p-20), _CMP_LT_OQ));
  settled = _mm256_andnot_pd(refined, settled);

  Reduced out;
  const V r2 = mul(r.hi, r.hi);
  const V cubic =
      mul(mul(r.hi, r2),
          add(all(-0x1.5555555555555p-3),
              mul(r2, add(all(0x1.1111111111111p-7), mul(r2, all(-0x1.a01a01a01a01ap-13))))));
  out.sin_r = quick_two_sum(r.hi, add(r.lo, cubic));
  const Dd square = two_product(r.hi, r.hi);
  const V quartic =
      mul(mul(r2, r2),
          add(all(0x1.5555555555555p-5),
              mul(r2, add(all(-0x1.6c16c16c16c17p-10), mul(r2, all(0x1.a01a01a01a01ap-16))))));
  out.q = quick_two_sum(mul(all(-0.5), square.hi),
                        add(sub(mul(all(-0.5), square.lo), mul(r.hi, r.lo)), quartic));
  out.sin_a = table_pairs(kSinOfSteps, j);
  out.cos_a = table_pairs(
      kSinOfSteps,
      _mm256_and_si256(_mm256_add_epi64(j, _mm256_set1_epi64x(128)), _mm256_set1_epi64x(511)));
  return out;
}

inline Dd combine(Dd u, Dd v, const Reduced& t) {
  const Dd p = two_product(v.hi, t.sin_r.hi);
  const Dd h = two_sum(u.hi, p.hi);
  const V small = add(add(add(mul(u.hi, t.q.lo), mul(v.hi, t.sin_r.lo)), mul(v.lo, t.sin_r.hi)),
                      add(u.lo, p.lo));
  return {h.hi, add(h.lo, add(small, mul(u.hi, t.q.hi)))};
}

enum class Trig { sine, cosine, tangent };

template <Trig f>
V four(V x) {
  const V a = magnitude(x);
  V settled = _mm256_and_pd(_mm256_cmp_pd(a, all(0x1p-28), _CMP_GE_OQ),
                            _mm256_cmp_pd(a, all(65536.0), _CMP_LT_OQ));
  const Reduced t = reduce(a, settled);
  V y;
  switch (f) {
    case Trig::sine:
      y = round_if_certain(combine(t.sin_a, t.cos_a, t), kTrigBound, settled);
      break;
    case Trig::cosine:
      y = round_if_certain(combine(t.cos_a, negate(t.sin_a), t), kTrigBound, settled);
      break;
    case Trig::tangent: {
      const Dd s = combine(t.sin_a, t.cos_a, t);
      const Dd c = combine(t.cos_a, negate(t.sin_a), t);
      y = round_if_certain(divide(two_sum(s.hi, s.lo), two_sum(c.hi, c.lo)), kTanBound, settled);
      break;
    }
  }
  // sin and tan are odd: the sign of x on the result of |x|.
  if (f != Trig::cosine) y = _mm256_xor_pd(y, _mm256_and_pd(x, all(-0.0)));
  return _mm256_blendv_pd(all(std::numeric_limits<double>::quiet_NaN()), y, settled);
}

constexpr double kAtanBound = 0x1p-64;

inline V pick(V where, V then, V otherwise) { return _mm256_blendv_pd(otherwise, then, where); }
inline Dd pick(V where, Dd then, Dd otherwise) {
  return {pick(where, then.hi, otherwise.hi), pick(where, then.lo, otherwise.lo)};
}

// u^3 (-1/3 + z (1/5 + z (-1/7 + z/9))), z = u^2, from u's high part.
inline V atan_tail(V u) {
  const V z = mul(u, u);
  return mul(
      mul(u, z),
      add(all(-0x1.5555555555555p-2),
          mul(z, add(all(0x1.999999999999ap-3),
                     mul(z, add(all(-0x1.2492492492492p-3), mul(z, all(0x1.c71c71c71c71cp-4))))))));
}

// atan c + u + tail (c = j/64, the table's pair), or pi/2 less it in the
// lanes of `far`, before the rounding test; the far sum is made only when
// some lane needs it.
inline Dd atan_sum(__m128i j, Dd u, V far, bool any_far) {
  const V tail = atan_tail(u.hi);
  const Dd table = table_pairs(kAtanOfSixtyFourths, _mm256_cvtepi32_epi64(j));
  const Dd s = two_sum(table.hi, u.hi);
  const Dd near = {s.hi, add(add(add(table.lo, u.lo), tail), s.lo)};
  if (!any_far) return near;
  const Dd first = two_sum(all(kHalfPi.hi), negated(table.hi));
  const Dd second = two_sum(first.hi, negated(u.hi));
  const V low = add(add(sub(sub(sub(all(kHalfPi.lo), table.lo), u.lo), tail), first.lo), second.lo);
  return pick(far, Dd{second.hi, low}, near);
}

// Up to 8 from x itself, above 8 from y = 1/x as a pair: the lanes of each
// side make their own side's operations, and where both sides differ only
// in their operands (the table point, its product and difference) one
// instruction serves both.
V four_atan(V x) {
  const V a = magnitude(x);
  V settled = _mm256_and_pd(_mm256_cmp_pd(a, all(0x1p-28), _CMP_GE_OQ),
                            _mm256_cmp_pd(a, all(0x1p53), _CMP_LT_OQ));
  const V far = _mm256_cmp_pd(a, all(8.0), _CMP_GT_OQ);
  const bool any_far = _mm256_movemask_pd(_mm256_and_pd(far, settled)) != 0;
  V t = a;
  Dd y = {a, _mm256_setzero_pd()};
  if (any_far) {
    const V q = quotient(all(1.0), a);
    const Dd qx = two_product(q, a);
    y = quick_two_sum(q, quotient(sub(sub(all(1.0), qx.hi), qx.lo), a));
    t = pick(far, y.hi, a);
  }
  // A NaN lane takes the table's last point, and is turned back.
  t = _mm256_min_pd(t, all(8.0));
  const __m128i j = _mm256_cvttpd_epi32(add(mul(all(64.0), t), all(0.5)));
  const V c = quotient(_mm256_cvtepi32_pd(j), all(64.0));
  const Dd p = two_product(t, c);
  const Dd one_plus = two_sum(all(1.0), p.hi);
  const Dd difference = two_sum(t, negated(c));
  Dd numerator = difference;
  Dd denominator = quick_two_sum(one_plus.hi, add(one_plus.lo, p.lo));
  if (any_far) {
    numerator = pick(far, quick_two_sum(difference.hi, add(difference.lo, y.lo)), numerator);
    denominator = pick(far, quick_two_sum(one_plus.hi, add(one_plus.lo, add(p.lo, mul(y.lo, c)))),
                       denominator);
  }
  const Dd u = divide(numerator, denominator);
  V result = round_if_certain(atan_sum(j, u, far, any_far), kAtanBound, settled);
  result = _mm256_xor_pd(result, _mm256_and_pd(x, all(-0.0)));  // atan is odd
  return _mm256_blendv_pd(all(std::numeric_limits<double>::quiet_NaN()), result, settled);
}

// asin a as atan t, t = a / s with s = sqrt((1 - a)(1 + a)) as a pair, by
// the table point nearest t, or nearest 1 / t where a > 8 s (the quotient
// never formed): both sides' numerators and denominators are sums of the
// same products with the operands exchanged, taken by one instruction with
// each lane's own operands; their low parts differ, and are both made where
// some lane needs the far side.
V four_asin(V x) {
  const V a = magnitude(x);
  V settled = _mm256_and_pd(_mm256_cmp_pd(a, all(0x1p-28), _CMP_GE_OQ),
                            _mm256_cmp_pd(a, all(1.0), _CMP_LT_OQ));
  const Dd below = two_sum(all(1.0), negated(a));
  const Dd above = two_sum(all(1.0), a);
  const Dd square = two_product(below.hi, above.hi);
  const Dd d = quick_two_sum(square.hi,
                             add(square.lo, add(mul(below.hi, above.lo), mul(below.lo, above.hi))));
  const V r = _mm256_sqrt_pd(d.hi);
  const Dd rr = two_product(r, r);
  const Dd s =
      quick_two_sum(r, quotient(add(sub(sub(d.hi, rr.hi), rr.lo), d.lo), mul(all(2.0), r)));
  const V far = _mm256_cmp_pd(a, mul(all(8.0), r), _CMP_NLE_UQ);
  const bool any_far = _mm256_movemask_pd(_mm256_and_pd(far, settled)) != 0;
  // A NaN lane takes the table's last point, and is turned back.
  const V ratio = _mm256_min_pd(quotient(pick(far, r, a), pick(far, a, r)), all(8.0));
  const __m128i j = _mm256_cvttpd_epi32(add(mul(all(64.0), ratio), all(0.5)));
  const V c = quotient(_mm256_cvtepi32_pd(j), all(64.0));
  const Dd cs = two_product(c, s.hi);
  const Dd ca = two_product(c, a);
  const Dd numerator = two_sum(pick(far, s.hi, a), negated(pick(far, ca.hi, cs.hi)));
  const Dd denominator = two_sum(pick(far, a, s.hi), pick(far, cs.hi, ca.hi));
  const V cs_low = add(cs.lo, mul(c, s.lo));
  V numerator_low = sub(numerator.lo, cs_low);
  V denominator_low = add(denominator.lo, add(s.lo, ca.lo));
  if (any_far) {
    numerator_low = pick(far, add(numerator.lo, sub(s.lo, ca.lo)), numerator_low);
    denominator_low = pick(far, add(denominator.lo, cs_low), denominator_low);
  }
  const Dd u = divide(quick_two_sum(numerator.hi, numerator_low),
                      quick_two_sum(denominator.hi, denominator_low));
  V result = round_if_certain(atan_sum(j, u, far, any_far), kAtanBound, settled);
  result = _mm256_xor_pd(result, _mm256_and_pd(x, all(-0.0)));  // asin is odd
  return _mm256_blendv_pd(all(std::numeric_limits<double>::quiet_NaN()), result, settled);
}

template <V (*four)(V)>
void each(const double* x, double* y, int n) {
  int k = 0;
  for (; k + 4 <= n; k += 4) _mm256_storeu_pd(y + k, four(_mm256_loadu_pd(x + k)));
  if (k == n) return;
  // The last one to three, with lanes of 1 beside them.
  alignas(32) double in[4] = {1, 1, 1, 1}, out[4];
  for (int m = 0; m < n - k; ++m) in[m] = x[k + m];
  _mm256_store_pd(out, four(_mm256_load_pd(in)));
  for (int m = 0; m < n - k; ++m) y[k + m] = out[m];
}

}  // namespace

void sin_each(const double* x, double* y, int n) { each<four<Trig::sine>>(x, y, n); }
void cos_each(const double* x, double* y, int n) { each<four<Trig::cosine>>(x, y, n); }
void tan_each(const double* x, double* y, int n) { each<four<Trig::tangent>>(x, y, n); }
void atan_each(const double* x, double* y, int n) { each<four_atan>(x, y, n); }
void asin_each(const double* x, double* y, int n) { each<four_asin>(x, y, n); }

}  // namespace houses::detail::fast::wide
