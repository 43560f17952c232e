// Tests of the dialog's number entries: which lines are numbers, the 16-bit
// range, the decimal comma and the single rounding to a float.
#include "console/detail/number_entry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace houses {
namespace {

using namespace std::string_view_literals;

TEST(NumberEntry, IntAcceptedLines) {
  const struct {
    std::string_view line;
    std::int16_t value;
  } cases[] = {
      {"0", 0},
      {"1965", 1965},
      {"+42", 42},
      {"-42", -42},
      {"-0", 0},
      {"007", 7},
      {"  7", 7},
      {"\t-7\t ", -7},
      {"12\r", 12},
      {" 12 \r", 12},
      {"32767", 32767},
      {"-32768", -32768},
      {"+32767", 32767},
      {"0000000000000000000000000000000032767", 32767},
      {"-0000000000000000000000000000000032768", -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_int_entry(c.line), c.value) << '"' << c.line << '"';
  }
}

TEST(NumberEntry, IntRejectedLines) {
  const std::string_view cases[] = {
      "",
      "   ",
      "\r",
      "+",
      "-",
      "32768",
      "-32769",
      "65535",
      "99999999999999999999999999999999",
      "-99999999999999999999999999999999",
      "1 2",
      "12a",
      "a12",
      "1.5",
      "1,5",
      "1e3",
      "0x10",
      "- 5",
      "+-5",
      "-+5",
      "++5",
      "--5",
      "\r12",
      "12\r\r",
      "12\r ",
      "12\0"sv,
  };
  for (std::string_view line : cases) {
    EXPECT_EQ(parse_int_entry(line), std::nullopt) << '"' << line << '"';
  }
}

TEST(NumberEntry, FloatAcceptedLines) {
  const struct {
    std::string_view line;
    float value;
  } cases[] = {
      {"13,75", 13.75f},
      {"13.75", 13.75f},
      {"-0,5", -0.5f},
      {",5", 0.5f},
      {"1.", 1.0f},
      {"7,", 7.0f},
      {"+2.5e3", 2500.0f},
      {"2,5E+3", 2500.0f},
      {"1E-3", 0.001f},
      {"12", 12.0f},
      {" \t7.1 \t", 7.1f},
      {"12.3456\r", 12.3456f},
      {"0.00003", 0.00003f},
      {"0.1000000000000000000000000000000000000001", 0.1f},
      {"3.4028235e38", FLT_MAX},
      {"-3.4028235e38", -FLT_MAX},
      {"1e-40", 1e-40f},
      {"1.4e-45", std::numeric_limits<float>::denorm_min()},
      {"1e-50", 0.0f},
      {"1e-99999999999999999999", 0.0f},
      {"0e99999999999999999999", 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_float_entry(c.line), c.value) << '"' << c.line << '"';
  }
}

// The decimal is rounded to a float once: going through a double first would
// land exactly on the tie between 1 and the next float and then round to 1.
TEST(NumberEntry, FloatIsRoundedOnceFromTheDecimal) {
  EXPECT_EQ(parse_float_entry("1.000000059604644775390625000000001"), std::nextafter(1.0f, 2.0f));
  EXPECT_EQ(parse_float_entry("1,000000059604644775390625"), 1.0f);  // tie to even
  EXPECT_EQ(parse_float_entry("1.000000178813934326171875"),         // tie to even
            std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f));
}

TEST(NumberEntry, FloatNegativeZeroKeepsItsSign) {
  const std::optional<float> value = parse_float_entry("-0,0");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 0.0f);
  EXPECT_TRUE(std::signbit(*value));
}

TEST(NumberEntry, FloatRejectedLines) {
  const std::string_view cases[] = {
      "",
      " \t ",
      "\r",
      ".",
      ",",
      "+",
      "-",
      "-.",
      "e5",
      ".e5",
      "1e",
      "1e+",
      "1e 5",
      "1e5e5",
      "1e5.5",
      "1.2.3",
      "1,2,3",
      "1.,5",
      "1.5 2",
      "1 .5",
      "- 1",
      "++1",
      "1.5f",
      "12a",
      "inf",
      "-inf",
      "infinity",
      "nan",
      "NAN",
      "0x1p3",
      "0x10",
      "1_000",
      "1.5\0"sv,
      "\r1.5",
      // Beyond the float range once rounded.
      "3.4028236e38",
      "1e39",
      "-1e39",
      "1e99999999999999999999",
      "-1e99999999999999999999",
  };
  for (std::string_view line : cases) {
    EXPECT_EQ(parse_float_entry(line), std::nullopt) << '"' << line << '"';
  }
}

// The longest entry is kMaxEntryLength bytes, blanks and leading zeros
// included, with one final CR beside them; one byte more is no entry.
TEST(NumberEntry, LinesLongerThanAnyEntryAreRejected) {
  const struct {
    std::string line;
    bool accepted;
  } cases[] = {
      {std::string(kMaxEntryLength - 1, '0') + "7", true},
      {std::string(kMaxEntryLength - 1, '0') + "7\r", true},
      {std::string(kMaxEntryLength - 2, ' ') + "7 ", true},
      {std::string(kMaxEntryLength, '0') + "7", false},
      {std::string(kMaxEntryLength, '0') + "7\r", false},
      {std::string(kMaxEntryLength - 1, ' ') + "7 ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.line.size()) + " bytes");
    EXPECT_EQ(parse_int_entry(c.line).has_value(), c.accepted);
    EXPECT_EQ(parse_float_entry(c.line).has_value(), c.accepted);
  }
}

}  // namespace
}  // namespace houses
