// The pair-precision (about 120 bits) kernels of the correctly rounded
// functions, and their tables: what decides a rounding that extended
// precision leaves in doubt.
#pragma once

#include "core/detail/extended_pair.h"
#include "core/detail/quarter_turns.h"

namespace houses::detail {

inline constexpr Pair kHalfPi = {kHalfPiHi, kHalfPiMid};

// atan(j/8) for j = 0..8, as pairs.
inline constexpr Pair kAtanOfEighths[9] = {
    {0.0L, 0.0L},
    {0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305ddc422p-73L},
    {0xf.adbafc96406eb15p-6L, 0xd.b8f3debef442fcbp-71L},
    {0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba460376fap-70L},
    {0xe.d63382b0dda7b45p-5L, 0xd.fc88bd978751a07p-70L},
    {0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb886e8fp-69L},
    {0xa.4bc7d1934f70924p-4L, 0xc.d43f9522bed64f7p-71L},
    {0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6eef0bp-70L},
    {0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L},
};

// sin r and cos r for |r| <= pi/4, by their Taylor series to the 31st
// power (the remainder is below 2^-120).
Pair sin_kernel(Pair r);
Pair cos_kernel(Pair r);

// atan t for 0 <= t <= 1: atan(j/8) + atan(u), u = (t - j/8) / (1 + t j/8),
// |u| <= 1/16, by the series to the 31st power.
Pair atan_kernel(Pair t);

}  // namespace houses::detail
