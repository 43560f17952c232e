// Reduction of an argument of sin, cos and tan to the nearest multiple of
// pi/2: x = n * pi/2 + r with |r| <= pi/4, exact for every finite double
// (the multiple is found with 1280 bits of 2/pi, more than the largest
// double needs).
#pragma once

#include "core/detail/extended_pair.h"

namespace houses::detail {

struct QuarterTurns {
  int n;   // the multiple of pi/2, modulo 4
  Pair r;  // the remainder, to about 2^-120 of its own size
};

// For a finite x >= 0.
QuarterTurns reduce_quarter_turns(double x);

// pi/2 to about 2^-192, as three extended values.
inline constexpr ext kHalfPiHi = 0xc.90fdaa22168c235p-3_ext;
inline constexpr ext kHalfPiMid = -0xe.ce675d1fc8f8cbbp-69_ext;
inline constexpr ext kHalfPiLo = -0xb.7ed8fbbacc19c6p-134_ext;

// pi/2 in three parts for a short reduction in extended precision: the
// first two have 48 bits, so that n times them is exact for n < 2^16.
inline constexpr ext kHalfPiPart1 = 0xc.90fdaa22169p-3_ext;
inline constexpr ext kHalfPiPart2 = -0xf.72cece675d2p-53_ext;
inline constexpr ext kHalfPiPart3 = 0xd.c1cd129024e088ap-107_ext;

}  // namespace houses::detail
