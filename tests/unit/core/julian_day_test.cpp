#include "core/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

namespace houses {
namespace {

struct JulianDayCase {
  const char* what;
  int month, day, year;
  double hour;
  int gregflag;
  double expected;  // exact, or the nearest double where the case says so
};

constexpr JulianDayCase kCases[] = {
    {"J2000 noon", 1, 1, 2000, 12.0, 1, 2451545.0},
    {"1900 January 0.5", 12, 31, 1899, 12.0, 1, 2415020.0},
    {"birth 1990, nearest double to 2448027 + 1/48", 5, 15, 1990, 12.5, 1, 2448027.0208333335},
    {"day zero of the count", 1, 1, -4712, 12.0, 0, 0.0},
    {"last Julian day of 1582", 10, 4, 1582, 0.0, 0, 2299159.5},
    {"first Gregorian day of 1582", 10, 15, 1582, 0.0, 1, 2299160.5},
    {"negative century year", 3, 1, -100, 0.0, 1, 1684594.5},
    {"day 0 of June", 6, 0, 2001, 0.0, 1, 2452060.5},
    {"31 May", 5, 31, 2001, 0.0, 1, 2452060.5},
    {"30 February runs into March", 2, 30, 2001, 0.0, 1, 2451970.5},
    {"2 March", 3, 2, 2001, 0.0, 1, 2451970.5},
    {"month 13", 13, 1, 2000, 0.0, 1, 2451910.5},
    {"January of the next year", 1, 1, 2001, 0.0, 1, 2451910.5},
    {"month 0", 0, 1, 2000, 0.0, 1, 2451513.5},
    {"1 December of the previous year", 12, 1, 1999, 0.0, 1, 2451513.5},
    {"29 February 2000", 2, 29, 2000, 0.0, 1, 2451603.5},
    {"1 March 2000", 3, 1, 2000, 0.0, 1, 2451604.5},
    {"29 February 1900 is 1 March", 2, 29, 1900, 0.0, 1, 2415079.5},
    {"1 March 1900", 3, 1, 1900, 0.0, 1, 2415079.5},
    {"1 March 1900, Julian", 3, 1, 1900, 0.0, 0, 2415092.5},
    {"negative hour, nearest double", 1, 1, 2000, -0.5, 1, 2451544.4791666665},
    {"hour 24", 1, 1, 2000, 24.0, 1, 2451545.5},
    {"next day at 0h", 1, 2, 2000, 0.0, 1, 2451545.5},
    {"gregflag 1", 1, 1, 2000, 0.0, 1, 2451544.5},
    {"gregflag 2", 1, 1, 2000, 0.0, 2, 2451544.5},
    {"gregflag -1", 1, 1, 2000, 0.0, -1, 2451544.5},
    {"-200, not a leap year", 3, 1, -200, 0.0, 1, 1648070.5},
    {"-400, a leap year", 3, 1, -400, 0.0, 1, 1575022.5},
};

TEST(JulianDay, KnownDates) {
  for (const JulianDayCase& c : kCases) {
    EXPECT_EQ(julday(c.month, c.day, c.year, c.hour, c.gregflag), c.expected) << c.what;
  }
}

// The Gregorian calendar drops floor(u / 100) - floor(u / 400) - 2 days
// against the Julian one, u being the year less one for January and
// February, with both floors towards minus infinity, for every year.
TEST(JulianDay, GregorianCorrectionForEveryYear) {
  for (int year = -6000; year <= 6000; ++year) {
    for (int month : {1, 3}) {
      const double u = month < 3 ? year - 1 : year;
      const double dropped = std::floor(u / 100.0) - std::floor(u / 400.0) - 2.0;
      ASSERT_EQ(julday(month, 1, year, 0.0, 0) - julday(month, 1, year, 0.0, 1), dropped)
          << "year " << year << " month " << month;
    }
  }
}

// Each month is as long as its calendar says, across year and leap-day
// boundaries of both calendars: the first days of consecutive months lie a
// month's length apart. (Within a month the day is added as it is.)
TEST(JulianDay, MonthsHaveTheirLengthsInBothCalendars) {
  constexpr int kMonthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int gregflag : {0, 1}) {
    for (int year = -801; year <= 2100; ++year) {
      const bool leap =
          gregflag == 0 ? year % 4 == 0 : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      for (int month = 1; month <= 12; ++month) {
        const int length = kMonthLength[month - 1] + (month == 2 && leap ? 1 : 0);
        const int next_month = month == 12 ? 1 : month + 1;
        const int next_year = month == 12 ? year + 1 : year;
        ASSERT_EQ(
            julday(next_month, 1, next_year, 0.0, gregflag) - julday(month, 1, year, 0.0, gregflag),
            length)
            << year << "-" << month << " flag " << gregflag;
        ASSERT_EQ(julday(month, length, year, 0.0, gregflag) + 1.0,
                  julday(next_month, 1, next_year, 0.0, gregflag))
            << year << "-" << month << " flag " << gregflag;
      }
    }
  }
}

TEST(JulianDay, HourIsAddedAsFractionOfDay) {
  const double midnight = julday(7, 20, 1969, 0.0, 1);
  EXPECT_EQ(julday(7, 20, 1969, 6.0, 1), midnight + 0.25);
  EXPECT_EQ(julday(7, 20, 1969, -6.0, 1), midnight - 0.25);
  EXPECT_EQ(julday(7, 20, 1969, 48.0, 1), julday(7, 22, 1969, 0.0, 1));
  EXPECT_EQ(julday(7, 20, 1969, -24.0, 1), julday(7, 19, 1969, 0.0, 1));
}

}  // namespace
}  // namespace houses
