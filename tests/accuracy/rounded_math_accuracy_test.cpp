// sin, cos, tan, atan, asin, atan2 and sincos against GNU MPFR's correctly
// rounded values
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
#include <span>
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
  // The form that takes many arguments at once, where there is one.
  void (*many)(std::span<const double>, std::span<double>) = nullptr;
};

const Function kSin = {"sin", rounded::sin, mpfr_sin, rounded::sin};
const Function kCos = {"cos", rounded::cos, mpfr_cos, rounded::cos};
const Function kTan = {"tan", rounded::tan, mpfr_tan, rounded::tan};
const Function kAtan = {"atan", rounded::atan, mpfr_atan, rounded::atan};
const Function kAsin = {"asin", rounded::asin, mpfr_asin, rounded::asin};
// sincos's two values, each against its own function.
double sine_of_sincos(double x) {
  double s, c;
  rounded::sincos(x, s, c);
  return s;
}
double cosine_of_sincos(double x) {
  double s, c;
  rounded::sincos(x, s, c);
  return c;
}
const Function kSincosSin = {"sincos (sine)", sine_of_sincos, mpfr_sin};
const Function kSincosCos = {"sincos (cosine)", cosine_of_sincos, mpfr_cos};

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

// The arguments that miss, with the first few written out: one call for
// each, and all in one call where the function has that form.
::testing::AssertionResult all_nearest(const Function& f, const std::vector<double>& xs) {
  long misses = 0;
  std::string first;
  std::vector<double> many(xs.size());
  if (f.many != nullptr) f.many(xs, many);
  for (std::size_t k = 0; k < xs.size(); ++k) {
    const double x = xs[k];
    const double expected = nearest(f, x);
    for (const double got : {f.ours(x), f.many != nullptr ? many[k] : expected}) {
      if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected)) continue;
      if (std::isnan(got) && std::isnan(expected)) continue;  // either sign
      if (++misses <= 5) {
        char line[160];
        std::snprintf(line, sizeof line, "\n  %s(%a) = %a, nearest is %a", f.name, x, got,
                      expected);
        first += line;
      }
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

// Magnitudes 2^low to 2^high with every exponent as likely, either sign.
std::vector<double> exponent_uniform(double low, double high, std::uint64_t seed) {
  std::vector<double> xs = uniform(low, high, seed);
  for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = (k % 2 == 0 ? 1 : -1) * std::exp2(xs[k]);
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
  // The fast path's points (j/64) and the midpoints between them, where the
  // nearest point changes.
  for (int j = 1; j <= 1024; ++j) add_neighbours(xs, j / 128.0, 3);
  // Above 8 the path takes 1/x: the arguments whose reciprocals are those
  // points, and up to where it stops.
  if (!asin) {
    for (int j = 1; j <= 16; ++j) add_neighbours(xs, 128.0 / j, 3);
    add_neighbours(xs, 0x1p53, 3);
  }
  if (asin) {
    add_neighbours(xs, 1.0, 0);
    double x = 1.0;
    for (int i = 0; i < 20000; ++i) xs.push_back(x = std::nextafter(x, 0.0));
    add_neighbours(xs, std::sqrt(0.5), 100);  // where the two ratios meet
    // The fast path takes atan of t = a / sqrt(1 - a^2), or of 1 / t above
    // 8: the arguments where t or 1 / t meets a point j/64 of its table or
    // a midpoint between two, and where it changes from one to the other.
    for (int j = 1; j <= 1024; ++j) {
      const double t = j / 128.0;
      add_neighbours(xs, t / std::sqrt(1 + t * t), 3);
      if (j <= 16) add_neighbours(xs, 1 / std::sqrt(1 + t * t), 3);
    }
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

// atan2 against MPFR in the double format's exponent range, so that
// subnormal results are rounded once, where the double has them.
double nearest_atan2(double y, double x) {
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t a, b, out;
  mpfr_inits2(53, a, b, out, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, y, MPFR_RNDN);
  mpfr_set_d(b, x, MPFR_RNDN);
  const int inexact = mpfr_atan2(out, a, b, MPFR_RNDN);
  mpfr_subnormalize(out, inexact, MPFR_RNDN);
  const double result = mpfr_get_d(out, MPFR_RNDN);
  mpfr_clears(a, b, out, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return result;
}

struct Point {
  double y, x;
};

::testing::AssertionResult all_nearest_atan2(const std::vector<Point>& points) {
  long misses = 0;
  std::string first;
  for (const Point& p : points) {
    const double got = rounded::atan2(p.y, p.x);
    const double expected = nearest_atan2(p.y, p.x);
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected)) continue;
    if (std::isnan(got) && std::isnan(expected)) continue;
    if (++misses <= 5) {
      char line[160];
      std::snprintf(line, sizeof line, "\n  atan2(%a, %a) = %a, nearest is %a", p.y, p.x, got,
                    expected);
      first += line;
    }
  }
  if (misses == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << misses << " of " << points.size() << " missed:" << first;
}

// Points with both coordinates uniform in [-r, r]: every quadrant, ratios
// of every size near the axes.
std::vector<Point> uniform_points(double r, std::uint64_t seed) {
  const std::vector<double> ys = uniform(-r, r, seed), xs = uniform(-r, r, seed + 1000);
  std::vector<Point> points;
  for (std::size_t i = 0; i < ys.size(); ++i) points.push_back({ys[i], xs[i]});
  return points;
}

// Positions as the planets give them: a distance from 0.002 to 50 in a
// random direction, one coordinate much smaller than the other for a
// latitude (z over the distance in the plane).
std::vector<Point> planet_like_points(std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> angle(-4, 4), scale(-9, 6), latitude(-0.15, 0.15);
  std::vector<Point> points(static_cast<std::size_t>(random_count()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double r = std::exp2(scale(generator));
    const double a = angle(generator);
    points[i] =
        i % 2 == 0 ? Point{r * std::sin(a), r * std::cos(a)} : Point{r * latitude(generator), r};
  }
  return points;
}

// Ratios next to the atan table's points (j/8) and to 1, where atan2 turns
// from one ratio to the other; exponents far apart; subnormals; both signs
// of each coordinate and the axes.
std::vector<Point> hard_atan2_points() {
  std::vector<Point> base;
  for (int j = 1; j <= 8; ++j) {
    for (double x : {1.0, 3.0, 0x1.fffffffffffffp-1, 1e-300, 1e300}) {
      std::vector<double> ys;
      add_neighbours(ys, j / 8.0 * x, 3);
      for (double y : ys) {
        base.push_back({y, x});
        base.push_back({x, y});
      }
    }
  }
  for (int e = -1074; e <= 1023; e += 3) {
    std::vector<double> ys;
    add_neighbours(ys, std::ldexp(1.0, e), 1);
    for (double y : ys) {
      for (double x : {1.0, 0x1p-1022, 0x1p-1074, 0x1.fffffffffffffp+1023, 0.7}) {
        base.push_back({y, x});
        base.push_back({x, y});
      }
    }
  }
  for (int k = 1; k <= 2000; ++k) base.push_back({std::ldexp(k, -1074), 2.0});
  const double inf = std::numeric_limits<double>::infinity();
  for (double a : {0.0, 1.0, inf, std::numeric_limits<double>::quiet_NaN()}) {
    for (double b : {0.0, 2.5, inf}) {
      base.push_back({a, b});
      base.push_back({b, a});
    }
  }
  std::vector<Point> points;
  for (const Point& p : base) {
    for (const double sy : {1.0, -1.0}) {
      for (const double sx : {1.0, -1.0}) points.push_back({sy * p.y, sx * p.x});
    }
  }
  return points;
}

TEST(RoundedMathAccuracy, Atan2) {
  EXPECT_TRUE(all_nearest_atan2(uniform_points(2, 10)));
  EXPECT_TRUE(all_nearest_atan2(planet_like_points(11)));
  EXPECT_TRUE(all_nearest_atan2(hard_atan2_points()));
}

TEST(RoundedMathAccuracy, RandomArgumentsInTheDivisionsRanges) {
  EXPECT_TRUE(all_nearest(kSin, uniform(0, 6.3, 1)));
  EXPECT_TRUE(all_nearest(kCos, uniform(0, 6.3, 2)));
  EXPECT_TRUE(all_nearest(kTan, uniform(0, 6.3, 3)));
  EXPECT_TRUE(all_nearest(kSincosSin, uniform(-6.3, 6.3, 12)));
  EXPECT_TRUE(all_nearest(kSincosCos, uniform(-6.3, 6.3, 13)));
  EXPECT_TRUE(all_nearest(kAtan, uniform(-3, 3, 4)));
  EXPECT_TRUE(all_nearest(kAsin, uniform(-1, 1, 5)));
}

TEST(RoundedMathAccuracy, RandomArgumentsBeyondTheDivisionsRanges) {
  EXPECT_TRUE(all_nearest(kSin, uniform(-70000, 70000, 6)));
  EXPECT_TRUE(all_nearest(kCos, uniform(-70000, 70000, 7)));
  EXPECT_TRUE(all_nearest(kTan, uniform(-70000, 70000, 8)));
  EXPECT_TRUE(all_nearest(kSincosSin, uniform(-70000, 70000, 14)));
  EXPECT_TRUE(all_nearest(kSincosCos, uniform(-70000, 70000, 15)));
  EXPECT_TRUE(all_nearest(kAtan, uniform(-100, 100, 9)));
  // Up to where atan's fast path stops, and past it.
  EXPECT_TRUE(all_nearest(kAtan, exponent_uniform(3, 56, 16)));
}

TEST(RoundedMathAccuracy, HardArguments) {
  const std::vector<double> trigonometric = hard_trigonometric_arguments();
  EXPECT_TRUE(all_nearest(kSin, trigonometric));
  EXPECT_TRUE(all_nearest(kCos, trigonometric));
  EXPECT_TRUE(all_nearest(kTan, trigonometric));
  EXPECT_TRUE(all_nearest(kSincosSin, trigonometric));
  EXPECT_TRUE(all_nearest(kSincosCos, trigonometric));
  EXPECT_TRUE(all_nearest(kAtan, hard_inverse_arguments(false)));
  EXPECT_TRUE(all_nearest(kAsin, hard_inverse_arguments(true)));
}

}  // namespace
}  // namespace houses
