// The one rule for which of the 144 points is which dwada of which house.
#include "core/dwady.h"

#include <gtest/gtest.h>

#include <array>

namespace houses {
namespace {

TEST(Dwady, IndexAndBackForEveryPoint) {
  int expected = 0;
  for (int house = 1; house <= kHouses; ++house) {
    for (int dwada = 1; dwada <= kDwadyPerHouse; ++dwada, ++expected) {
      const DwadaOfHouse d{house, dwada};
      EXPECT_EQ(d.index(), expected);
      EXPECT_EQ(DwadaOfHouse::at(expected), d);
    }
  }
  EXPECT_EQ(expected, 144);
  EXPECT_EQ((DwadaOfHouse{10, 7}.index()), 114);
}

TEST(Dwady, PointsViewTheLongitudesWhereTheyAre) {
  std::array<double, kDwady> domy{};
  for (int i = 0; i < kDwady; ++i) domy[i] = 2.5 * i;
  const DwadaPoints points(domy);
  EXPECT_EQ(points.cusp(1), 0.0);
  EXPECT_EQ(points.cusp(10), 270.0);
  EXPECT_EQ(points.start(12, 12), 357.5);
  EXPECT_EQ(points.start({4, 7}), 105.0);
  domy[108] = 271.0;  // a view, not a copy
  EXPECT_EQ(points.cusp(10), 271.0);
}

}  // namespace
}  // namespace houses
