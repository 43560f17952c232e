// Zodiacal and clock notation at the edges of minutes, signs and the circle.
#include "core/notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ext_testing.h"
#include "longitude_edges.h"

namespace houses {
namespace {

struct Longitude {
  double x;
  int j, h, m, s1;  // truncated form
  int rj, rh, rm;   // rounded form
};

TEST(ZodiacalForm, Boundaries) {
  const Longitude cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0},
      {29.99999, 0, 29, 59, 9, 1, 0, 0},   // rounds into the next sign
      {359.9999, 11, 29, 59, 9, 0, 0, 0},  // rounds past the circle to Aries
      {15.1225, 0, 15, 7, 3, 0, 15, 7},    // 7.35 minutes: tenths cut
      {30, 1, 0, 0, 0, 1, 0, 0},
      {29.9917, 0, 29, 59, 5, 1, 0, 0},  // 59.502 minutes rounds up
      {29.99, 0, 29, 59, 3, 0, 29, 59},  // 59.3999... minutes stays
      {124.06666666666667, 4, 4, 4, 0, 4, 4, 4},
      {359.999, 11, 29, 59, 9, 0, 0, 0},
      {333.99, 11, 3, 59, 4, 11, 3, 59},
      {360.0, 0, 0, 0, 0, 0, 0, 0},  // the full circle is Aries again
      {-0.0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Longitude& c : cases) {
    const ZodiacalForm t = zodiacal_form(c.x, Minutes::kTruncated);
    EXPECT_TRUE(t.defined);
    EXPECT_EQ(t.j, c.j) << c.x;
    EXPECT_EQ(t.h, c.h) << c.x;
    EXPECT_EQ(t.m, c.m) << c.x;
    EXPECT_EQ(t.s1, c.s1) << c.x;
    const ZodiacalForm r = zodiacal_form(c.x, Minutes::kRounded);
    EXPECT_EQ(r.j, c.rj) << c.x;
    EXPECT_EQ(r.h, c.rh) << c.x;
    EXPECT_EQ(r.m, c.rm) << c.x;
  }
}

// The double nearest to one minute of arc lies just below it; in plain double
// arithmetic its minutes, x * 60, round up to 1.0 and would print 1.0.
TEST(ZodiacalForm, JustBelowAWholeMinuteStaysBelow) {
  const double x = 1.0 / 60;
  ASSERT_LT(ext(x) * 60, 1_ext);
  ASSERT_EQ(x * 60, 1.0) << "the case must be one that double arithmetic gets wrong";
  const ZodiacalForm t = zodiacal_form(x, Minutes::kTruncated);
  EXPECT_EQ(t.h, 0);
  EXPECT_EQ(t.m, 0);
  EXPECT_EQ(t.s1, 9);
  const ZodiacalForm r = zodiacal_form(x, Minutes::kRounded);
  EXPECT_EQ(r.m, 1);
  const ZodiacalForm later = zodiacal_form(200 + 1.0 / 60, Minutes::kTruncated);
  EXPECT_EQ(later.j * 30 + later.h, 200);
}

// The whole rounded minutes, as the rounded form counts them from Aries, at
// the edges of its carries and over random longitudes; 21600 only where the
// form rounds up to the full circle.
TEST(RoundedMinutes, AsTheRoundedFormRoundsThem) {
  std::vector<double> longitudes = rounding_edge_longitudes();
  std::mt19937_64 random(20270103);
  for (int k = 0; k < 1000000; ++k) longitudes.push_back(random_longitude(random));
  for (const double x : longitudes) {
    const ZodiacalForm form = zodiacal_form(x, Minutes::kRounded);
    if (!form.defined) continue;
    const std::uint32_t minutes = rounded_minutes(x);
    const bool full_circle = x > 180 && form.j == 0 && form.h == 0 && form.m == 0;
    ASSERT_EQ(minutes, full_circle ? 21600u : 1800u * form.j + 60u * form.h + form.m) << x;
  }
  // Exact half minutes round up; the double below one does not.
  const struct {
    double x;
    std::uint32_t minutes;
  } exact[] = {{0.125, 8},       {std::nextafter(0.125, 0.0), 7}, {0.375, 23},
               {359.875, 21593}, {359 + 127.0 / 128, 21600},      {360, 21600}};
  for (const auto& c : exact) EXPECT_EQ(rounded_minutes(c.x), c.minutes) << c.x;
}

TEST(ZodiacalForm, OutsideTheCircleIsUndefined) {
  for (double x :
       {-1e-300, std::nextafter(360.0, 400.0), 1e300, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(zodiacal_form(x, Minutes::kTruncated).defined) << x;
    EXPECT_FALSE(zodiacal_form(x, Minutes::kRounded).defined) << x;
  }
}

TEST(SignTable, BothForms) {
  const char* bare[] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
  for (int j = 0; j < 12; ++j) {
    EXPECT_EQ(sign_bare(j), bare[j]);
    EXPECT_EQ(sign_spaced(j), std::string(" ") + bare[j] + " ");
  }
}

TEST(ClockForm, NoCarryAndTinySeconds) {
  ClockForm c = clock_form(23.999999999);
  EXPECT_EQ(c.h, 23);
  EXPECT_EQ(c.m, 59);
  EXPECT_GT(c.s, 59.9999f);
  EXPECT_LT(c.s, 60.0f);

  c = clock_form(0.5000000001);
  EXPECT_EQ(c.h, 0);
  EXPECT_EQ(c.m, 30);
  EXPECT_NEAR(c.s, 3.6e-07f, 1e-9f);

  c = clock_form(5.2092);
  EXPECT_EQ(c.h, 5);
  EXPECT_EQ(c.m, 12);
  EXPECT_NEAR(c.s, 33.12f, 1e-4f);

  c = clock_form(24.0000001);  // a time not reduced below 24 keeps its hours
  EXPECT_EQ(c.h, 24);
  EXPECT_EQ(c.m, 0);

  for (double t : {-0.5, 1e9, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(clock_form(t).defined) << t;
  }
}

}  // namespace
}  // namespace houses
