#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/dwady.h"
#include "core/house_division.h"
#include "ext_testing.h"
#include "planets/planets.h"

namespace houses::planets {
namespace {

using Domy = std::array<double, 144>;

// The 144 points of a chart: RAMC, latitude and obliquity in radians.
Domy divide(double ramc, double szer_geogr, ext E) {
  Domy domy;
  divide_houses(ramc, szer_geogr, E, kDwadaPoints, kDwadaStep, domy);
  return domy;
}

constexpr ext kObliquity = 0.409092804;  // 23.4393 degrees

// Points equally spaced by 2.5 degrees from a first one, reduced to [0, 360).
Domy even_points(double first) {
  Domy domy;
  for (int i = 0; i < 144; ++i) domy[i] = std::fmod(first + 2.5 * i, 360.0);
  return domy;
}

TEST(Placement, EveryPointBeginsItsDwadaAndTheArcRunsToTheNext) {
  const Domy domy = divide(1.0, 52.23 * std::numbers::pi / 180, kObliquity);
  for (int i = 0; i < 144; ++i) {
    SCOPED_TRACE(i);
    const Placement expected{i / 12 + 1, i % 12 + 1};
    const double next = domy[(i + 1) % 144];
    const double arc = std::fmod(next - domy[i] + 360.0, 360.0);
    for (double longitude :
         {domy[i], std::fmod(domy[i] + arc / 2, 360.0), std::nextafter(next, next - 1)}) {
      const auto placed = place_in_houses(longitude, domy);
      ASSERT_TRUE(placed.has_value()) << longitude;
      EXPECT_EQ(placed->house, expected.house) << longitude;
      EXPECT_EQ(placed->dwada, expected.dwada) << longitude;
    }
  }
}

// Points that run through 0 degrees inside a dwada (house 1, dwada 4 runs
// from 358.5 to 1.0) and inside the last house; longitudes given as any
// value are reduced first.
TEST(Placement, WrapsRoundZeroDegrees) {
  const Domy domy = even_points(351.0);
  struct Case {
    double longitude;
    int house, dwada;
  };
  const Case cases[] = {
      {358.5, 1, 4},  {359.99, 1, 4},   {360.0, 1, 4},   {0.0, 1, 4},   {0.99, 1, 4},
      {1.0, 1, 5},    {-0.5, 1, 4},     {720.5, 1, 4},   {351.0, 1, 1}, {350.99, 12, 12},
      {321.0, 12, 1}, {320.99, 11, 12}, {-9.01, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    const auto placed = place_in_houses(c.longitude, domy);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->house, c.house);
    EXPECT_EQ(placed->dwada, c.dwada);
  }
}

// Cusps out of order, as beyond the polar circles: cusp 3 (30) lies behind
// cusp 2 (40). Each longitude still has one house: the cusp with the
// shortest forward arc to it; the dwada likewise among the house's points.
TEST(Placement, OutOfOrderCuspsGiveOneHouse) {
  Domy domy;
  const double cusps[12] = {10, 40, 30, 70, 100, 130, 190, 220, 210, 250, 280, 310};
  for (int h = 0; h < 12; ++h) {
    for (int k = 0; k < 12; ++k) domy[12 * h + k] = std::fmod(cusps[h] + 2.5 * k, 360.0);
  }
  struct Case {
    double longitude;
    int house, dwada;
  };
  const Case cases[] = {
      {20, 1, 5},                              // 10 + 4 x 2.5 = 20 begins dwada 5 of house 1
      {29.9, 1, 8},                            // 10 more than 2.5 x 7 = 27.5
      {30, 3, 1},                              // the reversed cusp takes the arc up to cusp 2
      {35, 3, 3},   {39.9, 3, 4}, {40, 2, 1},  // cusp 2 onwards to cusp 4
      {65, 2, 11},  {70, 4, 1},   {215, 9, 3},
      {225, 8, 3},  {5, 12, 12},  // house 12 from 310 round to cusp 1; 310 + 27.5 = 337.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    const auto placed = place_in_houses(c.longitude, domy);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->house, c.house);
    EXPECT_EQ(placed->dwada, c.dwada);
  }
}

// A real division at 80 degrees north (the half-turn keeps its points in
// order round the circle): every longitude gets one house, the one whose
// cusp is nearest behind it, and the dwada of that house nearest behind it.
TEST(Placement, PolarDivisionPlacesEveryLongitude) {
  for (double ramc : {0.3, 2.0, 4.5}) {
    const Domy domy = divide(ramc, 80.0 * std::numbers::pi / 180, kObliquity);
    for (int tenth = 0; tenth < 3600; ++tenth) {
      const double longitude = tenth / 10.0;
      SCOPED_TRACE(longitude);
      const auto placed = place_in_houses(longitude, domy);
      ASSERT_TRUE(placed.has_value());
      const int house = placed->house - 1;
      const double own = std::fmod(longitude - domy[12 * house] + 360.0, 360.0);
      for (int h = 0; h < 12; ++h) {
        EXPECT_LE(own, std::fmod(longitude - domy[12 * h] + 360.0, 360.0)) << "cusp " << h + 1;
      }
      const double in_dwada =
          std::fmod(longitude - domy[12 * house + placed->dwada - 1] + 360.0, 360.0);
      for (int k = 0; k < 12; ++k) {
        EXPECT_LE(in_dwada, std::fmod(longitude - domy[12 * house + k] + 360.0, 360.0));
      }
    }
  }
}

// Two cusps at one longitude leave the first house empty: the longitude
// and what follows belong to the later one; so for dwady.
TEST(Placement, EqualPointsCloseAnEmptyArc) {
  Domy domy = even_points(0.0);
  for (int k = 0; k < 12; ++k) domy[24 + k] = domy[12 + k];  // cusp 3 = cusp 2 = 30
  EXPECT_EQ(place_in_houses(30.0, domy)->house, 3);
  EXPECT_EQ(place_in_houses(45.0, domy)->house, 3);
  EXPECT_EQ(place_in_houses(29.9, domy)->house, 1);
  domy[5] = domy[4];  // dwady 5 and 6 of house 1 both at 10
  EXPECT_EQ(place_in_houses(10.0, domy)->dwada, 6);
  EXPECT_EQ(place_in_houses(9.9, domy)->dwada, 4);
  // Every point at one longitude: the first house and dwada.
  Domy same;
  same.fill(123.0);
  EXPECT_EQ(place_in_houses(5.0, same)->house, 1);
  EXPECT_EQ(place_in_houses(5.0, same)->dwada, 1);
}

TEST(Placement, NothingForNumbersThatAreNotThere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Domy domy = even_points(0.0);
  EXPECT_FALSE(place_in_houses(nan, domy).has_value());
  EXPECT_FALSE(place_in_houses(std::numeric_limits<double>::infinity(), domy).has_value());
  domy[36] = nan;  // cusp 4
  EXPECT_FALSE(place_in_houses(5.0, domy).has_value());
  domy = even_points(0.0);
  domy[40] = nan;  // a dwada of house 4: only house 4's longitudes need it
  EXPECT_FALSE(place_in_houses(95.0, domy).has_value());
  EXPECT_EQ(place_in_houses(5.0, domy)->house, 1);
}

TEST(Placement, PlanetsOfAChartTakeTheirPlaces) {
  const Domy domy = divide(1.0, 52.23 * std::numbers::pi / 180, kObliquity);
  for (double jd : {2447999.5, 2416000.5}) {  // with and without Pluto
    const PlanetPositions positions = compute_planets(jd);
    const auto placed = place_planets(positions, domy);
    for (int i = 0; i < kBodyCount; ++i) {
      SCOPED_TRACE(body_id(kBodies[i]));
      EXPECT_EQ(placed[i].position.body, kBodies[i]);
      EXPECT_EQ(placed[i].position.longitude, positions.bodies[i].longitude);
      if (!positions.bodies[i].available()) {
        EXPECT_FALSE(placed[i].placement.has_value());
        continue;
      }
      const auto expected = place_in_houses(positions.bodies[i].longitude, domy);
      ASSERT_TRUE(placed[i].placement.has_value());
      EXPECT_EQ(placed[i].placement->house, expected->house);
      EXPECT_EQ(placed[i].placement->dwada, expected->dwada);
    }
  }
}

}  // namespace
}  // namespace houses::planets
