// The insides of the correctly rounded functions, checked to about 120 bits:
// the reduction by multiples of pi/2 against remainders worked out to 3000
// bits elsewhere, one argument for each 32 bits of exponent (so that every
// word of the 2/pi table is used), and the tables against identities.
#include "core/detail/elementary_kernels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/detail/extended_pair.h"
#include "core/detail/quarter_turns.h"
#include "ext_testing.h"

namespace houses::detail {
namespace {

using ld = ext;

// |got - expected| <= 2^-bits |expected|, both read as pairs.
::testing::AssertionResult close(Pair got, Pair expected, int bits) {
  // The subtraction is done on pairs, and only the small difference is folded into one `ext`.
  // Folding each side first would round both to 64 bits and hide errors near 2^-118.
  const Pair difference = got - expected;
  const ext error = houses::fabs(difference.hi + difference.lo);
  // The allowance scales with the expected value: for 1 and 116 bits it is 2^-116. For an expected
  // zero it is zero, so only an exact result passes.
  const ext allowed = houses::ldexp(houses::fabs(expected.hi), -bits);
  if (error <= allowed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << "got " << got.hi << " + " << got.lo << ", expected " << expected.hi
         << " + " << expected.lo << ", off by " << error;
}

TEST(QuarterTurns, RemaindersFromTheSmallestToTheLargestExponents) {
  struct Case {
    double x;
    // The quarter turns modulo 4, with the remainder taken from the nearest multiple of pi/2, so
    // it may be negative and stays within pi/4 in size. In the first case x is about 1.1096: one
    // quarter turn, 1.5708, leaves about -0.4612.
    int n;
    ext r_hi, r_lo;
  };
  const Case cases[] = {
      {0x1.1c0d57f10c894p+0, 1, -0xe.c24baa66c9088d3p-5_ext, -0x9.8cc51701b839a25p-72_ext},
      {0x1.43f04a6ece53dp+32, 2, 0xb.8f338132c11e412p-7_ext, 0x9.202cc3d3a92c73ep-74_ext},
      {0x1.e2b8410510668p+64, 1, 0x9.805e760b65dd34ap-6_ext, -0xe.b278e3e79bcc222p-73_ext},
      {0x1.d5f2e30a9e502p+96, 2, 0xb.0b7d904cd9a05ddp-4_ext, 0x9.2f96a0fae9286aep-69_ext},
      {0x1.535c8ea8a4e06p+128, 0, 0xa.877db9feb8ccd16p-4_ext, 0xa.5d09dc9937ebe01p-70_ext},
      {0x1.8f7b1bac9609ep+160, 0, -0xb.00b77bb9e57b549p-4_ext, 0xf.2295317c05967dfp-69_ext},
      {0x1.cb3af63658795p+192, 1, -0x8.4e13456085734a9p-5_ext, -0xf.ec5fd8bd144cad2p-70_ext},
      {0x1.6438f14dfe833p+224, 2, -0xb.1354e4205e23287p-6_ext, -0xb.792935454e25071p-72_ext},
      {0x1.d0af9825c659fp+256, 3, -0x9.f5efa731df466a8p-4_ext, 0xf.05d5af4c64899ep-70_ext},
      {0x1.302bd02b522a8p+288, 1, -0x9.5e04ed27a329d67p-4_ext, 0xf.f27f1389a9cee26p-69_ext},
      {0x1.fd70522e931f8p+320, 0, -0xb.8e9e73c5e43138bp-4_ext, 0xc.99e805331b0f5d9p-69_ext},
      {0x1.fba9a1630e23cp+352, 2, 0x9.9c09b83f3f32ad8p-4_ext, -0xe.2f5666399c0f475p-69_ext},
      {0x1.29616ccb5e001p+384, 1, -0xe.b1bab126a48ee53p-5_ext, -0x8.68e357dc3e2b0fbp-70_ext},
      {0x1.d37bf421a1818p+416, 2, 0xb.452f373dd695c0bp-5_ext, -0xb.29500ae848be775p-74_ext},
      {0x1.7a5b1baa844cp+448, 3, -0xb.3e325eaad5113a3p-8_ext, 0xd.b1cd94d198a199ep-73_ext},
      {0x1.552e421879d83p+480, 2, 0xf.a8fe25d1dd7b6cfp-5_ext, -0xb.9f1c084c916e767p-73_ext},
      {0x1.a92e8eaf3493ep+512, 3, -0xc.58f76720e6d4978p-4_ext, 0xe.8024de85aad4145p-69_ext},
      {0x1.5fe48bdeead12p+544, 3, 0xf.e4ca2e3a1afe3ap-5_ext, 0xc.6f4f5ecb3bc7242p-73_ext},
      {0x1.618d3e487ffb5p+576, 0, 0x9.a48c68b009cc55ap-4_ext, -0xf.340c0de2d1a5536p-69_ext},
      {0x1.5cd158ba16a76p+608, 1, -0x9.710039a7194f952p-5_ext, -0x9.e4c619f5e17169bp-74_ext},
      {0x1.07727df42b81cp+640, 1, -0x9.cb84700e32ea447p-6_ext, 0xe.077e057424b46p-71_ext},
      {0x1.16e635e91fb5ap+672, 2, 0xd.88f3ef2a57a7f6bp-7_ext, 0xd.5e085309f01de9dp-73_ext},
      {0x1.38c4ac26c847p+704, 0, 0xd.8443905f398b867p-6_ext, 0xa.e89c6e0f408b79cp-73_ext},
      {0x1.8ade8c37577c6p+736, 0, 0xb.10d1f15ac23d385p-4_ext, -0x9.a36f08b7f7a89f2p-69_ext},
      {0x1.a7e5b8ad61158p+768, 1, 0xc.d30c04b1339f29ep-6_ext, 0xe.a0c61e3ab9655a3p-72_ext},
      {0x1.83785723e5c9cp+800, 3, 0xa.a3215402d348ap-4_ext, -0x9.3048d51270388cbp-70_ext},
      {0x1.dab33022a4b9cp+832, 3, -0x8.ae4aefeac2eb10dp-4_ext, -0xe.ad7581efce2df22p-69_ext},
      {0x1.41b96ab112ea4p+864, 1, 0xb.bbdb7fcdbc6feafp-8_ext, -0xf.0824f20ff168151p-73_ext},
      {0x1.4b0e14fa2fee1p+896, 1, -0xa.13084bc55b728e8p-4_ext, 0xc.a7eb95a4a22846ep-70_ext},
      {0x1.7402f3fb0a0a5p+928, 3, 0xe.63e2913c5ebe2e7p-10_ext, 0xa.e47f546a09ead16p-76_ext},
      {0x1.f33082c146e3dp+960, 2, -0x9.8a771acec537943p-8_ext, 0xa.f2f8414b67febcbp-74_ext},
      {0x1.087799f31d30cp+992, 0, -0xc.9663d9f3300ab45p-7_ext, 0xc.5a6dabca71a6051p-73_ext},
      // The double nearest to a multiple of pi/2, and the largest double.
      {0x1.6ac5b262ca1ffp+849, 1, 0x8.a5739735d1177a3p-64_ext, 0x8.875c41378eb05f9p-133_ext},
      {0x1.fffffffffffffp+1023, 2, -0xa.298107f8359cb5fp-11_ext, -0xb.4409e1279feef08p-76_ext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hexfloat << c.x);
    const QuarterTurns q = reduce_quarter_turns(c.x);
    EXPECT_EQ(q.n, c.n);
    // The 118 bits are relative to the remainder, not to x. For the argument nearest a multiple of
    // pi/2 the remainder is only about 2^-61, so the reduction must be right to about 2^-179 in
    // absolute terms.
    EXPECT_TRUE(close(q.r, {c.r_hi, c.r_lo}, 118));
  }
}

TEST(QuarterTurns, ThePartsOfHalfPiAddUpAndTheFirstTwoAreShort) {
  const Pair parts = Pair{kHalfPiPart1, 0} + Pair{kHalfPiPart2, 0} + Pair{kHalfPiPart3, 0};
  EXPECT_TRUE(close(parts, Pair{kHalfPiHi, kHalfPiMid} + Pair{kHalfPiLo, 0}, 150));
  // A part of 48 bits times a whole number below 2^16 fits the 64-bit significand of `ext`
  // exactly. The third part is left out here because it carries the rest of the value and need not
  // be short.
  for (ext part : {kHalfPiPart1, kHalfPiPart2}) {
    // As a double with its last 5 of 53 bits zero.
    const double d = static_cast<double>(part);
    // This has to hold for the next check to mean anything: if the cast had rounded the part, the
    // low bits of `d` would say nothing about it.
    EXPECT_EQ(ext{d}, part);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d) & 0x1f, 0u) << "more than 48 bits";
  }
}

TEST(ElementaryKernels, TangentOfEachTableAngleIsItsEighth) {
  const Pair half_pi = {kHalfPiHi, kHalfPiMid};
  // Entry j is the angle whose tangent is j/8, up to 8 at j = 64. Entry 0 is left out, since a
  // tangent of zero would leave `close` no allowance.
  for (int j = 1; j <= 64; ++j) {
    SCOPED_TRACE(j);
    const Pair angle = kAtanOfEighths[j];
    if (j <= 8) {
      // Up to j = 8, where the tangent is 1, the angle is at most pi/4 and goes to the kernels as
      // it is. j/8 is exact in one `ext`, so its second word is zero.
      EXPECT_TRUE(close(sin_kernel(angle) / cos_kernel(angle), {j / 8_ext, 0}, 116));
    } else {
      // Beyond pi/4 the complement is within the kernels' range:
      // tan(pi/2 - angle) = 8/j.
      const Pair complement = half_pi - angle;
      // For j = 16 the tangent is 2 and that of the complement 0.5. 8/j is mostly not exact in
      // binary, so it is divided as pairs. The subtraction cancels leading bits, nearly four at j
      // = 64 where about 0.124 is left of 1.571, and the limit here is 114 bits instead of 116.
      EXPECT_TRUE(
          close(sin_kernel(complement) / cos_kernel(complement), Pair{8, 0} / Pair{ld(j), 0}, 114));
    }
  }
}

TEST(ElementaryKernels, SineAndCosineMeetAtAQuarterOfPi) {
  // Halving a binary number is exact, so both words can be halved separately without losing any of
  // the pair's precision.
  const Pair quarter_pi = {kHalfPiHi / 2, kHalfPiMid / 2};
  EXPECT_TRUE(close(sin_kernel(quarter_pi), cos_kernel(quarter_pi), 116));
  // sin^2 + cos^2 = 1 across the kernels' range.
  for (int i = -8; i <= 8; ++i) {
    // The largest argument is 8 * 0.098 = 0.784, just inside pi/4 = 0.7854. That 0.098 is itself a
    // rounded double does no harm, as the identity holds for whatever r results.
    const Pair r = {i * ext{0.098}, 0};
    const Pair s = sin_kernel(r), c = cos_kernel(r);
    EXPECT_TRUE(close(s * s + c * c, {1, 0}, 116)) << i;
  }
}

TEST(ElementaryKernels, AtanOfAnArgumentAndOfItsInverseMakeAQuarterTurn) {
  const Pair half_pi = {kHalfPiHi, kHalfPiMid};
  // t runs from 65/64 to 506/64, all above 1, so its inverse is always below 1 and each sum joins
  // the two sides of 1. For i = 72 that is atan 1.125 + atan 0.888... = pi/2. t is exact, being
  // divided by a power of two; the inverse is not and needs the pair division.
  for (int i = 65; i <= 512; i += 7) {
    const Pair t = {i / 64_ext, 0};
    EXPECT_TRUE(close(atan_kernel(t) + atan_kernel(Pair{1, 0} / t), half_pi, 116)) << i;
  }
}

TEST(ElementaryKernels, AtanAgreesWithTheTableAcrossEachStep) {
  // atan t for t between two table points, checked through tan (the sine and
  // cosine kernels), and atan of the table points themselves.
  for (int i = 0; i <= 64; ++i) {
    // From 0 to 1 in steps of 1/64, which puts seven arguments between neighbouring table entries.
    // The angle never passes pi/4, so the sine and cosine kernels can take it without the
    // complement.
    const Pair t = {i / 64_ext, 0};
    const Pair angle = atan_kernel(t);
    // At zero the relative allowance of `close` would be zero as well; there only the comparison
    // with the table entry below is made.
    if (i > 0) {
      EXPECT_TRUE(close(sin_kernel(angle) / cos_kernel(angle), t, 114)) << i;
    }
    // Every eighth step falls on a table point: i = 24 is t = 3/8, entry 3. No sine or cosine adds
    // its own error here, so the limit is 118 bits rather than 114.
    if (i % 8 == 0) {
      EXPECT_TRUE(close(angle, kAtanOfEighths[i / 8], 118)) << i;
    }
  }
}

}  // namespace
}  // namespace houses::detail
