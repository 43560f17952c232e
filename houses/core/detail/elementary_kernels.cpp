#include "core/detail/elementary_kernels.h"

#include <array>
#include <cmath>

namespace houses::detail {
namespace {

// Taylor coefficients (-1)^k / (2k+1)! and (-1)^k / (2k)!, and the atan
// series' (-1)^k / (2k+1), for the pair evaluation.
constexpr int kPairTerms = 16;
struct PairCoefficients {
  std::array<Pair, kPairTerms> sine, cosine, arctangent;
  PairCoefficients() {
    Pair s = {1, 0}, c = {1, 0};
    for (int k = 0; k < kPairTerms; ++k) {
      sine[k] = s;
      cosine[k] = c;
      arctangent[k] = Pair{k % 2 == 0 ? 1.0_ext : -1.0_ext, 0} / Pair{ext(2 * k + 1), 0};
      s = -(s / Pair{ext((2 * k + 2) * (2 * k + 3)), 0});
      c = -(c / Pair{ext((2 * k + 1) * (2 * k + 2)), 0});
    }
  }
};
const PairCoefficients& pair_coefficients() {
  static const PairCoefficients coefficients;
  return coefficients;
}

// p[0] + p[1] z + ... + p[15] z^15, the terms from the `exact`-th on in
// extended precision: where z^exact p[exact] is below 2^-56 of the sum, their
// rounding errors (a few units of 2^-64 of their sum, that of dropping z.lo
// and the coefficients' lo parts included) stay below 2^-118 of it.
Pair horner(const std::array<Pair, kPairTerms>& p, Pair z, int exact) {
  ext tail = p[kPairTerms - 1].hi;
  for (int k = kPairTerms - 2; k >= exact; --k) tail = p[k].hi + z.hi * tail;
  Pair sum = {tail, 0};
  for (int k = exact - 1; k >= 0; --k) sum = p[k] + z * sum;
  return sum;
}

// Where the extended tail starts: with z = r^2 <= (pi/4)^2 < 0.617,
// z^9 / 19! < 2^-62 and z^10 / 20! < 2^-68 (sine, cosine); with
// z = u^2 <= 2^-8, z^8 / 17 < 2^-68 (arctangent).
constexpr int kSineExact = 9;
constexpr int kCosineExact = 10;
constexpr int kArctangentExact = 8;

}  // namespace

Pair sin_kernel(Pair r) { return r * horner(pair_coefficients().sine, r * r, kSineExact); }
Pair cos_kernel(Pair r) { return horner(pair_coefficients().cosine, r * r, kCosineExact); }

Pair atan_kernel(Pair t) {
  const int j =
      static_cast<int>(8 * static_cast<double>(t.hi) + 0.5);  // SSE, not the x87 control word
  const Pair c = {ext(j) / 8, 0};
  const Pair u = (t - c) / (Pair{1, 0} + t * c);
  return kAtanOfEighths[j] + u * horner(pair_coefficients().arctangent, u * u, kArctangentExact);
}

}  // namespace houses::detail
