// Labels spread around a circle: a lone label stays, crowded ones part by
// their widths around the middle of where they belong, in their order, across
// 0 degrees too.
#include "drawing/detail/label_spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace houses::drawing::detail {
namespace {

double forward(double from, double to) { return std::fmod(to - from + 720, 360); }

struct Case {
  const char* name;
  std::vector<double> wanted, width;
  std::vector<double> expected;  // empty: only the rules are checked
};

// Forty labels a degree apart, each two wide: one group, centred on them
// (more than a ring's labels, laid out on the heap).
Case forty_in_a_row() {
  Case c{"more labels than a ring has", {}, {}, {}};
  for (int k = 0; k < 40; ++k) {
    c.wanted.push_back(k);
    c.width.push_back(2);
    c.expected.push_back(std::fmod(-19.5 + 2 * k + 360, 360));
  }
  return c;
}

TEST(SpreadOnCircle, PartsCrowdedLabelsAroundTheirMiddle) {
  const Case cases[] = {
      forty_in_a_row(),
      {"alone", {123.25}, {10}, {123.25}},
      {"apart already", {10, 40, 200}, {10, 10, 10}, {10, 40, 200}},
      {"a pair", {100, 102}, {6, 6}, {98, 104}},
      {"a pair of unequal widths", {100, 100}, {4, 8}, {97, 103}},
      {"a pair given in reverse", {102, 100}, {6, 6}, {104, 98}},
      {"a triple", {50, 50, 53}, {6, 6, 6}, {45, 51, 57}},
      {"across zero", {359, 1}, {6, 6}, {357, 3}},
      {"a group that meets the next",
       {10, 11, 20},
       {8, 8, 8},
       {13.666666666666666 - 8, 13.666666666666666, 13.666666666666666 + 8}},
      {"the whole circle", {0, 0, 0, 0}, {90, 90, 90, 90}, {}},
      {"crowded at both ends", {355, 356, 357, 3, 4, 5, 180}, {20, 20, 20, 20, 20, 20, 100}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> placed = spread_on_circle(c.wanted, c.width);
    ASSERT_EQ(placed.size(), c.wanted.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(placed[i], c.expected[i], 1e-9) << c.name << ", label " << i;
    }
    // Neighbours round the circle, in the order of their wanted places, are
    // at least their mean width apart.
    std::vector<std::size_t> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return placed[a] < placed[b]; });
    if (placed.size() < 2) continue;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t a = order[k], b = order[(k + 1) % order.size()];
      EXPECT_GE(forward(placed[a], placed[b]) + 1e-9, (c.width[a] + c.width[b]) / 2)
          << c.name << ", labels " << a << " and " << b;
    }
  }
}

TEST(SpreadOnCircle, NoLabelsNothingPlaced) { EXPECT_TRUE(spread_on_circle({}, {}).empty()); }

}  // namespace
}  // namespace houses::drawing::detail
