#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/julian_day.h"
#include "planets/planets.h"

namespace houses::planets {
namespace {

// A decimal year (2000.0 = 2000 January 1, 0h) as a Julian Day, in the count
// the polynomials take.
double year_to_jd(double year) { return 2451544.5 + (year - 2000.0) * 365.2425; }

double polynomial(std::initializer_list<double> coefficients, double u) {
  double sum = 0, power = 1;
  for (double c : coefficients) {
    sum += c * power;
    power *= u;
  }
  return sum;
}

// Every polynomial at its own origin gives the canon's tabulated value
// there; one row far inside each piece checks its higher terms to their
// last digit. The moments are a millionth of a day past the whole year, so
// that a piece's first year is taken by that piece.
TEST(DeltaT, EspenakMeeusPolynomialsPieceByPiece) {
  struct Case {
    double year;
    double seconds;
  };
  const Case cases[] = {
      {-1000.0, polynomial({-20, 0, 32}, 28.2)},
      {0.0, 10583.6},
      {450.0,
       polynomial({10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
                  4.5)},
      {1000.0, 1574.2},
      {1550.0,
       polynomial({1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
                  5.5)},
      {1600.0, 120.0},
      {1650.0, polynomial({120, -0.9808, -0.01532, 1 / 7129.0}, 50)},
      {1700.0, 8.83},
      {1750.0, polynomial({8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}, 50)},
      {1800.0, 13.72},
      {1830.0, polynomial({13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                           -0.0000001699, 0.000000000875},
                          30)},
      {1860.0, 7.62},
      {1880.0, polynomial({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0}, 20)},
      {1900.0, -2.79},
      {1910.0, polynomial({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, 10)},
      {1920.0, 21.20},
      {1930.0, polynomial({21.20, 0.84493, -0.076100, 0.0020936}, 10)},
      {1950.0, 29.07},
      {1958.0, polynomial({29.07, 0.407, -1 / 233.0, 1 / 2547.0}, 8)},
      {1975.0, 45.45},
      {1984.0, polynomial({45.45, 1.067, -1 / 260.0, -1 / 718.0}, 9)},
      {2000.0, 63.86},
      {1986.0, polynomial({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}, -14)},
      {2040.0, polynomial({62.92, 0.32217, 0.005589}, 40)},
      {2100.0, polynomial({-20, 0, 32}, 2.8) - 0.5628 * 50},
      {2500.0, polynomial({-20, 0, 32}, 6.8)},
      {3000.0, polynomial({-20, 0, 32}, 11.8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_NEAR(delta_t_seconds(year_to_jd(c.year) + 1e-6), c.seconds, 1e-7);
  }
}

// The pieces meet within a second of each other (the canon's fit leaves
// steps of up to about 0.5 s at some joins; near 1900 a tenth).
TEST(DeltaT, PiecesMeetAtTheirJoins) {
  const double joins[] = {-500, 500,  1600, 1700, 1800, 1860, 1900,
                          1920, 1941, 1961, 1986, 2005, 2050, 2150};
  for (double year : joins) {
    SCOPED_TRACE(year);
    const double before = delta_t_seconds(year_to_jd(year) - 1e-6);
    const double after = delta_t_seconds(year_to_jd(year) + 1e-6);
    EXPECT_NEAR(before, after, year == -500 || year == 500 ? 6.0 : 1.0);
  }
}

// The decimal year is counted from the core's Julian Day: the 400-year
// Gregorian cycle (146097 days) brings 1600 January 1 and 2400 January 1
// exactly to the years 1600.0 and 2400.0.
TEST(DeltaT, YearsCountedFromTheCoresJulianDay) {
  EXPECT_NEAR(delta_t_seconds(julday(1, 1, 1600, 0, 1)), 120.0, 1e-9);
  EXPECT_NEAR(delta_t_seconds(julday(1, 1, 2400, 0, 1)), -20 + 32 * 5.8 * 5.8, 1e-9);
  // Mid-May 1990, the year 1990.37: the 1986-2005 piece.
  const double t = (julday(5, 17, 1990, 11.75, 1) - julday(1, 1, 2000, 0, 1)) / 365.2425;
  EXPECT_NEAR(delta_t_seconds(julday(5, 17, 1990, 11.75, 1)),
              63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
                  0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t,
              1e-9);
}

}  // namespace
}  // namespace houses::planets
