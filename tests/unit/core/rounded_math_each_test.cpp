// sin, cos, tan and atan of many arguments in one call against one call for each
// argument: the same bits for arguments of every kind (those the fast paths
// settle four at a time, those they leave to the slow path, the special
// values) and for counts that leave one to three arguments after the last
// four.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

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
                               {"atan", rounded::atan, rounded::atan}};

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

TEST(RoundedMathEach, CountsThatDoNotFillTheLastFour) {
  const std::vector<double> xs = {0.5, -2.75, 1e-9, 4.0, 1.5707963267948966, -6.0, 100.25};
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
