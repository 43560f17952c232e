// The core's division, which takes the values shared by many latitudes from
// terms computed once per sidereal time and per latitude, against the
// division's literal steps: the same bits in every point, the flag and the
// turned-back RAMC, for the table's 21,960 inputs and for random ones, one
// latitude at a time and many in one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/dwady.h"
#include "core/house_division.h"
#include "ext_testing.h"
#include "latsheet/grid.h"
#include "literal_division.h"

namespace houses {
namespace {

using latsheet::kHousePoints;
using latsheet::kHouseStep;

struct Outcome {
  Division division;
  std::array<double, 2 * kMaxPoints> domy;
};

Outcome literal(double RAMC, double szer_geogr, ext E, int N, double step) {
  Outcome o;
  o.domy.fill(-1);
  o.division = literal_divide_houses(RAMC, szer_geogr, E, N, step, o.domy);
  return o;
}

Outcome prepared(const RamcTerms& at_ramc, double szer_geogr, int N, double step) {
  Outcome o;
  o.domy.fill(-1);
  o.division = divide_houses(at_ramc, latitude_terms(szer_geogr), N, step, o.domy);
  return o;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

::testing::AssertionResult same(const Outcome& want, const Outcome& got, int N) {
  if (want.division.half_turn != got.division.half_turn) {
    return ::testing::AssertionFailure() << "flag " << got.division.half_turn;
  }
  if (!same_bits(want.division.RAMC, got.division.RAMC)) {
    return ::testing::AssertionFailure() << "RAMC " << got.division.RAMC;
  }
  for (int i = 0; i < 2 * N; ++i) {
    if (!same_bits(want.domy[i], got.domy[i])) {
      return ::testing::AssertionFailure()
             << "domy[" << i << "] " << want.domy[i] << " and " << got.domy[i];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PreparedDivision, TheTablesInputsBitForBit) {
  const ext E = latsheet::default_grid().E;
  int rows = 0, turned = 0;
  for (std::int16_t ramc = 0; ramc < 360; ++ramc) {
    const double RAMC = latsheet::table_ramc(ramc);
    const RamcTerms at_ramc = ramc_terms(RAMC, E);
    for (std::int16_t szerokosc = 0; szerokosc <= 60; ++szerokosc) {
      const double szer_geogr = latsheet::table_latitude(szerokosc);
      const Outcome want = literal(RAMC, szer_geogr, E, kHousePoints, kHouseStep);
      ASSERT_TRUE(same(want, prepared(at_ramc, szer_geogr, kHousePoints, kHouseStep), kHousePoints))
          << "ramc " << ramc << " latitude " << szerokosc;
      // The one-call form is the same division.
      Outcome once;
      once.domy.fill(-1);
      once.division = divide_houses(RAMC, szer_geogr, E, kHousePoints, kHouseStep, once.domy);
      ASSERT_TRUE(same(want, once, kHousePoints));
      ++rows;
      turned += want.division.half_turn;
    }
  }
  EXPECT_EQ(rows, 21960);
  EXPECT_GT(turned, 0);
  EXPECT_LT(turned, rows) << "both starts of the construction are met";
}

// Random sidereal times, latitudes of both hemispheres to 89 degrees and
// obliquities around today's, several latitudes for each sidereal time as a
// table divides them.
TEST(PreparedDivision, RandomInputsAtBothPointCountsBitForBit) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> ramc(0, 6.283185307179586);
  std::uniform_real_distribution<double> latitude(-1.5533430342749532, 1.5533430342749532);
  std::uniform_real_distribution<double> obliquity(0.38, 0.43);
  struct Count {
    int N;
    double step;
    int inputs;
  };
  for (const Count& count :
       {Count{kHousePoints, kHouseStep, 200000}, Count{kDwadaPoints, kDwadaStep, 100000}}) {
    int inputs = 0;
    while (inputs < count.inputs) {
      const double RAMC = ramc(random);
      const ext E = obliquity(random);
      const RamcTerms at_ramc = ramc_terms(RAMC, E);
      for (int k = 0; k < 4; ++k, ++inputs) {
        const double szer_geogr = latitude(random);
        ASSERT_TRUE(same(literal(RAMC, szer_geogr, E, count.N, count.step),
                         prepared(at_ramc, szer_geogr, count.N, count.step), count.N))
            << "RAMC " << RAMC << " latitude " << szer_geogr << " N " << count.N;
      }
    }
  }
}

// Some of the points only (the cusps among the dwady, and strides that do not
// divide the count): each taken point and its opposite the very double of
// the whole division, the flag and RAMC too, every other entry untouched.
TEST(PreparedDivision, EveryKthPointBitForBitOthersUntouched) {
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> ramc(0, 6.283185307179586);
  std::uniform_real_distribution<double> latitude(-1.5533430342749532, 1.5533430342749532);
  std::uniform_real_distribution<double> obliquity(0.38, 0.43);
  for (const int every : {kDwadyPerHouse, 5, kDwadaPoints}) {
    int taken_points = 0;
    for (int input = 0; input < 20000; ++input) {
      const double RAMC = ramc(random);
      const ext E = obliquity(random);
      const double szer_geogr = latitude(random);
      const Outcome want = literal(RAMC, szer_geogr, E, kDwadaPoints, kDwadaStep);
      Outcome got;
      got.domy.fill(-1);
      got.division =
          divide_houses_every(RAMC, szer_geogr, E, kDwadaPoints, kDwadaStep, every, got.domy);
      ASSERT_EQ(want.division.half_turn, got.division.half_turn);
      ASSERT_TRUE(same_bits(want.division.RAMC, got.division.RAMC));
      for (int i = 0; i < 2 * kDwadaPoints; ++i) {
        const bool taken = (i % kDwadaPoints) % every == 0;
        ASSERT_TRUE(same_bits(taken ? want.domy[i] : -1.0, got.domy[i]))
            << "every " << every << " domy[" << i << "] " << got.domy[i] << " RAMC " << RAMC
            << " latitude " << szer_geogr;
        taken_points += taken;
      }
    }
    EXPECT_EQ(taken_points, 20000 * 2 * ((kDwadaPoints + every - 1) / every));
  }
}

// Many latitudes in one call, more than the division takes together at a
// time and a number that does not fill its last group, against one literal
// division each.
TEST(PreparedDivision, ManyLatitudesInOneCallBitForBit) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> ramc(0, 6.283185307179586);
  std::uniform_real_distribution<double> latitude(-1.5533430342749532, 1.5533430342749532);
  std::uniform_real_distribution<double> obliquity(0.38, 0.43);
  for (const int N : {kHousePoints, kDwadaPoints}) {
    const double step = N == kHousePoints ? kHouseStep : kDwadaStep;
    for (int trial = 0; trial < 300; ++trial) {
      const double RAMC = ramc(random);
      const ext E = obliquity(random);
      const int count = 1 + trial % 41;
      std::vector<LatitudeTerms> latitudes;
      for (int k = 0; k < count; ++k) latitudes.push_back(latitude_terms(latitude(random)));
      std::vector<double> domy(static_cast<std::size_t>(2 * N * count), -1);
      std::vector<Division> divisions(static_cast<std::size_t>(count));
      divide_houses(ramc_terms(RAMC, E), latitudes, N, step, domy, divisions);
      for (int k = 0; k < count; ++k) {
        Outcome got;
        got.domy.fill(-1);
        got.division = divisions[static_cast<std::size_t>(k)];
        std::copy_n(domy.begin() + 2 * N * k, 2 * N, got.domy.begin());
        ASSERT_TRUE(same(literal(RAMC, latitudes[static_cast<std::size_t>(k)].szer_geogr, E, N,
                                 step),
                         got, N))
            << "RAMC " << RAMC << " latitude " << k << " of " << count << " N " << N;
      }
    }
  }
}

}  // namespace
}  // namespace houses
