// Floating numbers to and from text through text.h: {fmt} and fast_float
// where the standard library has no std::to_chars or std::from_chars for
// them. Both ways are tested in every build: where the library has its own,
// the {fmt} and fast_float path is compared with it on random values of
// every magnitude, and everywhere a table of known texts pins the layout.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "text/text.h"

namespace houses::text {
namespace {

// Goes straight to detail::formatted_chars, whatever the build uses; as_built below goes through
// to_chars, the one the build chose. The optional arguments are a chars_format and then a
// precision, handed on as they are.
template <class T, class... Format>
std::string by_library(T value, Format... format) {
  // Ample for the longest text asked for here: a sign, 309 digits, a point and 19 decimals make
  // 330 characters.
  char buffer[1100];
  const auto result = detail::formatted_chars(buffer, buffer + sizeof buffer, value, format...);
  EXPECT_TRUE(result.ec == std::errc{});
  return std::string(buffer, result.ptr);
}

template <class T, class... Format>
std::string as_built(T value, Format... format) {
  char buffer[1100];
  const auto result = to_chars(buffer, buffer + sizeof buffer, value, format...);
  EXPECT_TRUE(result.ec == std::errc{});
  // No terminating NUL is written, so the returned end pointer sets the length.
  return std::string(buffer, result.ptr);
}

TEST(FloatingChars, KnownTextsInEveryLayout) {
  using F = std::chars_format;
  struct Case {
    double value;
    std::string_view plain, fixed, scientific;
  };
  // Plain takes the shorter of the other two and fixed when they are equal: 0.001 and 1e-03 both
  // have five characters, so fixed stays, while 0.0001 has six against the five of 1e-04. Fixed
  // shows a large whole number exactly, hence the 23 digits for 1e23, whose nearest double lies
  // just below it.
  const Case cases[] = {
      {0.1, "0.1", "0.1", "1e-01"},
      {0.0001, "1e-04", "0.0001", "1e-04"},
      {0.001, "0.001", "0.001", "1e-03"},
      {1e-07, "1e-07", "0.0000001", "1e-07"},
      {123.0, "123", "123", "1.23e+02"},
      {1e15, "1e+15", "1000000000000000", "1e+15"},
      {1e23, "1e+23", "99999999999999991611392", "1e+23"},
      {123456789012345683968.0, "123456789012345683968", "123456789012345683968",
       "1.2345678901234568e+20"},
      {100000.5, "100000.5", "100000.5", "1.000005e+05"},
      {2448027.0208333335, "2448027.0208333335", "2448027.0208333335", "2.4480270208333335e+06"},
      {-0.0, "-0", "-0", "-0e+00"},
      {5e-324, "5e-324", std::string_view{}, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308", std::string_view{},
       "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(by_library(c.value), c.plain);
    EXPECT_EQ(as_built(c.value), c.plain);
    // An empty fixed text marks the two extremes, whose fixed form would run to more than 300
    // characters; it is not compared.
    if (!c.fixed.empty()) {
      EXPECT_EQ(by_library(c.value, F::fixed), c.fixed);
    }
    EXPECT_EQ(by_library(c.value, F::scientific), c.scientific);
  }
  // General: fixed for decimal exponents -4 to 5, as %g has it.
  EXPECT_EQ(by_library(100000.5, F::general), "100000.5");
  // Exponent 6 is the first past the fixed range. All seven digits stay, where %g would round to
  // six.
  EXPECT_EQ(by_library(1234567.0, F::general), "1.234567e+06");
  EXPECT_EQ(by_library(0.0001, F::general), "0.0001");
  EXPECT_EQ(by_library(0.00001, F::general), "1e-05");
  EXPECT_EQ(by_library(30.25f), "30.25");
  // The digits must be the shortest for a float: widened to double first, the value would give
  // 0.10000000149011612.
  EXPECT_EQ(by_library(0.1f), "0.1");
  EXPECT_EQ(by_library(7.5f, F::fixed), "7.5");
  EXPECT_EQ(by_library(0.125, F::fixed, 2), "0.12");  // the exact value, to even
  EXPECT_EQ(by_library(0.375, F::fixed, 2), "0.38");
  EXPECT_EQ(by_library(2.675, F::fixed, 2), "2.67");  // 2.67499999...
  EXPECT_EQ(by_library(0.1, F::scientific, 20), "1.00000000000000005551e-01");
}

TEST(FloatingChars, ReadsWhatStdFromCharsReads) {
  using F = std::chars_format;
  struct Case {
    std::string_view text;
    F format;
    std::errc error;
    std::size_t taken;
    double value;  // 7 when the value must stay as it was
  };
  // A number out of range is still taken whole, so the end pointer stands after it, but the value
  // is left alone. Zero with a huge exponent is exact and no error. In fixed format the exponent
  // is not read: "1e3" gives 1 and stops before the e.
  const Case cases[] = {
      {"1.5", F::general, std::errc{}, 3, 1.5},
      {"-0.25x", F::general, std::errc{}, 5, -0.25},
      {"1e3", F::general, std::errc{}, 3, 1000},
      {"1e3", F::fixed, std::errc{}, 1, 1},
      {"+1", F::general, std::errc::invalid_argument, 0, 7},
      {".5", F::general, std::errc{}, 2, 0.5},
      {"", F::general, std::errc::invalid_argument, 0, 7},
      {"1e400", F::general, std::errc::result_out_of_range, 5, 7},
      {"1e-400", F::general, std::errc::result_out_of_range, 6, 7},
      {"0e-400", F::general, std::errc{}, 6, 0},
      {"inf", F::general, std::errc{}, 3, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No row reads a 7, so finding it afterwards proves that nothing was stored.
    double value = 7;
    const auto [end, error] = detail::read_chars(c.text.data(), c.text.data() + c.text.size(), value, c.format);
    EXPECT_TRUE(error == c.error);
    EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.taken);
    EXPECT_EQ(value, c.value);
  }
}

#if !HOUSES_FLOATING_TO_CHARS_BY_FMT && !HOUSES_FLOATING_FROM_CHARS_BY_FAST_FLOAT
// Random bit patterns: every exponent, subnormals and whole numbers beyond
// 2^53 included, in every layout, written and read back both ways.
TEST(FloatingChars, SameTextsAsTheStandardLibrary) {
  using F = std::chars_format;
  // The fixed seed gives the same values in every run, so a failure can be repeated.
  std::mt19937_64 random(20270103);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    const double x = std::bit_cast<double>(bits);
    // The float is the upper half of the same bits. Its exponent is all ones for about one draw in
    // 256, and those draws are skipped.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32));
    if (!std::isfinite(x) || !std::isfinite(f)) continue;
    ASSERT_EQ(by_library(x), as_built(x)) << bits;
    ASSERT_EQ(by_library(f), as_built(f)) << bits;
    ASSERT_EQ(by_library(x, F::scientific), as_built(x, F::scientific)) << bits;
    ASSERT_EQ(by_library(x, F::general), as_built(x, F::general)) << bits;
    ASSERT_EQ(by_library(f, F::fixed), as_built(f, F::fixed)) << bits;
    // This bound is for fixed without a precision only; the fixed comparison with one, below,
    // takes every finite value.
    if (std::fabs(x) < 1e30) {
      ASSERT_EQ(by_library(x, F::fixed), as_built(x, F::fixed)) << bits;
    }
    const int precision = static_cast<int>(bits % 20);
    ASSERT_EQ(by_library(x, F::fixed, precision), as_built(x, F::fixed, precision)) << bits;
    ASSERT_EQ(by_library(x, F::scientific, precision), as_built(x, F::scientific, precision))
        << bits;
    const std::string text = as_built(x);
    double ours = 0, theirs = 0;
    detail::read_chars(text.data(), text.data() + text.size(), ours, F::general);
    std::from_chars(text.data(), text.data() + text.size(), theirs);
    // Compared as bits, since == would let 0 pass for -0.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs)) << text;
    // The shortest text must still lead back to the very double it was written from.
    ASSERT_EQ(ours, x) << text;
  }
}
#endif

}  // namespace
}  // namespace houses::text
