// sin, cos, tan, atan, asin and atan2 against their correctly rounded values
// (worked out to 200 bits elsewhere and written here in hexadecimal): rows
// where C libraries miss the nearest double by one unit, arguments so large
// that reducing them takes a thousand bits of 2/pi, arguments next to a
// multiple of pi/2, and the special values.
#include "core/rounded_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace houses {
namespace {

// The order counts: name() uses the enumerator's value as an index into its table of names. A new
// function needs an entry at the same place there, and its own case in evaluate().
enum class F { sin, cos, tan, atan, asin };

double evaluate(F f, double x) {
  switch (f) {
    case F::sin:
      return rounded::sin(x);
    case F::cos:
      return rounded::cos(x);
    case F::tan:
      return rounded::tan(x);
    case F::atan:
      return rounded::atan(x);
    case F::asin:
      return rounded::asin(x);
  }
  // Reached only by a value that is none of the enumerators, since each of them returns above.
  return 0;
}

const char* name(F f) {
  constexpr const char* kNames[] = {"sin", "cos", "tan", "atan", "asin"};
  return kNames[static_cast<int>(f)];
}

// The nearest double to the true value of f at x. Both numbers are mostly in hexadecimal, so that
// no decimal conversion comes between the row and the exact double it means.
struct Case {
  F f;
  double x;
  double expected;
};

// Compares bit patterns, not values: one unit in the last place fails, and so does a zero of the
// wrong sign, which == would let through. A NaN does not belong in these rows, as its sign and
// payload would be compared too; the tests ask std::isnan instead.
void expect_bits(const Case& c) {
  const double got = evaluate(c.f, c.x);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
      << name(c.f) << "(" << std::hexfloat << c.x << ") = " << got << ", nearest is " << c.expected;
}

TEST(RoundedMath, WhereCLibrariesMissTheNearestDouble) {
  const Case cases[] = {
      {F::sin, 0x1.c994537efe4ecp+1, -0x1.ade52799e243bp-2},
      {F::sin, 0x1.7a683d6fefbfp-2, 0x1.71da74efce431p-2},
      {F::sin, 0x1.90243a8dd7bf8p+1, 0x1.fb7584f29d075p-7},
      {F::sin, -0x1.928c8fe99340ep+1, 0x1.b36a60c5f708bp-9},
      {F::sin, 0x1.4df81c56f351ep+2, -0x1.bfdf0d69f6867p-1},
      {F::cos, 0x1.43a2e82d22a18p+1, -0x1.a2b94feded27fp-1},
      {F::cos, 0x1.2c63180cf1f1cp+1, -0x1.669cb396a7569p-1},
      {F::cos, -0x1.524b7b27c95e8p-1, 0x1.943effa8c0779p-1},
      {F::cos, 0x1.bc66d5232a5bp+2, 0x1.944a57846297bp-1},
      {F::tan, 0x1.17d89401bb29ap+0, 0x1.ee91124f6b9b2p+0},
      {F::tan, 0x1.3e186bbb2265p-3, 0x1.40ada2bc50821p-3},
      {F::tan, 0x1.0d3f53c3a83dcp-1, 0x1.2928900ec73ebp-1},
      {F::tan, -0x1.07dc36aeeaf3p+0, -0x1.aafbb2cfc53e4p+0},
      {F::atan, 0x1.bd2d27164d8b8p+3, 0x1.7fc0f66e750fdp+0},
      {F::atan, 0x1.5c1a9f92be8c4p+0, 0x1.df96ba1987307p-1},
      {F::atan, -0x1.9a53abb700ee8p+2, -0x1.6a838c80b6227p+0},
      {F::atan, -0x1.60ac26ae64ed8p-1, -0x1.34d3d56f27451p-1},
      {F::asin, 0x1.560f1b245ba4p-4, 0x1.56753580e4cc8p-4},
      {F::asin, -0x1.d7b95848787p-8, -0x1.d7ba633db528cp-8},
      {F::asin, 0x1.327e5f58cc03ep-1, 0x1.489716b96342dp-1},
      {F::asin, 0x1.1b691a7ccc586p-1, 0x1.2c5768539107dp-1},
  };
  for (const Case& c : cases) expect_bits(c);
}

// Near pi the sine of x is pi - x, so the value expected for pi rounded is just what the rounding
// left off, 0x1.1a62633145c07p-53, and the cosine of pi/2 rounded is half of it. A reduction that
// held pi only as a double would give 0 for both. In the rows at 2^849 the cosine is about -1.08 *
// 2^-61, so the sine rounds to 1 and the tangent is the reciprocal, about -1.85 * 2^60.
TEST(RoundedMath, LargeArgumentsAndNeighboursOfQuarterTurns) {
  const Case cases[] = {
      {F::sin, 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},  // 1e22
      {F::cos, 0x1.0f0cf064dd592p+73, 0x1.0be2cef01c8f4p-1},
      {F::tan, 0x1.0f0cf064dd592p+73, -0x1.a0f79c1b6b257p+0},
      // The double nearest to a multiple of pi/2: its remainder is 2^-61.
      {F::sin, 0x1.6ac5b262ca1ffp+849, 0x1p+0},
      {F::cos, 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
      {F::tan, 0x1.6ac5b262ca1ffp+849, -0x1.d9ba9a7975636p+60},
      {F::sin, 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8},
      {F::cos, 0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
      {F::tan, 0x1.fffffffffffffp+1023, -0x1.4530cfe729484p-8},
      {F::cos, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},  // pi/2 rounded
      {F::tan, 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
      {F::sin, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // pi rounded
      {F::cos, 0x1.921fb54442d18p+1, -0x1p+0},
      {F::tan, 0x1.921fb54442d18p+1, -0x1.1a62633145c07p-53},
      {F::sin, 0x1.5b2b2b9a0ec8bp-1, 0x1.412baa398505cp-1},
      {F::cos, 0x1.5b2b2b9a0ec8bp-1, 0x1.8ebd66c39c3d8p-1},
      {F::tan, 0x1.5b2b2b9a0ec8bp-1, 0x1.9c65c4ad23266p-1},
  };
  for (const Case& c : cases) expect_bits(c);
}

TEST(RoundedMath, EdgesOfAtanAndAsin) {
  const Case cases[] = {
      {F::asin, 0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
      {F::asin, 0x1.6a09e667f3bcdp-1, 0x1.921fb54442d19p-1},  // 1/sqrt(2)
      {F::asin, 0x1p-1, 0x1.0c152382d7366p-1},
      {F::asin, 0x1p-27, 0x1p-27},
      {F::asin, 1.0, 0x1.921fb54442d18p+0},
      {F::asin, -1.0, -0x1.921fb54442d18p+0},
      {F::atan, 0x1p+60, 0x1.921fb54442d18p+0},
      {F::atan, 1.0, 0x1.921fb54442d18p-1},
      {F::atan, 0x1.0000000000001p+0, 0x1.921fb54442d19p-1},
      {F::atan, 0x1.ffffffffffffep-1, 0x1.921fb54442d17p-1},
      {F::atan, 0x1p-27, 0x1p-27},
      {F::atan, std::numeric_limits<double>::infinity(), 0x1.921fb54442d18p+0},
      {F::atan, -std::numeric_limits<double>::infinity(), -0x1.921fb54442d18p+0},
  };
  for (const Case& c : cases) expect_bits(c);
}

TEST(RoundedMath, ZerosKeepTheirSignAndWhatHasNoValueIsNan) {
  // cos is left out, as it is 1 at both zeros and has no sign to keep.
  for (F f : {F::sin, F::tan, F::atan, F::asin}) {
    SCOPED_TRACE(name(f));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(evaluate(f, -0.0)), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(evaluate(f, 0.0)), std::bit_cast<std::uint64_t>(0.0));
  }
  EXPECT_EQ(rounded::cos(-0.0), 1.0);
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(rounded::sin(x)));
    EXPECT_TRUE(std::isnan(rounded::cos(x)));
    EXPECT_TRUE(std::isnan(rounded::tan(x)));
  }
  EXPECT_TRUE(std::isnan(rounded::atan(std::numeric_limits<double>::quiet_NaN())));
  // The first double above 1, 1 + 2^-52, already lies outside the domain of asin.
  EXPECT_TRUE(std::isnan(rounded::asin(0x1.0000000000001p+0)));
  EXPECT_TRUE(std::isnan(rounded::asin(-2.0)));
}

// y comes before x, in the order of atan2's own arguments.
struct Atan2Case {
  double y, x, expected;
};

// The subnormal row in numbers: 3 * 2^-1074 over 2 is 1.5 units of 2^-1074, and the arctangent is
// a hair less, so it rounds to 1 unit; rounding the quotient first would tie to even and give 2.
// With y = 2^-1022 and x = 2^-1074 the ratio is 2^52, and the angle is 2^-52 short of pi/2, one
// unit down.
TEST(RoundedMath, Atan2InEveryQuadrantOnTheAxesAndAtTheEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  // Halving a double only lowers its exponent, so both constants have the same digits.
  const double pi = 0x1.921fb54442d18p+1, half_pi = 0x1.921fb54442d18p+0;
  const Atan2Case cases[] = {
      // Where a C library misses the nearest double, a row per quadrant and
      // ratio on either side of 1.
      {-0x1.08153272759aep+0, 0x1.18caf64b04a38p+0, -0x1.826d4e47c5c6ap-1},
      {-0x1.dca459ce6c7e8p-2, 0x1.954c0a368f28cp+0, -0x1.24d02be604fadp-2},
      {0x1.1c3763a44b7fep+0, 0x1.9b691833e341p-1, 0x1.e37b38e08b3edp-1},
      {-0x1.284149d27b076p+0, 0x1.ab38cfc6b8dfp-3, -0x1.6477bf1fb3061p+0},
      {0x1.d5c49c0297952p+0, -0x1.cd3d0bf4d5de2p+0, 0x1.2c6b94bb65d81p+1},
      {0x1.fb369f3d88f4p+0, -0x1.7368a457b385cp-1, 0x1.ebf8cc38d6eep+0},
      // Just below a subnormal midpoint: the nearest is the smaller one.
      {0x0.0000000000003p-1022, 2.0, 0x0.0000000000001p-1022},
      {1e-300, 1e300, 0.0},
      {-1e-300, -1.0, -pi},
      {1e300, 1e-300, half_pi},
      {0x1p-1022, 0x0.0000000000001p-1022, 0x1.921fb54442d17p+0},
      {1.0, 0x1.fffffffffffffp-1, 0x1.921fb54442d19p-1},
      {-1.0, -1.0, -0x1.2d97c7f3321d2p+1},
      {0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, 0x1.921fb54442d18p-1},
      // C's table for zeros and infinities.
      {0.0, 0.0, 0.0},
      {-0.0, 0.0, -0.0},
      {0.0, -0.0, pi},
      {-0.0, -0.0, -pi},
      {0.0, -3.0, pi},
      {-0.0, 3.0, -0.0},
      {2.0, 0.0, half_pi},
      {-2.0, -0.0, -half_pi},
      {5.0, -inf, pi},
      {-5.0, inf, -0.0},
      {inf, 7.0, half_pi},
      {-inf, -7.0, -half_pi},
      {inf, inf, 0x1.921fb54442d18p-1},
      {-inf, -inf, -0x1.2d97c7f3321d2p+1},
  };
  for (const Atan2Case& c : cases) {
    // The bits are compared here too, because many rows differ from another only in the sign of a
    // zero.
    const double got = rounded::atan2(c.y, c.x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected))
        << "atan2(" << std::hexfloat << c.y << ", " << c.x << ") = " << got << ", nearest is "
        << c.expected;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(rounded::atan2(nan, 1.0)));
  EXPECT_TRUE(std::isnan(rounded::atan2(1.0, nan)));
  // An infinite y does not settle the angle by itself: a NaN for x still gives NaN.
  EXPECT_TRUE(std::isnan(rounded::atan2(inf, nan)));
}

// sincos is sin and cos, bit for bit, wherever its shared reduction settles
// both and wherever it does not (tiny, huge, next to multiples of pi/2, the
// special values), with the sign of zero kept.
TEST(RoundedMath, SincosIsSinAndCos) {
  // 65535.9 and 65536.0 stand on either side of the limit that the batch test gives for the fast
  // paths of sin and cos.
  std::vector<double> xs = {0.0,
                            -0.0,
                            0x1p-30,
                            -0x1p-1074,
                            0x1.921fb54442d18p+0,
                            65535.9,
                            65536.0,
                            1e22,
                            -1e300,
                            0x1.6ac5b262ca1ffp+849,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  // Steps through about -37 to 37, nearly six turns each way, so that every quadrant is met with
  // both signs.
  for (int i = -3000; i <= 3000; ++i) xs.push_back(i * 0.0123456789);
  for (const double x : xs) {
    // Left unset on purpose of the check: sincos has to write both results for every argument,
    // infinities and NaN included, since both are read below.
    double s, c;
    rounded::sincos(x, s, c);
    const double sin_x = rounded::sin(x), cos_x = rounded::cos(x);
    // For an infinity or a NaN neither function has a value, so both results must be NaN; their
    // bits need not agree, and the comparison below is skipped.
    if (std::isnan(sin_x)) {
      EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << x;
      continue;
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s), std::bit_cast<std::uint64_t>(sin_x)) << x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c), std::bit_cast<std::uint64_t>(cos_x)) << x;
  }
}

// Across a sweep, the identities that hold exactly for correctly rounded
// odd and even functions, and agreement with the C library to one unit.
TEST(RoundedMath, SymmetricAndWithinOneUnitOfTheCLibrary) {
  // x runs from 0.00377 to 7.54, a little more than one turn. Zero is not in the sweep; its sign
  // is tested above.
  for (int i = 1; i <= 2000; ++i) {
    const double x = i * 0.00377;
    SCOPED_TRACE(x);
    // Rounding to nearest treats both signs alike, so a correctly rounded odd function is odd
    // exactly, not just nearly.
    EXPECT_EQ(rounded::sin(-x), -rounded::sin(x));
    EXPECT_EQ(rounded::cos(-x), rounded::cos(x));
    EXPECT_EQ(rounded::atan(-x), -rounded::atan(x));
    // One unit is measured as the step from the C library's value to the next double towards 2. As
    // 2 lies above every sine, the step is upwards, and for a negative sine that means towards
    // zero.
    EXPECT_LE(std::fabs(rounded::sin(x) - std::sin(x)),
              std::fabs(std::nextafter(std::sin(x), 2) - std::sin(x)));
    EXPECT_LE(std::fabs(rounded::atan(x) - std::atan(x)),
              std::fabs(std::nextafter(std::atan(x), 2) - std::atan(x)));
    // The divisor is the last x of the sweep, 2000 * 0.00377, which scales it to the domain of
    // asin.
    const double a = x / 7.54;  // within [0, 1]
    EXPECT_LE(std::fabs(rounded::asin(a) - std::asin(a)),
              std::fabs(std::nextafter(std::asin(a), 2) - std::asin(a)));
    // A direction round the circle, as the planets' positions take it.
    const double y = std::sin(x * 1.7), z = std::cos(x * 1.7);
    // The point (z, y) goes round about twice over the sweep, so all four quadrants are met.
    // Negating y mirrors the point in the x axis and must flip only the sign of the angle.
    EXPECT_EQ(rounded::atan2(-y, z), -rounded::atan2(y, z));
    // The step is taken towards 4 and not 2 as above, because the angle reaches up to pi and the
    // target must lie beyond it.
    EXPECT_LE(std::fabs(rounded::atan2(y, z) - std::atan2(y, z)),
              std::fabs(std::nextafter(std::atan2(y, z), 4) - std::atan2(y, z)));
  }
}

}  // namespace
}  // namespace houses
