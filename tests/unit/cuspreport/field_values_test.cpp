// The syntax of the birth values the options and batch columns take: every
// coordinate form, the calendar edges, every zone form, and what is refused.
#include "cuspreport/field_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cuspreport/birth_fields.h"
#include "ext_testing.h"

namespace houses::cuspreport {
namespace {

// Feeds literal texts to parse_coordinate, parse_zone and parse_time and reads the variant each
// returns, a typed value or a Problem. Accepted values are compared exactly, so a parser that
// rounds differently fails here. The date and zone name tests go one level up: they fill a
// BirthFields and call birth_record_from, which gives a BirthRecord or a FieldError naming the
// field. missing_fields is asked about the same object, since what is required depends on how the
// zone was given. The last test carries one BirthFields from step to step, so its assignments must
// keep their order.
TEST(FieldValues, CoordinateForms) {
  struct Case {
    const char* text;
    Axis axis;
    // Both parts carry the sign: 58W23 is -58 and -23, so that they add up to the signed angle. A
    // value in decimal degrees goes into stopnie whole and leaves minuty 0.
    float stopnie, minuty;  // as the dialog would have been given them
  };
  // After a colon one digit of minutes will do (21:5E is 5 minutes), while after a letter it will
  // not: 21E0 is among the refused. The rows with -0.0f are west of zero by their letter alone,
  // 0W30 in its degrees and 180W00 in its minutes.
  const std::vector<Case> cases = {
      {"21E00", Axis::kLongitude, 21, 0},
      {"21E00.5", Axis::kLongitude, 21, 0.5f},
      {"58W23", Axis::kLongitude, -58, -23},
      {"21:00E", Axis::kLongitude, 21, 0},
      {"21°00'E", Axis::kLongitude, 21, 0},
      {"21°00′E", Axis::kLongitude, 21, 0},
      {"21°E", Axis::kLongitude, 21, 0},
      {"21:5E", Axis::kLongitude, 21, 5},
      {"21E", Axis::kLongitude, 21, 0},
      {"0W30", Axis::kLongitude, -0.0f, -30},
      {"180W00", Axis::kLongitude, -180, -0.0f},
      {"21.0", Axis::kLongitude, 21, 0},
      {"-58.3833", Axis::kLongitude, -58.3833f, 0},
      {"+21.5", Axis::kLongitude, 21.5f, 0},
      {"-180", Axis::kLongitude, -180, 0},
      {"52N13.75", Axis::kLatitude, 52, 13.75f},
      {"34S36", Axis::kLatitude, -34, -36},
      {"52°13.75'N", Axis::kLatitude, 52, 13.75f},
      {"52:13.75N", Axis::kLatitude, 52, 13.75f},
      {"89N59.999", Axis::kLatitude, 89, 59.999f},
      {"-89.5", Axis::kLatitude, -89.5f, 0},
      {"0", Axis::kLatitude, 0, 0},
      // A decimal comma wherever a point may stand, as the dialog takes it.
      {"21E00,5", Axis::kLongitude, 21, 0.5f},
      {"21°00,5'E", Axis::kLongitude, 21, 0.5f},
      {"-58,3833", Axis::kLongitude, -58.3833f, 0},
      {"21,5", Axis::kLongitude, 21.5f, 0},
      {"52N13,75", Axis::kLatitude, 52, 13.75f},
      {"52:13,75N", Axis::kLatitude, 52, 13.75f},
      {"52,2167", Axis::kLatitude, 52.2167f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = parse_coordinate(c.text, c.axis);
    // The message is evaluated only when the assertion fails, so std::get<Problem> does not throw
    // for a text that was accepted.
    ASSERT_TRUE(std::holds_alternative<GeoCoordinate>(parsed)) << std::get<Problem>(parsed).what;
    const GeoCoordinate& value = std::get<GeoCoordinate>(parsed);
    EXPECT_EQ(value.stopnie, c.stopnie);
    // EXPECT_EQ holds -0.0f and 0.0f equal, so the sign needs a check of its own. Without it 0W30
    // could lose its "west" in the degrees unnoticed.
    EXPECT_EQ(std::signbit(value.stopnie), std::signbit(c.stopnie));
    EXPECT_EQ(value.minuty, c.minuty);
    // The expected angle is worked from the two floats. For -58.3833 the text must therefore be
    // rounded to float first; reading it straight into a double would give another last digit.
    EXPECT_EQ(value.degrees, degrees_from(c.stopnie, c.minuty));
  }
  // The dialog's arithmetic: minutes keep the sign the letter gives them.
  EXPECT_EQ(std::get<GeoCoordinate>(parse_coordinate("58W23", Axis::kLongitude)).degrees,
            static_cast<double>(-23_ext / 60 - 58));
}

TEST(FieldValues, CoordinatesRefused) {
  // Near misses of the accepted forms. The limits differ by axis: longitude includes 180 (180W00
  // passes, 180E00.1 does not), latitude stops short of 90 (89N59.999 passes, 90 and 90N00 do
  // not). A colon form needs its letter, a letter excludes a leading minus, and exponents,
  // hexadecimal, nan and inf are refused although the C library's number readers take them.
  const std::vector<std::pair<const char*, Axis>> cases = {
      {"", Axis::kLongitude},
      {"E", Axis::kLongitude},
      {"21X00", Axis::kLongitude},
      {"21N00", Axis::kLongitude},
      {"21e00", Axis::kLongitude},
      {"1e3", Axis::kLongitude},
      {"21E0", Axis::kLongitude},
      {"21E60", Axis::kLongitude},
      {"21E00.", Axis::kLongitude},
      {"-21E00", Axis::kLongitude},
      {"21E00W", Axis::kLongitude},
      {"180E00.1", Axis::kLongitude},
      {"180.0001", Axis::kLongitude},
      {"1000", Axis::kLongitude},
      {"21,", Axis::kLongitude},
      {",5", Axis::kLongitude},
      {"21,5,5", Axis::kLongitude},
      {"21.5,5", Axis::kLongitude},
      {"21E00,", Axis::kLongitude},
      {"21:E", Axis::kLongitude},
      {"21:00", Axis::kLongitude},
      {"nan", Axis::kLongitude},
      {"inf", Axis::kLongitude},
      {"0x10", Axis::kLongitude},
      {"21 E", Axis::kLongitude},
      {"90N00", Axis::kLatitude},
      {"90", Axis::kLatitude},
      {"-90", Axis::kLatitude},
      {"89N60", Axis::kLatitude},
      {"52E13", Axis::kLatitude},
      {"1e400", Axis::kLatitude},
      {"99999999999999999999999999999999999999999", Axis::kLatitude},
  };
  for (const auto& [text, axis] : cases) {
    EXPECT_TRUE(std::holds_alternative<Problem>(parse_coordinate(text, axis))) << text;
  }
  // A latitude letter on the longitude axis: the message must name the letters that would do. Only
  // this fragment is looked for, so the words around it may change.
  const auto letter = parse_coordinate("21N00", Axis::kLongitude);
  EXPECT_NE(std::get<Problem>(letter).what.find("E (wschodnia) lub W"), std::string::npos);
}

TEST(FieldValues, ZoneForms) {
  // The offsets are compared exactly, so 1:24 must come out as the very double 1.4. In -0:45 the
  // hour is zero and cannot hold the minus, so the sign has to be taken from the text and applied
  // to the minutes too, giving -0.75. Both 14 and -14 are still inside the range.
  const std::vector<std::pair<const char*, double>> cases = {
      {"1", 1},         {"0", 0},         {"-3", -3},     {"+1", 1},      {"5.5", 5.5},
      {"+05:30", 5.5},  {"-03:30", -3.5}, {"+1:24", 1.4}, {"14", 14},     {"-14", -14},
      {"-0:45", -0.75}, {"12.75", 12.75}, {"5,5", 5.5},   {"-3,5", -3.5}, {"+12,75", 12.75},
  };
  for (const auto& [text, hours] : cases) {
    const auto parsed = parse_zone(text);
    ASSERT_TRUE(std::holds_alternative<ZoneValue>(parsed)) << text;
    EXPECT_EQ(std::get<ZoneValue>(parsed).utc_offset_hours, hours) << text;
  }
  // A name is kept as it was given and yields no offset here: the offset depends on the date,
  // which parse_zone does not receive. birth_record_from works it out.
  EXPECT_EQ(std::get<ZoneValue>(parse_zone("Europe/Warsaw")).name, "Europe/Warsaw");
  EXPECT_FALSE(std::get<ZoneValue>(parse_zone("Europe/Warsaw")).utc_offset_hours);
  // Minutes are two digits below 60, so 5:3, 5:60 and +5:300 fail. The 14 hour limit counts the
  // minutes and the fraction as well (14:01, -14.5). Spaces are not trimmed, and a sign cannot
  // stand before a name.
  for (const char* text : {"", "15", "-14.5", "14:01", "5:3", "5:60", "+5:300", "1.", ".5", "+",
                           "1h", "+Europe/Warsaw", "1 ", "123", "5,", ",5", "5,5,5", "14,5"}) {
    EXPECT_TRUE(std::holds_alternative<Problem>(parse_zone(text))) << text;
  }
}

TEST(FieldValues, TimeForms) {
  struct Case {
    const char* text;
    float G, M, S;
  };
  // The hour may have one digit, the minutes and seconds need two. A fraction is taken in the
  // seconds only, with a point or a comma, and one as small as 0.000001 must survive.
  const std::vector<Case> cases = {
      {"14:30", 14, 30, 0},
      {"00:00", 0, 0, 0},
      {"9:05", 9, 5, 0},
      {"09:05:30", 9, 5, 30},
      {"09:05:30.25", 9, 5, 30.25f},
      {"23:59:59.9", 23, 59, 59.9f},
      {"12:00:00.000001", 12, 0, 0.0f + 1e-6f},
      {"09:05:30,25", 9, 5, 30.25f},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_time(c.text);
    ASSERT_TRUE(std::holds_alternative<ClockTime>(parsed)) << c.text;
    const ClockTime& t = std::get<ClockTime>(parsed);
    EXPECT_EQ(t.G, c.G) << c.text;
    EXPECT_EQ(t.M, c.M) << c.text;
    EXPECT_EQ(t.S, c.S) << c.text;
  }
  // Several of these would pass if the parts were read as plain numbers: 1e1:00 as ten o'clock,
  // 014:30 as 14:30, 14:30:005 as five seconds. The width of each part is checked, not just its
  // value.
  for (const char* text : {"", "24:00", "14", "14:3", "14:60", "14:30:60", "14:30:5", "14:30:",
                           "14:30:05.", "-1:00", "14:30:05:00", "23:59:58399", "14:30:005",
                           "014:30", "14.5:00", "1e1:00", "14,5:00", "14:30:05,", "14:30,5"}) {
    EXPECT_TRUE(std::holds_alternative<Problem>(parse_time(text))) << text;
  }
}

TEST(FieldValues, DatesAndTheirCalendars) {
  struct Case {
    const char* date;
    const char* calendar;  // nullptr: not given (auto)
    bool valid;
    // Compared only when valid is true. In the refused rows it merely fills the place.
    Calendar counted_in;
  };
  // With no calendar given, dates up to 1582-10-04 are Julian and dates from 1582-10-15 Gregorian;
  // the ten days between exist only when a calendar is named. 1500 and 1900 divide by 100 but not
  // by 400, so they are leap years in the Julian calendar alone, while 2000 is one in both. Month
  // and day need two digits after a dash, but day and month may have one with points. Years run
  // from 0001 to 9999, in four digits.
  const std::vector<Case> cases = {
      {"1990-05-15", nullptr, true, Calendar::kGregorian},
      {"1582-10-15", nullptr, true, Calendar::kGregorian},  // first Gregorian day
      {"1582-10-14", nullptr, false, Calendar::kGregorian},
      {"1582-10-05", nullptr, false, Calendar::kGregorian},
      {"1582-10-04", nullptr, true, Calendar::kJulian},  // last Julian day
      {"1582-10-10", "julian", true, Calendar::kJulian},
      {"1582-10-10", "gregorian", true, Calendar::kGregorian},
      {"1500-02-29", nullptr, true, Calendar::kJulian},  // a Julian leap year
      {"1500-02-29", "gregorian", false, Calendar::kGregorian},
      {"1900-02-29", nullptr, false, Calendar::kGregorian},
      {"1900-02-29", "julian", true, Calendar::kJulian},
      {"2000-02-29", nullptr, true, Calendar::kGregorian},
      {"1990-04-31", nullptr, false, Calendar::kGregorian},
      {"0001-01-01", nullptr, true, Calendar::kJulian},
      {"9999-12-31", "auto", true, Calendar::kGregorian},
      {"0000-01-01", nullptr, false, Calendar::kGregorian},
      {"1990-13-01", nullptr, false, Calendar::kGregorian},
      {"1990-00-10", nullptr, false, Calendar::kGregorian},
      {"1990-5-15", nullptr, false, Calendar::kGregorian},
      {"19900515", nullptr, false, Calendar::kGregorian},
      {"1990-05-15", "greg", false, Calendar::kGregorian},
      // Day, month and year, as Polish dates are written.
      {"15.05.1990", nullptr, true, Calendar::kGregorian},
      {"5.5.1990", nullptr, true, Calendar::kGregorian},
      {"04.10.1582", nullptr, true, Calendar::kJulian},
      {"29.02.1900", nullptr, false, Calendar::kGregorian},
      {"29.02.1900", "julian", true, Calendar::kJulian},
      {"31.12.9999", nullptr, true, Calendar::kGregorian},
      {"01.01.0000", nullptr, false, Calendar::kGregorian},
      {"15.13.1990", nullptr, false, Calendar::kGregorian},
      {"32.05.1990", nullptr, false, Calendar::kGregorian},
      {"15.05.90", nullptr, false, Calendar::kGregorian},
      {"15.05.1990.", nullptr, false, Calendar::kGregorian},
      {"015.05.1990", nullptr, false, Calendar::kGregorian},
      {"15..1990", nullptr, false, Calendar::kGregorian},
      {"1990.05.15", nullptr, false, Calendar::kGregorian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + (c.calendar ? c.calendar : "(auto)"));
    // A new object for each row, so that a calendar set for one row does not carry over to the
    // next.
    BirthFields fields;
    fields[Field::kDate] = c.date;
    // The remaining fields get valid values, so a refusal can come only from the date or the
    // calendar. The zone is in hours, which is why summer time has to be given too.
    fields[Field::kTime] = "12:00";
    fields[Field::kZone] = "0";
    fields[Field::kSummer] = "nie";
    fields[Field::kLon] = "0";
    fields[Field::kLat] = "0";
    // Left unset, not set to an empty text, when the row names no calendar.
    if (c.calendar) fields[Field::kCalendar] = c.calendar;
    const auto record = birth_record_from(fields);
    ASSERT_EQ(std::holds_alternative<BirthRecord>(record), c.valid);
    if (c.valid) {
      EXPECT_EQ(std::get<BirthRecord>(record).calendar, c.counted_in);
    }
  }
}

TEST(BirthFields, RequiredDefaultsAndZoneNames) {
  BirthFields fields;
  fields[Field::kDate] = "1990-05-15";
  fields[Field::kTime] = "14:30";
  fields[Field::kLon] = "21E00";
  fields[Field::kLat] = "52N13.75";
  // Summer time is not reported yet. Whether it is needed is known only once there is a zone, in
  // hours or by name.
  EXPECT_EQ(missing_fields(fields), std::vector<Field>{Field::kZone});
  const auto missing = birth_record_from(fields);
  ASSERT_TRUE(std::holds_alternative<FieldError>(missing));
  EXPECT_EQ(std::get<FieldError>(missing).field, Field::kZone);
  // given is false for a field that was absent, which tells it from one filled in wrongly.
  EXPECT_FALSE(std::get<FieldError>(missing).given);

  // A zone name: the offset and summer time from the tz database.
  fields[Field::kZone] = "Europe/Warsaw";
  const auto named = birth_record_from(fields);
  ASSERT_TRUE(std::holds_alternative<BirthRecord>(named));
  // The offset stays the standard one and summer time is a separate flag: in May 1990 Warsaw is at
  // 1 with summer_time true, not at 2.
  EXPECT_EQ(std::get<BirthRecord>(named).utc_offset_hours, 1);
  EXPECT_TRUE(std::get<BirthRecord>(named).summer_time);
  EXPECT_EQ(std::get<BirthRecord>(named).zone, "Europe/Warsaw");
  fields[Field::kZone] = "Europe/Nowhere";
  const auto unknown = birth_record_from(fields);
  ASSERT_TRUE(std::holds_alternative<FieldError>(unknown));
  EXPECT_NE(std::get<FieldError>(unknown).what.find("nieznana strefa"), std::string::npos);

  // The zone is still Europe/Nowhere here. missing_fields looks at which fields are present and at
  // the zone's form, not at whether the zone exists.
  EXPECT_TRUE(missing_fields(fields).empty()) << "a zone name knows its summer time";

  // A zone in hours needs summer time said, yes or no, Polish or English.
  fields[Field::kZone] = "1";
  EXPECT_EQ(missing_fields(fields), std::vector<Field>{Field::kSummer});
  const auto no_summer = birth_record_from(fields);
  ASSERT_TRUE(std::holds_alternative<FieldError>(no_summer));
  EXPECT_EQ(std::get<FieldError>(no_summer).field, Field::kSummer);
  EXPECT_FALSE(std::get<FieldError>(no_summer).given);
  for (const char* no : {"nie", "no"}) {
    fields[Field::kSummer] = no;
    EXPECT_FALSE(std::get<BirthRecord>(birth_record_from(fields)).summer_time) << no;
  }
  fields[Field::kSummer] = "tak";
  EXPECT_TRUE(std::get<BirthRecord>(birth_record_from(fields)).summer_time);
  EXPECT_TRUE(missing_fields(fields).empty());
  // The words are matched whole and in lower case. An empty text counts as a wrong answer and does
  // not fall back to "no".
  for (const char* bad : {"t", "Tak", "n", "true", ""}) {
    fields[Field::kSummer] = bad;
    EXPECT_TRUE(std::holds_alternative<FieldError>(birth_record_from(fields))) << bad;
  }

  fields[Field::kSummer] = "nie";
  // The zone is still "1" from above. Neither a name nor a calendar has been set, so the name is
  // empty and the calendar follows from the date.
  const BirthRecord birth = std::get<BirthRecord>(birth_record_from(fields));
  EXPECT_FALSE(birth.summer_time);
  EXPECT_EQ(birth.calendar, Calendar::kGregorian);
  EXPECT_FALSE(birth.name);
  EXPECT_EQ(birth.utc_offset_hours, 1);

  fields[Field::kSummer] = "yes";
  fields[Field::kName] = "Jan";
  const BirthRecord summer = std::get<BirthRecord>(birth_record_from(fields));
  EXPECT_TRUE(summer.summer_time);
  EXPECT_EQ(summer.name, "Jan");
}

}  // namespace
}  // namespace houses::cuspreport
