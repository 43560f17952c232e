// sin, cos, tan, atan and asin against GNU MPFR's correctly rounded values
// (MPFR rounds its 53-bit results itself): random arguments in the ranges
// the house division uses, then the hard ones (neighbours of multiples of
// pi/2, tiny and huge arguments, asin next to 1). Every result must be the
// nearest double. HOUSES_ACCURACY_ARGUMENTS sets the random arguments per
// function (default 100,000; scripts/check-rounded-math runs 2,000,000).
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/rounded_math.h"

namespace houses {
namespace {

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
  const char* name;
  double (*ours)(double);
  MpfrFunction reference;
};

const Function kSin = {"sin", rounded::sin, mpfr_sin};
const Function kCos = {"cos", rounded::cos, mpfr_cos};
const Function kTan = {"tan", rounded::tan, mpfr_tan};
const Function kAtan = {"atan", rounded::atan, mpfr_atan};
const Function kAsin = {"asin", rounded::asin, mpfr_asin};

double nearest(const Function& f, double x) {
  mpfr_t in, out;
  mpfr_init2(in, 53);
  mpfr_init2(out, 53);
  mpfr_set_d(in, x, MPFR_RNDN);
  const int inexact = f.reference(out, in, MPFR_RNDN);
  mpfr_subnormalize(out, inexact, MPFR_RNDN);
  const double result = mpfr_get_d(out, MPFR_RNDN);
  mpfr_clear(in);
  mpfr_clear(out);
  return result;
}

// The arguments that miss, with the first few written out.
::testing::AssertionResult all_nearest(const Function& f, const std::vector<double>& xs) {
  long misses = 0;
  std::string first;
  for (const double x : xs) {
    const double got = f.ours(x);
    const double expected = nearest(f, x);
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected)) continue;
    if (std::isnan(got) && std::isnan(expected)) continue;  // either sign
    if (++misses <= 5) {
      char line[160];
      std::snprintf(line, sizeof line, "\n  %s(%a) = %a, nearest is %a", f.name, x, got, expected);
      first += line;
    }
  }
  if (misses == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << misses << " of " << xs.size() << " missed:" << first;
}

long random_count() {
  const char* text = std::getenv("HOUSES_ACCURACY_ARGUMENTS");
  return text != nullptr ? std::atol(text) : 100000;
}

std::vector<double> uniform(double low, double high, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> distribution(low, high);
  std::vector<double> xs(static_cast<std::size_t>(random_count()));
  for (double& x : xs) x = distribution(generator);
  return xs;
}

// The doubles within `count` units of x, x included.
void add_neighbours(std::vector<double>& xs, double x, int count) {
  double up = x, down = x;
  xs.push_back(x);
  for (int i = 0; i < count; ++i) {
    up = std::nextafter(up, std::numeric_limits<double>::infinity());
    down = std::nextafter(down, -std::numeric_limits<double>::infinity());
    xs.push_back(up);
    xs.push_back(down);
  }
}

// Neighbours of k pi/2 for k up to 2^12 and of some far multiples, points
// near them, tiny arguments around the shortcut's limit, huge ones up to the
// largest double.
std::vector<double> hard_trigonometric_arguments() {
  std::vector<double> xs;
  mpfr_t value;
  mpfr_init2(value, 2000);
  for (long k = 1; k <= 4096; ++k) {
    mpfr_const_pi(value, MPFR_RNDN);
    mpfr_mul_si(value, value, k, MPFR_RNDN);
    mpfr_div_2ui(value, value, 1, MPFR_RNDN);
    add_neighbours(xs, mpfr_get_d(value, MPFR_RNDN), 3);
  }
  // Short of and past k pi/2 by 2^-19 to 2^-42, where the fast path reduces
  // the argument again more finely.
  for (long k = 1; k <= 4096; k += 3) {
    for (int e = 19; e <= 42; ++e) {
      for (const int side : {-1, 1}) {
        mpfr_const_pi(value, MPFR_RNDN);
        mpfr_mul_si(value, value, k, MPFR_RNDN);
        mpfr_div_2ui(value, value, 1, MPFR_RNDN);
        const double offset = side * std::ldexp(1.0, -e) * (1 + 0.3 * (k % 7));
        mpfr_add_d(value, value, offset, MPFR_RNDN);
        add_neighbours(xs, mpfr_get_d(value, MPFR_RNDN), 1);
      }
    }
  }
  for (int e = 13; e <= 1000; e += 7) {
    mpfr_const_pi(value, MPFR_RNDN);
    mpfr_mul_2si(value, value, e, MPFR_RNDN);
    mpfr_add_ui(value, value, 12345, MPFR_RNDN);
    add_neighbours(xs, mpfr_get_d(value, MPFR_RNDN), 2);
  }
  mpfr_clear(value);
  for (int e = -1074; e <= -1; ++e) add_neighbours(xs, std::ldexp(1.0, e), 2);
  for (int e = 0; e <= 1023; ++e) add_neighbours(xs, std::ldexp(1.7, e), 2);
  add_neighbours(xs, std::numeric_limits<double>::max(), 3);
  add_neighbours(xs, 0x1.921fb54442d18p-1, 3);  // pi/4, where the reduction starts
  add_neighbours(xs, 65536.0, 3);               // where the exact reduction starts
  std::vector<double> both;
  for (const double x : xs) {
    both.push_back(x);
    both.push_back(-x);
  }
  return both;
}

std::vector<double> hard_inverse_arguments(bool asin) {
  std::vector<double> xs;
  for (int e = -1074; e <= (asin ? -1 : 1023); ++e) add_neighbours(xs, std::ldexp(1.0, e), 2);
  for (int j = 1; j <= 64; ++j) add_neighbours(xs, j / 8.0, 3);  // the table's points
  if (asin) {
    add_neighbours(xs, 1.0, 0);
    double x = 1.0;
    for (int i = 0; i < 20000; ++i) xs.push_back(x = std::nextafter(x, 0.0));
    add_neighbours(xs, std::sqrt(0.5), 100);  // where the two ratios meet
  } else {
    add_neighbours(xs, std::numeric_limits<double>::max(), 3);
    xs.push_back(std::numeric_limits<double>::infinity());
  }
  std::vector<double> both;
  for (const double x : xs) {
    both.push_back(x);
    both.push_back(-x);
  }
  return both;
}

TEST(RoundedMathAccuracy, RandomArgumentsInTheDivisionsRanges) {
  EXPECT_TRUE(all_nearest(kSin, uniform(0, 6.3, 1)));
  EXPECT_TRUE(all_nearest(kCos, uniform(0, 6.3, 2)));
  EXPECT_TRUE(all_nearest(kTan, uniform(0, 6.3, 3)));
  EXPECT_TRUE(all_nearest(kAtan, uniform(-3, 3, 4)));
  EXPECT_TRUE(all_nearest(kAsin, uniform(-1, 1, 5)));
}

TEST(RoundedMathAccuracy, RandomArgumentsBeyondTheDivisionsRanges) {
  EXPECT_TRUE(all_nearest(kSin, uniform(-70000, 70000, 6)));
  EXPECT_TRUE(all_nearest(kCos, uniform(-70000, 70000, 7)));
  EXPECT_TRUE(all_nearest(kTan, uniform(-70000, 70000, 8)));
  EXPECT_TRUE(all_nearest(kAtan, uniform(-100, 100, 9)));
}

TEST(RoundedMathAccuracy, HardArguments) {
  const std::vector<double> trigonometric = hard_trigonometric_arguments();
  EXPECT_TRUE(all_nearest(kSin, trigonometric));
  EXPECT_TRUE(all_nearest(kCos, trigonometric));
  EXPECT_TRUE(all_nearest(kTan, trigonometric));
  EXPECT_TRUE(all_nearest(kAtan, hard_inverse_arguments(false)));
  EXPECT_TRUE(all_nearest(kAsin, hard_inverse_arguments(true)));
}

}  // namespace
}  // namespace houses
