// Tests of format_real: the form chosen, half-up rounding of the exact binary
// value, carries into a new digit, and the extremes of the double range; and
// of append_fixed against the library's fixed form.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "text/text.h"

namespace houses::text {
namespace {

struct Case {
  double value;
  int precision;
  const char* text;
};

void expect_all(std::span<const Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(format_real(c.value, c.precision), c.text)
        << "value " << std::hexfloat << c.value << " precision " << c.precision;
  }
}

// The values the report file shows, floats where the dialog reads floats.
TEST(RealFormat, ReportValues) {
  const Case cases[] = {
      {14, 6, "14"},
      {0.1f, 6, "0.1"},
      {7.1f, 6, "7.1"},
      {30.5, 4, "30.5"},
      {12.3456f, 4, "12.3456"},
      {12.34567f, 4, "12.3457"},
      {0.0001234f, 4, "0.0001"},
      {-20, 4, "-20"},
      {33.12f, 5, "33.12"},
      {59.999996f, 5, "60"},
      {0.015625, 5, "0.01563"},
      {0, 5, "0"},
      {0.00003f, 5, "3e-05"},
  };
  expect_all(cases);
}

// Exact ties go up (away from zero), where rounding to even would go down;
// values a hair either side of a tie are decided by their exact binary value.
TEST(RealFormat, RoundsTiesUpOnTheExactValue) {
  const Case cases[] = {
      {0.125, 2, "0.13"},
      {0.375, 2, "0.38"},
      {0.0078125, 6, "0.007813"},
      {std::nextafter(0.0078125, 0.0), 6, "0.007812"},
      {std::nextafter(0.015625, 0.0), 5, "0.01562"},
      {0.96875, 4, "0.9688"},
      {-0.125, 2, "-0.13"},
      {7.62939453125e-06, 10, "7.6293945313e-06"},  // 2^-17, tie in the mantissa
      {125000000, 1, "1.3e+08"},
      {98500000, 1, "9.9e+07"},
      // Stored below the decimal tie they were typed as.
      {2.675, 2, "2.67"},
      {1.005, 2, "1"},
      {0.0005, 3, "0.001"},  // stored just above 5e-4
  };
  expect_all(cases);
}

TEST(RealFormat, CarriesIntoANewLeadingDigit) {
  const Case cases[] = {
      {999.9990234375, 3, "999.999"},
      {999.9990234375, 2, "1000"},
      {0.99951171875, 3, "1"},
      {9.999999f, 5, "10"},
      {-9.999999f, 5, "-10"},
      // Exponent form: the mantissa rounds to 10 and becomes 1.
      {99500000, 1, "1e+08"},
      {9995, 2, "1e+04"},
      {9.99999999e-05, 6, "1e-04"},
      {-9.99999999e-05, 6, "-1e-04"},
  };
  expect_all(cases);
}

// The form follows the exponent of the unrounded magnitude: fixed from 10^-4
// up to below 10^(P+1), exponent form outside.
TEST(RealFormat, ChoosesTheFormByTheUnroundedExponent) {
  const Case cases[] = {
      {0.0001, 6, "0.0001"},             // e = -4: fixed
      {0.00009999, 6, "9.999e-05"},      // e = -5: exponent form
      {0.00048828125, 4, "0.0005"},      // fixed, rounding on the first digit
      {0.00048828125, 3, "0"},           // fixed, rounds away to nothing
      {0.0001234, 2, "0"},               // fixed, every digit below the last place
      {-0.0001234, 3, "-0"},             // the sign stays on the rounded magnitude
      {1234567, 6, "1234567"},           // e = P
      {9999999.5, 6, "9999999.5"},       // e = P with a fraction
      {9999999.9999999, 6, "10000000"},  // e = P, rounds up to 10^(P+1) in fixed form
      {12345678, 6, "1.234568e+07"},     // e = P + 1: exponent form
      {10000000, 6, "1e+07"},            // e = P + 1, nothing after the point
      {-15000000, 6, "-1.5e+07"},        // e = P + 1, negative
      {123456, 4, "1.2346e+05"},         // e = P + 1 at P = 4
      {12345, 4, "12345"},               // e = P at P = 4
      {1e100, 6, "1e+100"},              // three exponent digits
      {1e-100, 6, "1e-100"},
  };
  expect_all(cases);
}

TEST(RealFormat, PrecisionZeroOrNegativeMeansSix) {
  const Case cases[] = {
      {3.14159265, 0, "3.141593"},
      {3.14159265, -3, "3.141593"},
      {0.1f, 0, "0.1"},
      {12345678, 0, "1.234568e+07"},
  };
  expect_all(cases);
}

// Large precisions show the exact expansion, without trailing zeros.
TEST(RealFormat, LargeIntegersAndLongExpansionsAreExact) {
  const Case cases[] = {
      {9223372036854775808.0, 6, "9.223372e+18"},
      {9223372036854775808.0, 20, "9223372036854775808"},
      {1180591620717411303424.0, 30, "1180591620717411303424"},
      {1e22, 25, "10000000000000000000000"},
      {0.1, 20, "0.10000000000000000555"},
      {0.1, 60, "0.1000000000000000055511151231257827021181583404541015625"},
      {0.1, 1000000, "0.1000000000000000055511151231257827021181583404541015625"},
  };
  expect_all(cases);
}

TEST(RealFormat, ExtremesOfTheDoubleRange) {
  const double denorm_min = std::numeric_limits<double>::denorm_min();
  const Case cases[] = {
      {DBL_MAX, 6, "1.797693e+308"},
      {-DBL_MAX, 6, "-1.797693e+308"},
      {DBL_MAX, 400,
       "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
       "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
       "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
       "168738177180919299881250404026184124858368"},
      {DBL_MIN, 6, "2.225074e-308"},
      {std::nextafter(DBL_MIN, 0.0), 6, "2.225074e-308"},  // largest subnormal
      {std::nextafter(DBL_MIN, 0.0), 16, "2.2250738585072009e-308"},
      {DBL_MIN, 16, "2.2250738585072014e-308"},
      {denorm_min, 6, "4.940656e-324"},
      {denorm_min, 1, "4.9e-324"},
      {-denorm_min, 3, "-4.941e-324"},
      {3 * denorm_min, 6, "1.482197e-323"},
  };
  expect_all(cases);
}

// Decimal digits of m * 5^1074, by long multiplication in base 10.
std::string digits_times_five_to_1074(std::uint64_t m) {
  std::vector<int> digits;  // least significant first
  for (; m != 0; m /= 10) digits.push_back(static_cast<int>(m % 10));
  for (int k = 0; k < 1074; ++k) {
    int carry = 0;
    for (int& d : digits) {
      const int product = d * 5 + carry;
      d = product % 10;
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) digits.push_back(carry % 10);
  }
  std::string text;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) text += static_cast<char>('0' + *it);
  return text;
}

// Every subnormal is m * 2^-1074 = m * 5^1074 / 10^1074: its exact expansion
// is the digits of m * 5^1074, which a long enough precision shows whole.
TEST(RealFormat, SubnormalsAreExpandedExactly) {
  const std::uint64_t largest_subnormal = (std::uint64_t{1} << 52) - 1;
  for (std::uint64_t m : {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{1} << 30,
                          largest_subnormal, largest_subnormal + 1}) {
    const std::string digits = digits_times_five_to_1074(m);
    const int exponent = static_cast<int>(digits.size()) - 1 - 1074;
    std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    const double value = std::ldexp(static_cast<double>(m), -1074);
    EXPECT_EQ(format_real(value, 1100), mantissa + "e-" + std::to_string(-exponent)) << m;
  }
  // The largest subnormal has the longest expansion of any double.
  EXPECT_EQ(digits_times_five_to_1074(largest_subnormal).find_last_not_of('0') + 1, 767u);
}

TEST(RealFormat, ZeroOfEitherSignAndSpecialValues) {
  EXPECT_EQ(format_real(0.0, 6), "0");
  EXPECT_EQ(format_real(-0.0, 6), "0");
  EXPECT_EQ(format_real(-0.0f, 4), "0");
  EXPECT_EQ(format_real(std::numeric_limits<double>::quiet_NaN(), 5), "nan");
  EXPECT_EQ(format_real(std::numeric_limits<double>::infinity(), 5), "inf");
  EXPECT_EQ(format_real(-std::numeric_limits<double>::infinity(), 5), "-inf");
}

std::string fixed(double value, int decimals) {
  std::string out = "[";  // what was there stays
  append_fixed(out, value, decimals);
  return out.substr(1);
}

std::string library_fixed(double value, int decimals) {
  char digits[400];
  const auto written = houses::text::to_chars(digits, digits + sizeof digits, value,
                                              std::chars_format::fixed, decimals);
  return std::string(digits, written.ptr);
}

// Exact ties go to even, the double's exact value decides (0.005 lies above
// its decimal, 1.005 below), the sign stays on a zero, and the fast range
// ends below 10^15 (where ten thousand times the value still fits 64 bits),
// with five decimals below 10^14.
TEST(FixedFormat, RoundsTheExactValueTiesToEven) {
  const Case cases[] = {
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.0625, 3, "0.062"},
      {0.005, 2, "0.01"},
      {1.005, 2, "1.00"},
      {-0.0, 2, "-0.00"},
      {0.0, 0, "0"},
      {-1e-30, 2, "-0.00"},
      {4.9e-324, 4, "0.0000"},
      {-273.15, 1, "-273.1"},
      {99.995, 2, "100.00"},
      {9.5, 0, "10"},
      {123456.78125, 4, "123456.7812"},
      {999999999999999.875, 4, "999999999999999.8750"},
      {1e15, 1, "1000000000000000.0"},
      {3578533478789063.0, 4, "3578533478789063.0000"},
      {99999999999999.984375, 5, "99999999999999.98438"},
      {1e14, 5, "100000000000000.00000"},
      {0.013, 5, "0.01300"},
      {0.000005, 5, "0.00001"},
      {2.675, 2, "2.67"},
      {0.5, -3, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(c.value, c.precision), c.text)
        << "value " << std::hexfloat << c.value << " decimals " << c.precision;
  }
  EXPECT_EQ(fixed(1e300, 2), library_fixed(1e300, 2));
  EXPECT_EQ(fixed(-DBL_MAX, 4), library_fixed(-DBL_MAX, 4));
}

// Two decimals from 1 to 2^13 take a path of their own: its ends, the
// doubles beside them, exact ties of eighths and the carry into a new digit.
TEST(FixedFormat, TwoDecimalsAtTheEndsOfTheirOwnPath) {
  const Case cases[] = {
      {1.0, 2, "1.00"},           {0.995, 2, "0.99"},       {9.995, 2, "9.99"},
      {9.999, 2, "10.00"},        {99.999, 2, "100.00"},    {999.995, 2, "1000.00"},
      {8191.995, 2, "8191.99"},   {8191.999, 2, "8192.00"}, {8192.0, 2, "8192.00"},
      {1000.125, 2, "1000.12"},   {1000.375, 2, "1000.38"}, {-1.125, 2, "-1.12"},
      {-4095.875, 2, "-4095.88"}, {520.0, 2, "520.00"},     {10.05, 2, "10.05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(c.value, c.precision), c.text) << std::hexfloat << c.value;
  }
  for (double edge : {1.0, 2.0, 1024.0, 8192.0}) {
    for (double value : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e9)}) {
      EXPECT_EQ(fixed(value, 2), library_fixed(value, 2)) << std::hexfloat << value;
      EXPECT_EQ(fixed(-value, 2), library_fixed(-value, 2)) << std::hexfloat << value;
    }
  }
  for (int eighths = 8; eighths < 8 * 8192; eighths += 7) {
    const double value = eighths / 8.0;
    ASSERT_EQ(fixed(value, 2), library_fixed(value, 2)) << value;
  }
}

// Random doubles from 2^-80 to 2^60 of both signs, ties among them (few
// binary digits below the point), at every count of decimals up to five:
// the same characters as the library's.
TEST(FixedFormat, TheLibrarysCharactersForRandomValues) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> exponent(-80, 60);
  std::uniform_real_distribution<double> significand(1, 2);
  std::uniform_int_distribution<int> binary_digits(0, 8);
  for (int i = 0; i < 200000; ++i) {
    double value = std::ldexp(significand(random), exponent(random));
    if (i % 4 == 1) {
      // A multiple of 2^-k: an exact tie at some count of decimals.
      const double step = std::ldexp(1.0, -binary_digits(random));
      value = std::round(value / step) * step;
    }
    if (i % 2 == 1) value = -value;
    for (int decimals = 0; decimals <= 5; ++decimals) {
      ASSERT_EQ(fixed(value, decimals), library_fixed(value, decimals))
          << std::hexfloat << value << " decimals " << decimals;
    }
  }
}

}  // namespace
}  // namespace houses::text
