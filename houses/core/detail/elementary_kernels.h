// The pair-precision (about 120 bits) kernels of the correctly rounded
// functions, and their tables: what decides a rounding that extended
// precision leaves in doubt.
#pragma once

#include "core/detail/extended_pair.h"
#include "core/detail/quarter_turns.h"

namespace houses::detail {

// π/2 as a pair, the first two of the three parts in quarter_turns.h. The low part is negative
// because kHalfPiHi lies just above π/2, and at about a quarter of a unit in the last place of the
// high part it keeps Pair's half-unit rule. Dropping kHalfPiLo costs about 2^-130, well below what
// the kernels resolve. Both parts are exactly twice those of kAtanOfEighths[8], since atan 1 =
// π/4, so a change to either must keep them in step. Inside houses::detail this name hides the
// double houses::kHalfPi of angle_units.h, so an unqualified kHalfPi here is the pair.
inline constexpr Pair kHalfPi = {kHalfPiHi, kHalfPiMid};

// atan(j/8) for j = 0..64, as pairs: the table points of atan on [0, 8].
inline constexpr Pair kAtanOfEighths[65] = {
    {0.0_ext, 0.0_ext},
    {0xf.eadd4d5617b6e33p-7_ext, -0xd.da19d8305ddc422p-73_ext},
    {0xf.adbafc96406eb15p-6_ext, 0xd.b8f3debef442fcbp-71_ext},
    {0xb.7b0ca0f26f78474p-5_ext, -0xe.ab9bdba460376fap-70_ext},
    {0xe.d63382b0dda7b45p-5_ext, 0xd.fc88bd978751a07p-70_ext},
    {0x8.f005d5ef7f59f9bp-4_ext, 0xb.906bc2ccb886e8fp-69_ext},
    {0xa.4bc7d1934f70924p-4_ext, 0xc.d43f9522bed64f7p-71_ext},
    {0xb.8053e2bc2319e74p-4_ext, -0xd.3496ab7bd6eef0bp-70_ext},
    {0xc.90fdaa22168c235p-4_ext, -0xe.ce675d1fc8f8cbbp-70_ext},
    {0xd.81a79c324e43c83p-4_ext, -0x8.d6936f833465fccp-71_ext},
    {0xe.563e2bc237cf21bp-4_ext, 0xb.84eb4629acc53e6p-69_ext},
    {0xf.126ea2642ae8befp-4_ext, 0xb.184aaccf5eca2b9p-69_ext},
    {0xf.b985e940fb4d9p-4_ext, 0xf.10f5e197793c283p-69_ext},
    {0x8.273393bd00eb85cp-3_ext, 0x8.aa4b609f5b3249bp-68_ext},
    {0x8.69c7962dd04f486p-3_ext, -0xd.c231bfd6fd18477p-70_ext},
    {0x8.a58eeafc867076fp-3_ext, 0xd.2a8f59c05e72dafp-68_ext},
    {0x8.db70c975df22363p-3_ext, 0xd.19aa220a39af321p-68_ext},
    {0x9.0c3179fd6f1b291p-3_ext, 0xe.c51ad0e9022065dp-71_ext},
    {0x9.3877aad29d124b3p-3_ext, 0xa.728503d824f174cp-69_ext},
    {0x9.60d120eb36e1b05p-3_ext, 0xc.b562daa3a2312fdp-68_ext},
    {0x9.85b6bcb526d42c5p-3_ext, -0xa.cd3f11399c1b3e2p-68_ext},
    {0x9.a78fdd8cf584981p-3_ext, -0xa.192cc278ab655cp-69_ext},
    {0x9.c6b5367099a96edp-3_ext, 0xe.205d5fc28e4d1a1p-69_ext},
    {0x9.e3732859c023ad7p-3_ext, -0xe.26538c5c9832079p-69_ext},
    {0x9.fe0bb5bd42affecp-3_ext, -0x8.3477a7e21069cadp-68_ext},
    {0xa.16b8208fcf6092bp-3_ext, 0x8.db7f1089600550cp-71_ext},
    {0xa.2daa41b9a8d00cfp-3_ext, 0x9.4e5ddb5987f29cap-69_ext},
    {0xa.430da67df387faap-3_ext, 0xc.1616d36697a12e6p-68_ext},
    {0xa.57087e32c4d258ap-3_ext, -0xf.a289fd553defbd8p-72_ext},
    {0xa.69bc60cccd0678ep-3_ext, -0xa.f4c72a8390e2318p-70_ext},
    {0xa.7b46f533930bb27p-3_ext, -0xc.18353ff7c8829d8p-68_ext},
    {0xa.8bc27d0aa25cdb9p-3_ext, 0x8.e1bd41ff39f789dp-69_ext},
    {0xa.9b464a8f4e7e4d2p-3_ext, 0xb.86b75660f3ecea4p-70_ext},
    {0xa.a9e7245023b2605p-3_ext, -0xa.856c06bdd73932ep-69_ext},
    {0xa.b7b799d1f35371p-3_ext, 0x9.12290e13c49c59fp-68_ext},
    {0xa.c4c84ba6fe4d58fp-3_ext, 0xd.b788020a9ceab4ap-70_ext},
    {0xa.d1282908a7300c6p-3_ext, 0xb.4322778860de468p-70_ext},
    {0xa.dce4a4a606b9712p-3_ext, 0x9.869dc11aa313e2bp-69_ext},
    {0xa.e809e20d6d5ebfp-3_ext, 0xa.ee865375743cec6p-68_ext},
    {0xa.f2a2dcd8d263c9cp-3_ext, 0xe.a098459c6527025p-71_ext},
    {0xa.fcb98a92a42b6cfp-3_ext, -0xa.8d21da8e4d62b39p-70_ext},
    {0xb.0656f81f22265c7p-3_ext, -0xb.f1c8279dad3217p-68_ext},
    {0xb.0f83635495c46b8p-3_ext, -0xf.aa179d634a2051ap-68_ext},
    {0xb.18465150f71496ap-3_ext, -0xa.08aaee7a48f14c5p-68_ext},
    {0xb.20a6a204a63dc74p-3_ext, 0x9.f59a38c695f4e15p-70_ext},
    {0xb.28aaa156f9ada35p-3_ext, 0xf.29845f1953c5e65p-68_ext},
    {0xb.30581639b502f2ap-3_ext, -0xb.6afb332a0ed341fp-68_ext},
    {0xb.37b44ff3766b895p-3_ext, -0x9.4c52c54925f369ep-68_ext},
    {0xb.3ec431de4cde4c9p-3_ext, 0x8.5a3c2e6c89cbef1p-71_ext},
    {0xb.458c3dce9630433p-3_ext, 0xa.fac4a2546730ca6p-68_ext},
    {0xb.4c109d4ea82948dp-3_ext, -0xe.42146278cc9cbb6p-72_ext},
    {0xb.525529d562246bdp-3_ext, -0xe.34319b854ed3b4dp-68_ext},
    {0xb.585d74186037d06p-3_ext, -0xd.5c17fdb8587131ap-69_ext},
    {0xb.5e2cca95f9d88ccp-3_ext, -0x8.283ec2df63ac945p-68_ext},
    {0xb.63c63f6f58cab24p-3_ext, 0xe.6b5883ff86c3465p-68_ext},
    {0xb.692cada7aca1adap-3_ext, 0xf.9144e519f738501p-68_ext},
    {0xb.6e62bddab2fe5acp-3_ext, 0xd.e6ee1b5c659c97p-68_ext},
    {0xb.736aea7a6925838p-3_ext, -0xf.0948b845b037e04p-68_ext},
    {0xb.784783a1aff5e6bp-3_ext, -0xf.4e2e1be02c61ecbp-68_ext},
    {0xb.7cfab287e9f7b36p-3_ext, 0xe.1da7e87c771b031p-71_ext},
    {0xb.81867ca018cb71ap-3_ext, 0xf.3b4eef4fc3f3c09p-71_ext},
    {0xb.85ecc66cb219835p-3_ext, 0xb.2fcc081253f58e6p-69_ext},
    {0xb.8a2f56104451c05p-3_ext, -0x9.5e5ecca82d0a0fep-68_ext},
    {0xb.8e4fd5a20a593dap-3_ext, 0x8.aaf67246ee502a6p-68_ext},
    {0xb.924fd54cb510b52p-3_ext, -0xc.f862dfce618d83dp-68_ext},
};

// sin r and cos r for |r| <= pi/4, by their Taylor series to the 31st
// power (the remainder is below 2^-120).
Pair sin_kernel(Pair r);
// Sums the even series in z = r * r, so the sign of r has no effect and r = 0 gives exactly {1,
// 0}. For r = 0.5, z is 0.25 and the terms 1 - 0.125 + 0.00260417 - 0.00002170 + 0.0000001 already
// give 0.8775826. Terms from z^10 on are summed in extended precision alone, which is accurate
// enough only while z stays below 0.617. The range of r is not checked: a larger r loses accuracy
// silently, so reduce with reduce_quarter_turns first. Its n then says which kernel and sign
// apply: for n = 1, cos x is -sin_kernel(r), not cos_kernel(r).
Pair cos_kernel(Pair r);

// atan t for 0 <= t <= 8: atan(j/8) + atan(u), u = (t - j/8) / (1 + t j/8),
// |u| <= 1/16, by the series to the 31st power.
Pair atan_kernel(Pair t);

}  // namespace houses::detail
