// The house division against known charts: cusps and dwady for both point
// counts, the half-turn flag, the tropics, beyond the polar circle, and a
// sidereal time of a whole turn.
#include "core/house_division.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/dwady.h"
#include "ext_testing.h"
#include "latsheet/grid.h"

namespace houses {
namespace {

using latsheet::kHousePoints;
using latsheet::kHouseStep;

using ld = ext;
using std::numbers::pi;

double radians(double degrees) { return static_cast<double>(ld{degrees} / 180 * pi); }
ext obliquity(double degrees) { return ld{degrees} / 180 * pi; }

// RAMC moved on by half a turn and back, each way pi added and 2*pi taken off
// once if reached, every sum rounded to a double.
double there_and_back(double RAMC) {
  constexpr double kTwoPi = 6.283185307179586;
  for (int way = 0; way < 2; ++way) {
    RAMC = static_cast<double>(ld{RAMC} + pi);
    if (RAMC >= kTwoPi) RAMC = static_cast<double>(ld{RAMC} - kTwoPi);
  }
  return RAMC;
}

TEST(Angle, EveryQuadrantAndAxis) {
  struct Case {
    double x, y, expected;
  };
  const Case cases[] = {
      {1, 1, pi / 4},      {-1, 1, 3 * pi / 4},  {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4},
      {1, 0, 0},           {-1, 0, pi},          {0, 1, pi / 2},       {0, -1, 3 * pi / 2},
      {0, 0, pi / 2},      {-0.0, -0.0, pi / 2}, {2, -0.0, 0},         {-0.0, 3, pi / 2},
      {1e-300, 1, pi / 2}, {-1, -1e-300, pi},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Angle(c.x, c.y), c.expected, 1e-15) << "x=" << c.x << " y=" << c.y;
    EXPECT_GE(Angle(c.x, c.y), 0.0);
    EXPECT_LT(Angle(c.x, c.y), 2 * pi);
  }
}

struct Chart {
  std::string name;
  double ramc_degrees;
  double latitude_degrees;
  ext E;
  int N;
  double step;
  int expected_flag;
  std::vector<int> indices;  // entries of domy checked
  std::vector<double> expected;
};

std::vector<int> cusp_indices(int N) {
  std::vector<int> indices;
  for (int h = 0; h < 12; ++h) indices.push_back(h * N / 6);
  return indices;
}
std::vector<int> range(int first, int count) {
  std::vector<int> indices;
  for (int i = 0; i < count; ++i) indices.push_back(first + i);
  return indices;
}

std::vector<Chart> charts() {
  const ext e2344 = obliquity(23.44);
  const ext table = latsheet::default_grid().E;
  return {
      {"North52_Ramc30_Cusps",
       30,
       52,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       cusp_indices(72),
       {138.179062, 155.807799, 177.061114, 212.181397, 261.870677, 296.944284, 318.179062,
        335.807799, 357.061114, 32.181397, 81.870677, 116.944284}},
      {"North52_Ramc30_House10Dwady",
       30,
       52,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       range(108, 12),
       {32.181397, 36.066990, 40.084348, 44.214972, 48.435525, 52.718483, 57.033232, 61.347519,
        65.629118, 69.847481, 73.975191, 77.989042}},
      {"North52_Ramc30_House1Dwady",
       30,
       52,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       range(0, 12),
       {138.179062, 139.682196, 141.166470, 142.635837, 144.094133, 145.545113, 146.992474,
        148.439887, 149.891023, 151.349581, 152.819317, 154.304072}},
      {"North52_Ramc200_NoHalfTurn",
       200,
       52,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       0,
       cusp_indices(72),
       {258.256192, 278.762019, 323.934557, 21.638607, 48.788869, 64.191814, 78.256192, 98.762019,
        143.934557, 201.638607, 228.788869, 244.191814}},
      {"South35_Ramc30",
       30,
       -35,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       cusp_indices(72),
       {101.754472, 130.373594, 171.823646, 212.181397, 239.673651, 260.549852, 281.754472,
        310.373594, 351.823646, 32.181397, 59.673651, 80.549852}},
      {"Tropics_North10_Ramc60",
       60,
       10,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       cusp_indices(72),
       {145.687141, 178.450137, 211.786179, 242.089577, 269.413466, 296.336870, 325.687141,
        358.450137, 31.786179, 62.089577, 89.413466, 116.336870}},
      {"PolarCircle_North70_Ramc300",
       300,
       70,
       e2344,
       kDwadaPoints,
       kDwadaStep,
       1,
       cusp_indices(72),
       {115.017734, 115.518349, 116.133538, 117.910423, 290.158283, 294.252484, 295.017734,
        295.518349, 296.133538, 297.910423, 110.158283, 114.252484}},
      {"Table_North52_Ramc30",
       30.0000018,
       52,
       table,
       kHousePoints,
       kHouseStep,
       1,
       range(0, 12),
       {138.181984, 155.810599, 177.063356, 212.182540, 261.872130, 296.946876, 318.181984,
        335.810599, 357.063356, 32.182540, 81.872130, 116.946876}},
      // Latitude 0 of the table is computed as 1e-05 degrees; the last two
      // points of the loop lie past a half turn of the vertical circle.
      {"Table_Equator_Ramc45",
       45.0000018,
       1e-05,
       table,
       kHousePoints,
       kHouseStep,
       1,
       range(0, 12),
       {132.534409, 164.933402, 197.466534, 227.465591, 255.166157, 282.766467, 312.534409,
        344.933402, 17.466534, 47.465591, 75.166157, 102.766467}},
  };
}

TEST(HouseDivision, KnownCharts) {
  for (const Chart& chart : charts()) {
    SCOPED_TRACE(chart.name);
    std::vector<double> domy(2 * chart.N, -1.0);
    const double given = radians(chart.ramc_degrees);
    const Division division =
        divide_houses(given, radians(chart.latitude_degrees), chart.E, chart.N, chart.step, domy);
    EXPECT_EQ(division.half_turn, chart.expected_flag);
    for (std::size_t k = 0; k < chart.indices.size(); ++k) {
      EXPECT_NEAR(domy[chart.indices[k]], chart.expected[k], 6e-7)
          << "domy[" << chart.indices[k] << "]";
    }
    for (double d : domy) {
      EXPECT_GE(d, 0.0);
      EXPECT_LT(d, 360.0);
    }
    // Every point has its opposite 180 degrees on.
    for (int j = 0; j < chart.N; ++j) {
      EXPECT_NEAR(std::fmod(domy[j] + 180.0, 360.0), domy[chart.N + j], 1e-9) << j;
    }
    // RAMC comes back as given, or after half a turn on and back.
    EXPECT_EQ(division.RAMC, chart.expected_flag == 1 ? there_and_back(given) : given);
  }
}

TEST(HouseDivision, HalfTurnThereAndBackKeepsTheRoundings) {
  // 30 degrees goes on to 3.665191429 rad and comes back within a bit.
  const double thirty = radians(30);
  EXPECT_NEAR(static_cast<double>(ld{thirty} + pi), 3.665191429, 5e-10);
  EXPECT_NEAR(there_and_back(thirty), thirty, 1e-15);
  std::array<double, 144> domy;
  const Division division =
      divide_houses(thirty, radians(52), obliquity(23.44), kDwadaPoints, kDwadaStep, domy);
  EXPECT_EQ(division.half_turn, 1);
  EXPECT_EQ(division.RAMC, there_and_back(thirty));
}

// A sidereal time of a whole turn plus the smallest offset the calculator
// can hand over: the midheaven of the first step lies 180 degrees away and
// the remaining steps run as written.
TEST(HouseDivision, RamcOfAWholeTurn) {
  const double whole_turn = static_cast<double>(ld{2 * pi} + pi * 1e-08);
  const double just_above_zero = pi * 1e-08;
  std::array<double, 144> domy, reference;

  divide_houses(whole_turn, radians(52), obliquity(23.44), kDwadaPoints, kDwadaStep, domy);
  divide_houses(just_above_zero, radians(52), obliquity(23.44), kDwadaPoints, kDwadaStep,
                reference);
  for (int i = 0; i < 144; i += 12) EXPECT_NEAR(domy[i], reference[i], 1e-5) << i;

  divide_houses(whole_turn, radians(-52), obliquity(23.44), kDwadaPoints, kDwadaStep, domy);
  EXPECT_NEAR(domy[0], 116.982744, 6e-7);
}

TEST(HouseDivision, ZeroLatitudeOrPoleGivesValuesWithoutFailing) {
  // What callers never hand over must still return (values may be NaN).
  std::array<double, 144> domy;
  for (double latitude : {0.0, 90.0, -90.0, 120.0}) {
    const Division division = divide_houses(radians(123), radians(latitude), obliquity(23.44),
                                            kDwadaPoints, kDwadaStep, domy);
    EXPECT_TRUE(division.half_turn == 0 || division.half_turn == 1) << latitude;
  }
}

}  // namespace
}  // namespace houses
