// sin, cos, tan, atan and asin of many arguments in one call against one call for each
// argument: the same bits for arguments of every kind (those the fast paths
// settle four at a time, those they leave to the slow path, the special
// values) and for counts that leave one to three arguments after the last
// four. And the batch fast paths lane for lane against the scalar ones: the
// same double where the scalar path settles an argument, and a NaN where it
// turns the argument back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "core/detail/fast_paths.h"
#include "core/rounded_math.h"

namespace houses {
namespace {

struct Function {
  const char* name;
  double (*one)(double);
  void (*many)(std::span<const double>, std::span<double>);
};

const Function kFunctions[] = {{"sin", rounded::sin, rounded::sin},
                               {"cos", rounded::cos, rounded::cos},
                               {"tan", rounded::tan, rounded::tan},
                               {"atan", rounded::atan, rounded::atan},
                               {"asin", rounded::asin, rounded::asin}};

std::vector<double> arguments() {
  std::vector<double> xs;
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> circle(-7, 7);
  std::uniform_real_distribution<double> wide(-70000, 70000);
  for (int k = 0; k < 100000; ++k) xs.push_back(circle(random));
  for (int k = 0; k < 20000; ++k) xs.push_back(wide(random));
  // Next to multiples of pi/2, where the fast path reduces again or gives up.
  for (int k = 1; k <= 200; ++k) {
    const double multiple = k * 1.5707963267948966;
    for (int e = 16; e <= 52; e += 3) {
      xs.push_back(multiple + std::ldexp(1.0, -e) * (k % 2 == 0 ? 1 : -1));
    }
    xs.push_back(multiple);
  }
  // atan above 8, where it takes 1/x, up to 2^53 and past it; the arguments
  // whose reciprocals meet a point j/64 of the table or a midpoint between
  // two, and the edges of both sides.
  std::uniform_real_distribution<double> exponent(3, 56);
  for (int k = 0; k < 20000; ++k) {
    const double x = std::exp2(exponent(random));
    xs.push_back(k % 2 == 0 ? x : -x);
  }
  for (int j = 1; j <= 16; ++j) {
    for (double x = 128.0 / j, m = 0; m < 4; ++m) {
      xs.push_back(x);
      xs.push_back(-std::nextafter(x, 0.0));
      x = std::nextafter(x, 1e300);
    }
  }
  for (const double x : {8.0, std::nextafter(8.0, 0.0), std::nextafter(8.0, 9.0), 0x1p53,
                         std::nextafter(0x1p53, 0.0), std::nextafter(0x1p53, 1e300)}) {
    xs.push_back(x);
    xs.push_back(-x);
  }
  // asin, by atan of t = a / sqrt(1 - a^2) or of 1 / t above 8: t or 1 / t
  // at a point j/64 of the table or a midpoint between two, the side's
  // change, and next to 1.
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int k = 0; k < 20000; ++k) xs.push_back(unit(random));
  for (int j = 1; j <= 1024; ++j) {
    const double t = j / 128.0;
    for (const double a : {t / std::sqrt(1 + t * t), 1 / std::sqrt(1 + t * t)}) {
      xs.push_back(a);
      xs.push_back(-std::nextafter(a, 0.0));
      xs.push_back(std::nextafter(a, 1.0));
    }
  }
  for (double a = 1, m = 0; m < 200; ++m) xs.push_back(a = std::nextafter(a, 0.0));
  for (const double a : {1.0, std::nextafter(1.0, 2.0), 8 / std::sqrt(65.0)}) {
    xs.push_back(a);
    xs.push_back(-a);
  }
  const double kInf = std::numeric_limits<double>::infinity();
  for (const double x :
       {0.0, -0.0, 0x1p-1074, 0x1p-30, 0x1p-28, std::nextafter(0x1p-28, 0.0), 65536.0,
        std::nextafter(65536.0, 0.0), 1e300, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
        0x1.921fb54442d18p-1, 1.5707963267948966, 3.141592653589793}) {
    xs.push_back(x);
    xs.push_back(-x);
  }
  return xs;
}

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

TEST(RoundedMathEach, SameBitsAsOneCallForEachArgument) {
  const std::vector<double> xs = arguments();
  for (const Function& f : kFunctions) {
    std::vector<double> ys(xs.size());
    f.many(xs, ys);
    for (std::size_t k = 0; k < xs.size(); ++k) {
      ASSERT_TRUE(same_bits(ys[k], f.one(xs[k])))
          << f.name << "(" << std::hexfloat << xs[k] << ") = " << ys[k];
    }
  }
}

struct FastPath {
  const char* name;
  bool (*one)(double, double&);
  void (*many)(const double*, double*, int);
  double limit;  // from here the batch turns every argument back
  bool odd;
  // Whether the batch may turn back what the scalar path settles: sin, cos
  // and tan four at a time do not reduce again next to a multiple of pi/2.
  bool may_turn_back;
};

const FastPath kFastPaths[] = {
    {"sin", detail::fast::sin, detail::fast::sin_each, 65536, true, true},
    {"cos", detail::fast::cos, detail::fast::cos_each, 65536, false, true},
    {"tan", detail::fast::tan, detail::fast::tan_each, 65536, true, true},
    {"atan", detail::fast::atan, detail::fast::atan_each, 0x1p53, true, false},
    {"asin", detail::fast::asin, detail::fast::asin_each, 1, true, false}};

TEST(RoundedMathEach, BatchFastPathsSettleWhatTheScalarOnesSettle) {
  const std::vector<double> xs = arguments();
  for (const FastPath& f : kFastPaths) {
    std::vector<double> ys(xs.size());
    f.many(xs.data(), ys.data(), static_cast<int>(xs.size()));
    long settled = 0, turned_back = 0;
    for (std::size_t k = 0; k < xs.size(); ++k) {
      const double a = std::fabs(xs[k]);
      double r;
      const bool scalar = a >= 0x1p-28 && a < f.limit && f.one(a, r);
      if (scalar && f.odd && std::signbit(xs[k])) r = -r;
      settled += scalar;
      if (scalar && std::isnan(ys[k]) && f.may_turn_back) {
        ++turned_back;
        continue;
      }
      if (!scalar) r = std::numeric_limits<double>::quiet_NaN();
      ASSERT_TRUE(same_bits(ys[k], r))
          << f.name << "(" << std::hexfloat << xs[k] << ") = " << ys[k];
    }
    // Many arguments are settled, not every one, and nearly all of them four
    // at a time as well.
    EXPECT_GT(settled, static_cast<long>(xs.size()) / 8) << f.name;
    EXPECT_LT(settled, static_cast<long>(xs.size())) << f.name;
    EXPECT_LT(turned_back, settled / 20) << f.name;
  }
}

TEST(RoundedMathEach, CountsThatDoNotFillTheLastFour) {
  const std::vector<double> xs = {0.5, -2.75, 1e-9, 4.0, 1.5707963267948966, -6.0, 100.25, 0.875};
  for (const Function& f : kFunctions) {
    for (std::size_t first = 0; first < 3; ++first) {
      for (std::size_t count = 0; first + count <= xs.size(); ++count) {
        // Guards around the results: nothing is written past them.
        std::vector<double> ys(count + 2, 42.0);
        f.many(std::span(xs).subspan(first, count), std::span(ys).subspan(1, count));
        EXPECT_EQ(ys.front(), 42.0);
        EXPECT_EQ(ys.back(), 42.0);
        for (std::size_t k = 0; k < count; ++k) {
          EXPECT_TRUE(same_bits(ys[k + 1], f.one(xs[first + k])))
              << f.name << " first " << first << " count " << count << " k " << k;
        }
      }
    }
  }
}

}  // namespace
}  // namespace houses
