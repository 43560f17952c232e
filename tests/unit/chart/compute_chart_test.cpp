// A birth record turned into a chart: the same numbers as the core's steps
// taken one by one, the calendar flag, the midheaven in degrees, the cusps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "chart/chart.h"
#include "core/dwady.h"
#include "core/house_division.h"
#include "core/julian_day.h"
#include "core/sidereal_time.h"
#include "ext_testing.h"

namespace houses {
namespace {

using std::numbers::pi;

// 14:30 on the clock, less one hour of offset and one of summer time, is 12:30 universal time, the
// 12.5 the tests below expect.
BirthRecord warsaw_1990() {
  BirthRecord birth;
  birth.date = {1990, 5, 15};
  birth.G = 14;
  birth.M = 30;
  birth.utc_offset_hours = 1;
  birth.summer_time = true;
  birth.longitude = typed_coordinate(21, 0);
  birth.latitude = typed_coordinate(52, 13.75f);
  return birth;
}

TEST(ComputeChart, TheCoresStepsOneByOne) {
  for (Calendar calendar : {Calendar::kGregorian, Calendar::kJulian}) {
    BirthRecord birth = warsaw_1990();
    birth.calendar = calendar;
    const Chart chart = compute_chart(birth);
    // The core takes the calendar as a number: 1 for Gregorian, 0 for Julian.
    const std::int16_t gregflag = calendar == Calendar::kJulian ? 0 : 1;
    EXPECT_EQ(chart.gregflag, gregflag);
    EXPECT_EQ(chart.hour, 12.5);
    EXPECT_EQ(chart.julian_day, julday(5, 15, 1990, 12.5, gregflag));
    const SiderealTime sidereal = sidereal_time(1990, 5, 15, 12.5, gregflag, 21.0);
    EXPECT_EQ(chart.Czas_G, sidereal.Czas_G);
    EXPECT_EQ(chart.E, sidereal.E);
    // Left unset because divide_houses fills it; the comparison below then covers all 144 points.
    std::array<double, 144> domy;
    const double szer_geogr = latitude_radians(52 + 13.75 / 60);
    EXPECT_EQ(chart.szer_geogr, szer_geogr);
    const Division division =
        divide_houses(sidereal.RAMC, szer_geogr, sidereal.E, kDwadaPoints, kDwadaStep, domy);
    EXPECT_EQ(chart.domy, domy);
    EXPECT_EQ(chart.RAMC, division.RAMC);
    EXPECT_EQ(chart.half_turn, division.half_turn);
    // The product is formed in ext and rounded to double once at the end. Rounding at each step
    // could change the last bit, and the comparison is exact.
    EXPECT_EQ(chart.ramc_degrees(), static_cast<double>(ext(division.RAMC) * 180 / pi));
    // Starts from the degrees already rounded to double, not from RAMC, so the two published
    // values agree with each other; 15 degrees make an hour.
    EXPECT_EQ(chart.local_sidereal_time_hours(),
              static_cast<double>(ext(chart.ramc_degrees()) / 15));
    for (int house = 1; house <= 12; ++house) {
      // Each house takes twelve entries and its cusp is the first of them: house 4 starts at
      // domy[36].
      EXPECT_EQ(chart.cusp(house), domy[12 * (house - 1)]) << house;
    }
  }
}

// 2 May in the Julian calendar and 15 May in the Gregorian are the same day, so with the same
// clock time both the day number and every point must be equal to the bit.
TEST(ComputeChart, JulianDateIsThirteenDaysLaterIn1990) {
  BirthRecord gregorian = warsaw_1990();
  BirthRecord julian = warsaw_1990();
  julian.calendar = Calendar::kJulian;
  julian.date = {1990, 5, 2};
  EXPECT_EQ(compute_chart(julian).julian_day, compute_chart(gregorian).julian_day);
  EXPECT_EQ(compute_chart(julian).domy, compute_chart(gregorian).domy);
}

TEST(ComputeChart, WorkedExampleOf1990) {
  const Chart chart = compute_chart(warsaw_1990());
  // Julian days start at noon, so 12:30 is half an hour past the whole number: 0.5 / 24 =
  // 0.0208333.
  EXPECT_NEAR(chart.julian_day, 2448027.0208333335, 1e-9);
  EXPECT_NEAR(chart.Czas_G, 15.531781956, 1e-9);
  EXPECT_NEAR(chart.ramc_degrees(), 5.431782076 * 15, 1e-7);
  EXPECT_NEAR(chart.local_sidereal_time_hours(), 5.431782076, 1e-9);
}

// The cusps alone: the same doubles as the whole chart's at the start of each
// house, the same angles and notes, and no number in any other dwada; at
// mid latitudes, in the tropics, beyond the polar circle and in the south.
TEST(ComputeChart, CuspsAloneAsTheWholeChartGivesThem) {
  struct Place {
    int hour;
    int latitude_degrees;  // south negative
  };
  // Counts the charts that carry notes. Without at least one, comparing the notes would only
  // compare empty lists.
  int noted = 0;
  for (const Place place :
       {Place{14, 52}, Place{13, 10}, Place{3, 10}, Place{1, 70}, Place{1, -5}, Place{17, -67}}) {
    BirthRecord birth = warsaw_1990();
    birth.G = static_cast<float>(place.hour);
    birth.latitude = typed_coordinate(place.latitude_degrees, 0);
    const Chart whole = compute_chart(birth);
    const Chart cusps = compute_cusps(birth);
    SCOPED_TRACE(::testing::Message() << place.hour << " h, latitude " << place.latitude_degrees);
    for (int i = 0; i < kDwady; ++i) {
      if (i % kDwadyPerHouse == 0) {
        EXPECT_EQ(cusps.domy[i], whole.domy[i]) << i;
      } else {
        // NaN marks a point that was not computed. It is unequal even to itself, so it has to be
        // tested with isnan and not by comparison.
        EXPECT_TRUE(std::isnan(cusps.domy[i])) << i;
      }
    }
    EXPECT_EQ(cusps.RAMC, whole.RAMC);
    EXPECT_EQ(cusps.half_turn, whole.half_turn);
    EXPECT_EQ(cusps.angles.ascendant, whole.angles.ascendant);
    EXPECT_EQ(cusps.angles.midheaven, whole.angles.midheaven);
    EXPECT_EQ(cusps.julian_day, whole.julian_day);
    EXPECT_EQ(cusps.notes, whole.notes);
    noted += !whole.notes.empty();
  }
  EXPECT_GT(noted, 0) << "a chart with a cusp away from its angle is among them";
}

}  // namespace
}  // namespace houses
