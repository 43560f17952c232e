#include "core/detail/elementary_kernels.h"

#include <array>
#include <cmath>

namespace houses::detail {
namespace {

using ld = long double;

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
      arctangent[k] = Pair{k % 2 == 0 ? 1.0L : -1.0L, 0} / Pair{ld(2 * k + 1), 0};
      s = -(s / Pair{ld((2 * k + 2) * (2 * k + 3)), 0});
      c = -(c / Pair{ld((2 * k + 1) * (2 * k + 2)), 0});
    }
  }
};
const PairCoefficients& pair_coefficients() {
  static const PairCoefficients coefficients;
  return coefficients;
}

Pair horner(const std::array<Pair, kPairTerms>& p, Pair z) {
  Pair sum = p[kPairTerms - 1];
  for (int k = kPairTerms - 2; k >= 0; --k) sum = p[k] + z * sum;
  return sum;
}

}  // namespace

Pair sin_kernel(Pair r) { return r * horner(pair_coefficients().sine, r * r); }
Pair cos_kernel(Pair r) { return horner(pair_coefficients().cosine, r * r); }

Pair atan_kernel(Pair t) {
  const int j =
      static_cast<int>(8 * static_cast<double>(t.hi) + 0.5);  // SSE, not the x87 control word
  const Pair c = {ld(j) / 8, 0};
  const Pair u = (t - c) / (Pair{1, 0} + t * c);
  return kAtanOfEighths[j] + u * horner(pair_coefficients().arctangent, u * u);
}

}  // namespace houses::detail
