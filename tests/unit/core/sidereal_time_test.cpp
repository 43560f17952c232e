#include "core/sidereal_time.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "ext_testing.h"

namespace houses {
namespace {

using std::numbers::pi;

// ---------------------------------------------------------------------------
// Worked birth moments, step by step.

// A value quoted to its last decimal: it stands for anything that rounds to
// it, i.e. within half a unit of the last place shown ("5.72e-05" included).
struct Quoted {
  long double value;
  long double half_unit;
};

Quoted quoted(const char* text) {
  const char* point = std::strchr(text, '.');
  const char* exponent = std::strpbrk(text, "eE");
  const char* end = exponent ? exponent : text + std::strlen(text);
  const long double decimals = point ? static_cast<long double>(end - point - 1) : 0.0L;
  const long double scale = exponent ? std::strtold(exponent + 1, nullptr) : 0.0L;
  return {std::strtold(text, nullptr), 0.5L * std::pow(10.0L, scale - decimals)};
}

struct Quantity {
  const char* name;
  std::function<ext(const SiderealSteps&)> of;
  const char* birth_chart_1990;  // 15 May 1990, 12.5 h UT, 21° E
  const char* j2000_noon;        // 1 January 2000, 12.0 h UT, 0°
};

const Quantity kQuantities[] = {
    {"Julian Day", [](auto& s) { return s.jd; }, "2448027.020833333", "2451545.0"},
    {"T since 1900", [](auto& s) { return s.T_1900; }, "0.903682979694", "1.0"},
    {"W", [](auto& s) { return s.W; }, "-25.982132041", "-29.233513118"},
    {"F", [](auto& s) { return s.F; }, "7621.376526240", "8433.662900000"},
    {"D", [](auto& s) { return s.D; }, "7028.982994792", "7777.498900000"},
    {"l", [](auto& s) { return s.l; }, "7531.664634266", "8333.859400000"},
    {"g", [](auto& s) { return s.g; }, "574.042320413", "634.558487406"},
    {"nutation, arc seconds", [](auto& s) { return s.nutat_arcsec; }, "11.801470256",
     "-13.964717045"},
    {"nutation, degrees", [](auto& s) { return s.nutat_deg; }, "0.003278186182", "-0.003879088068"},
    {"nutation, radians", [](auto& s) { return s.nutat; }, "5.7215142372e-05", "-6.7702858764e-05"},
    {"T since 2000", [](auto& s) { return s.T_2000; }, "-0.096317020306", "0.0"},
    {"E, degrees", [](auto& s) { return s.E_deg; }, "23.440543631726", "23.439291111111"},
    {"E, radians", [](auto& s) { return s.E; }, "0.409114664831", "0.409092804222"},
    {"S", [](auto& s) { return s.S; }, "-224.468418554", "6.697374558333"},
    {"equation of the equinoxes", [](auto& s) { return s.equinoxes; }, "0.000200509901",
     "-0.000237266248"},
    {"Czas_G", [](auto& s) { return s.Czas_G; }, "15.531781956", "6.697137292"},
    {"RAMC sum", [](auto& s) { return s.RAMC_sum; }, "29.431781956", "18.697137292"},
    {"RAMC, hours", [](auto& s) { return s.RAMC_hours; }, "5.431782076", "18.697137412"},
    {"RAMC, radians", [](auto& s) { return s.RAMC; }, "1.422037222059", "4.894899128081"},
};

void expect_quantities(const SiderealSteps& s, const char* Quantity::*example) {
  for (const Quantity& q : kQuantities) {
    const Quoted expected = quoted(q.*example);
    EXPECT_NEAR(testing::to_host(q.of(s)), expected.value, expected.half_unit)
        << q.name << " " << q.*example;
  }
}

void expect_result_is_last_step(const SiderealTime& t, const SiderealSteps& s) {
  EXPECT_EQ(t.Czas_G, s.Czas_G);
  EXPECT_EQ(t.RAMC, s.RAMC);
  EXPECT_EQ(t.E, s.E);
}

TEST(SiderealTime, BirthChart1990) {
  const SiderealSteps s = sidereal_steps(1990, 5, 15, 12.5, 1, 21.0);
  expect_quantities(s, &Quantity::birth_chart_1990);
  EXPECT_EQ(s.jd, 2448027.0208333335);
  EXPECT_EQ(s.RAMC_reduced, s.RAMC_sum - 24.0);
  expect_result_is_last_step(sidereal_time(1990, 5, 15, 12.5, 1, 21.0), s);
}

TEST(SiderealTime, J2000Noon) {
  const SiderealSteps s = sidereal_steps(2000, 1, 1, 12.0, 1, 0.0);
  expect_quantities(s, &Quantity::j2000_noon);
  // Both time arguments are whole numbers here, so the polynomials reduce to
  // their constant terms exactly.
  EXPECT_EQ(s.jd, 2451545.0);
  EXPECT_EQ(s.T_1900, 1_ext);
  EXPECT_EQ(s.T_2000, 0_ext);
  EXPECT_EQ(s.E_deg, ext{84381.448} / 3600_ext);
  EXPECT_EQ(s.S, ext{6.69737455833333});
  expect_result_is_last_step(sidereal_time(2000, 1, 1, 12.0, 1, 0.0), s);
}

TEST(SiderealTime, NegativeRamcSumIsRaisedByADay) {
  // 15 October 1990, 0.5 h UT, 75° W.
  const SiderealSteps s = sidereal_steps(1990, 10, 15, 0.5, 1, -75.0);
  EXPECT_NEAR(s.Czas_G, 1.552557743, 0.5e-9);
  EXPECT_NEAR(s.RAMC_sum, -2.947442257, 0.5e-9);
  EXPECT_NEAR(s.RAMC_reduced, 21.052557743, 0.5e-9);
  EXPECT_NEAR(s.RAMC_hours, 21.052557863, 0.5e-9);
  EXPECT_NEAR(s.RAMC, 5.511546760, 0.5e-9);
  EXPECT_EQ(s.RAMC_reduced, s.RAMC_sum + 24.0);
}

// An hour outside [0, 24) moves the Julian Day to a neighbouring date and
// enters the RAMC sum as it is; both give the same moment.
TEST(SiderealTime, HourOutsideTheDayMeansTheSameMoment) {
  const SiderealSteps base = sidereal_steps(1990, 5, 15, 12.5, 1, 21.0);
  struct Shifted {
    std::int16_t day;
    double hour;
  };
  for (const Shifted& c : {Shifted{14, 36.5}, Shifted{16, -11.5}, Shifted{13, 60.5}}) {
    const SiderealSteps s = sidereal_steps(1990, 5, c.day, c.hour, 1, 21.0);
    EXPECT_EQ(s.jd, base.jd) << c.hour;
    EXPECT_EQ(s.Czas_G, base.Czas_G) << c.hour;
    // The unreduced sums differ by whole days and are rounded at their own
    // magnitude: they agree to one spacing of doubles at the larger one.
    const double larger = std::fmax(std::fabs(s.RAMC_sum), std::fabs(base.RAMC_sum));
    const double spacing = std::nextafter(larger, INFINITY) - larger;
    EXPECT_NEAR(s.RAMC_reduced, base.RAMC_reduced, spacing) << c.hour;
    EXPECT_NEAR(s.RAMC, base.RAMC, spacing * pi / 12.0 * 2.0) << c.hour;
  }
}

// The reduced RAMC sum lies in [0, 24], so RAMC lies in
// [pi * 1e-08, 2 pi + pi * 1e-08]. The longitude is chosen so that the sum is
// exactly 0, or just above or below it.
TEST(SiderealTime, RamcStaysWithinItsBoundsAtAZeroSum) {
  // A midnight whose Czas_G is below 8.5 h and times 15 is exact, so that a
  // longitude of -15 Czas_G cancels it exactly (and one step of the longitude
  // moves the sum by less than half the spacing of doubles below 24).
  double c = 0.0;
  std::int16_t day = 1;
  for (; day < 400; ++day) {
    c = sidereal_steps(1990, 1, day, 0.0, 1, 0.0).Czas_G;
    if (c < 8.5 && std::fma(15.0, c, -(15.0 * c)) == 0.0) break;
  }
  ASSERT_LT(day, 400) << "no suitable date";
  const double dl_geogr = -15.0 * c;

  const SiderealSteps zero = sidereal_steps(1990, 1, day, 0.0, 1, dl_geogr);
  ASSERT_EQ(zero.Czas_G, c);
  ASSERT_EQ(zero.RAMC_sum, 0.0);
  EXPECT_EQ(zero.RAMC_reduced, 0.0);
  EXPECT_GT(zero.RAMC, 0.0);
  EXPECT_NEAR(zero.RAMC, pi * 1e-08, 1e-22);

  const SiderealSteps above =
      sidereal_steps(1990, 1, day, 0.0, 1, std::nextafter(dl_geogr, INFINITY));
  ASSERT_GT(above.RAMC_sum, 0.0);
  EXPECT_EQ(above.RAMC_reduced, above.RAMC_sum);
  EXPECT_NEAR(above.RAMC, pi * 1e-08, 1e-15);

  // A sum just below 0 becomes exactly 24 and stays there.
  const SiderealSteps below =
      sidereal_steps(1990, 1, day, 0.0, 1, std::nextafter(dl_geogr, -INFINITY));
  ASSERT_LT(below.RAMC_sum, 0.0);
  ASSERT_GT(below.RAMC_sum, -0x1p-49);
  EXPECT_EQ(below.RAMC_reduced, 24.0);
  EXPECT_GE(below.RAMC, 2.0 * pi);
  EXPECT_NEAR(below.RAMC, 2.0 * pi + pi * 1e-08, 1e-15);
}

double loops(double x) {
  while (x >= 24.0) x -= 24.0;
  while (x < 0.0) x += 24.0;
  return x;
}

// The far ends of the year range take tens of thousands of passes.
TEST(SiderealTime, ExtremeYearsAreReducedAsByTheLoops) {
  for (std::int16_t year :
       {std::int16_t{-32768}, std::int16_t{-4712}, std::int16_t{1900}, std::int16_t{32767}}) {
    for (double hour : {-30.25, 0.0, 23.75, 100.0}) {
      const SiderealSteps s = sidereal_steps(year, 6, 30, hour, 1, -179.5);
      EXPECT_EQ(s.Czas_G, loops(s.Czas_G_sum)) << year << " " << hour;
      EXPECT_EQ(s.RAMC_reduced, loops(s.RAMC_sum)) << year << " " << hour;
      EXPECT_GE(s.RAMC, pi * 1e-08);
      EXPECT_LE(s.RAMC, 2.0 * pi + pi * 1e-08);
    }
  }
}

// ---------------------------------------------------------------------------
// reduce_hours against the loops it stands for.

std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(ReduceHours, LastBitCases) {
  const double below_24 = std::nextafter(24.0, 0.0);  // 24 - 2^-48
  struct Case {
    double hours;
    double expected;
  };
  const Case cases[] = {
      {0.0, 0.0},
      {-0.0, -0.0},  // not below zero: no pass
      {24.0, 0.0},
      {48.0, 0.0},
      {-24.0, 0.0},  // -24 + 24 is +0
      {-48.0, 0.0},
      {below_24, below_24},
      {24.0 + 0x1p-47, 0x1p-47},
      {-0x1p-49, 24.0},                           // halfway below 24, to even: 24
      {-std::nextafter(0x1p-49, 0.0), 24.0},      // nearer to 24
      {-std::nextafter(0x1p-49, 1.0), below_24},  // nearer to 24 - 2^-48
      {-0x1p-48, below_24},
      {-std::numeric_limits<double>::denorm_min(), 24.0},
      {-1e-300, 24.0},
      {-24.0 - 0x1p-47, 24.0 - 0x1p-47},  // the first pass is exact, the second too
      {23.999999999999996, 23.999999999999996},
      {1e-300, 1e-300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(reduce_hours(c.hours)), bits(c.expected)) << c.hours;
    EXPECT_EQ(bits(loops(c.hours)), bits(c.expected)) << c.hours;
  }
}

TEST(ReduceHours, MatchesTheLoopsWhereTheyAreShort) {
  auto check = [](double x) { ASSERT_EQ(bits(reduce_hours(x)), bits(loops(x))) << x; };
  // Every binary exponent below 64, subnormals included, with the smallest,
  // the largest and a few other mantissas, both signs: to the last bit.
  const std::uint64_t mantissas[] = {0, 1, 0x5555555555555, 0x8000000000000, 0xFFFFFFFFFFFFF};
  for (std::uint64_t exponent = 0; exponent <= (bits(64.0) >> 52); ++exponent) {
    for (std::uint64_t mantissa : mantissas) {
      const double x = std::bit_cast<double>(exponent << 52 | mantissa);
      if (x >= 64.0) continue;
      check(x);
      check(-x);
    }
  }
  // Up to ten thousand passes.
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> wide(-240000.0, 240000.0);
  for (int i = 0; i < 300; ++i) check(wide(random));
  // Next to whole multiples of 24, where the last pass decides.
  for (int k = -2000; k <= 2000; ++k) {
    double x = 24.0 * k;
    for (int step = 0; step < 3; ++step) x = std::nextafter(x, -INFINITY);
    for (int step = 0; step < 7; ++step, x = std::nextafter(x, INFINITY)) check(x);
  }
}

constexpr double kTwo56 = 0x1p56;
constexpr double kTwo57 = 0x1p57;
constexpr double kTwo58 = 0x1p58;

// The loops, with the passes below 2^56 in magnitude taken at once: there
// each pass is exact (the spacing of doubles divides 24) until the last one,
// so they end at the exact remainder, raised by 24 (rounded) when negative.
double loops_passing_below_2_56(double x) {
  while (x > kTwo56) x -= 24.0;
  while (x < -kTwo56) x += 24.0;
  if (x >= 24.0) return std::fmod(x, 24.0);
  if (x >= 0.0) return x;
  const double r = std::fmod(x, 24.0);
  return r == 0.0 ? 0.0 : r + 24.0;
}

TEST(ReduceHours, ExactRegimeShortcutMatchesTheLoops) {
  // The shortcut of the reference against the real loops.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> wide(-2.4e6, 2.4e6);
  for (int i = 0; i < 200; ++i) {
    const double x = wide(random);
    ASSERT_EQ(bits(loops_passing_below_2_56(x)), bits(loops(x))) << x;
  }
  for (double x : {-48.0, -24.0, -0.0, -0x1p-49, 24.0, 48.0 - 0x1p-47}) {
    ASSERT_EQ(bits(loops_passing_below_2_56(x)), bits(loops(x))) << x;
  }
}

// Above 2^56 the spacing is 16 and x - 24 is a tie, rounded to the even
// neighbour: the passes take 16 once, then 32 each.
TEST(ReduceHours, MatchesTheLoopsJustAbove2To56) {
  auto check = [](double x) {
    ASSERT_EQ(bits(reduce_hours(x)), bits(loops_passing_below_2_56(x))) << std::to_string(x);
    ASSERT_EQ(bits(reduce_hours(-x)), bits(loops_passing_below_2_56(-x))) << std::to_string(-x);
  };
  for (int k = 0; k <= 300; ++k) check(kTwo56 + 16.0 * k);
  for (int k = 1; k <= 100; ++k) check(kTwo56 - 8.0 * k);
  std::mt19937_64 random(56);
  std::uniform_int_distribution<int> far(300, 1 << 14);
  for (int i = 0; i < 40; ++i) check(kTwo56 + 16.0 * far(random));
  // The two ways through: 2^56 + 16 drops below 2^56 at once, 2^56 + 48
  // reaches 2^56 itself.
  EXPECT_EQ(reduce_hours(kTwo56 + 16.0), 8.0);
  EXPECT_EQ(reduce_hours(kTwo56 + 48.0), 16.0);
}

// Further up the passes cannot be run: from 2^57 down to 2^56 alone they
// number 2^51. Each pass there changes x by a fixed step (checked on samples
// across the binades), so every x ends where 2^56 + 32 ends, the last value
// of that run checked against the loops above. Around 2^57 and 2^58 the
// crossings are followed pass by pass.
TEST(ReduceHours, PassesBetween2To56And2To58) {
  const double end_of_runs = loops_passing_below_2_56(kTwo56 + 32.0);
  std::mt19937_64 random(57);
  // Samples strictly inside the binades: even and odd mantissas in
  // (2^56, 2^57), any mantissa in (2^57, 2^58).
  std::uniform_int_distribution<std::uint64_t> half_binade(1, (std::uint64_t{1} << 51) - 1);
  std::uniform_int_distribution<std::uint64_t> binade(1, (std::uint64_t{1} << 52) - 1);
  const double negative_end = loops_passing_below_2_56(-kTwo56 - 32.0);
  for (int i = 0; i < 1000; ++i) {
    const double even = kTwo56 + 32.0 * static_cast<double>(half_binade(random));
    ASSERT_EQ(even - 24.0, even - 32.0) << std::to_string(even);
    ASSERT_EQ(reduce_hours(even), end_of_runs) << std::to_string(even);
    ASSERT_EQ(reduce_hours(-even), negative_end) << std::to_string(-even);

    const double odd = even + 16.0;
    ASSERT_EQ(odd - 24.0, odd - 16.0) << std::to_string(odd);
    ASSERT_EQ(reduce_hours(odd), end_of_runs) << std::to_string(odd);
    ASSERT_EQ(reduce_hours(-odd), negative_end) << std::to_string(-odd);

    const double upper = kTwo57 + 32.0 * static_cast<double>(binade(random));
    ASSERT_EQ(upper - 24.0, upper - 32.0) << std::to_string(upper);
    ASSERT_EQ(reduce_hours(upper), end_of_runs) << std::to_string(upper);
    ASSERT_EQ(reduce_hours(-upper), negative_end) << std::to_string(-upper);
  }

  // Pass by pass across 2^58, across 2^57 and along the top of [2^56, 2^57):
  // the result must not change from one pass to the next.
  for (double start : {kTwo58, kTwo57 + 32.0 * 1000, kTwo57 - 16.0}) {
    double x = start;
    for (int pass = 0; pass < 3000; ++pass) {
      const double next = x - 24.0;
      ASSERT_NE(next, x);
      ASSERT_EQ(reduce_hours(x), reduce_hours(next)) << std::to_string(x);
      ASSERT_EQ(reduce_hours(-x), reduce_hours(-next)) << std::to_string(-x);
      x = next;
    }
    EXPECT_EQ(reduce_hours(start), end_of_runs);
  }
  EXPECT_EQ(kTwo58 - 24.0, kTwo58 - 32.0);  // 2^58 is still brought down
  EXPECT_EQ(kTwo57 - 24.0, kTwo57 - 32.0);
}

// x mod 24 of a whole number x = m 2^e, in whole-number arithmetic.
double exact_remainder(double x) {
  int e = 0;
  const double fraction = std::frexp(std::fabs(x), &e);
  std::uint64_t r = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) % 24;
  for (int i = 53; i < e; ++i) r = r * 2 % 24;
  if (x < 0.0) r = (24 - r) % 24;
  return static_cast<double>(r);
}

TEST(ReduceHours, ValuesTheLoopsNeverBringDownGiveTheirRemainder) {
  const double cases[] = {kTwo58 + 64.0,
                          -kTwo58 - 64.0,
                          0x1p59,
                          -0x1p60 - 256.0,
                          1e30,
                          -1e30,
                          -3e38,
                          1e300,
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max()};
  for (double x : cases) {
    ASSERT_EQ(x - 24.0, x);  // a pass changes nothing
    ASSERT_EQ(x + 24.0, x);
    const double r = reduce_hours(x);
    EXPECT_EQ(bits(r), bits(exact_remainder(x))) << x;
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 24.0);
  }
}

TEST(ReduceHours, InfinityAndNotANumber) {
  EXPECT_EQ(bits(reduce_hours(INFINITY)), bits(0.0));
  EXPECT_EQ(bits(reduce_hours(-INFINITY)), bits(0.0));
  EXPECT_TRUE(std::isnan(reduce_hours(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(reduce_hours(-std::numeric_limits<double>::quiet_NaN())));
}

// The example of core/sidereal_time.h, so that it stays true.
TEST(SiderealTime, TheHeadersExample) {
  const SiderealTime t = sidereal_time(1990, 5, 15, 12.5, 1, 21.0);
  EXPECT_EQ(t.Czas_G, 15.531781955633448);
  EXPECT_EQ(t.RAMC, 1.4220372220592297);
  EXPECT_EQ(static_cast<double>(t.E), 0.40911466483100123);
}

}  // namespace
}  // namespace houses
