// The syntax of one birth value as the options and the batch columns take
// it: a date, a clock time, a calendar, a zone, summer time, a longitude or
// a latitude. Each parser gives the value, or what is wrong with the text
// and what is allowed (a Polish phrase for the caller's message).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "chart/chart.h"

namespace houses::cuspreport {

// What is wrong with a value: a Polish phrase saying what is allowed.
struct Problem {
  std::string what;
};

template <class T>
using Parsed = std::variant<T, Problem>;

// YYYY-MM-DD or DD.MM.YYYY (D.M.YYYY too), year 0001 to 9999, month 1 to 12,
// day 1 to 31 (whether the day exists depends on the calendar and is checked
// with it).
Parsed<CalendarDate> parse_date(std::string_view text);

// Every decimal below may have a decimal comma instead of its point
// ("5,5", "21E00,5", "-58,3833", "14:30:15,5"), as the dialog takes it.

// HH:MM[:SS[.s]] from 00:00 to 23:59:59.x (one or two digits of hours); the
// hours, minutes and seconds become 4-byte floats as the dialog reads them.
struct ClockTime {
  float G, M, S;
};
Parsed<ClockTime> parse_time(std::string_view text);

// gregorian, julian or auto (the Julian calendar before 1582-10-15).
enum class CalendarChoice { kAuto, kGregorian, kJulian };
Parsed<CalendarChoice> parse_calendar(std::string_view text);

// Hours east of Greenwich, -14 to +14: "1", "5.5", "-3", "+05:30", "+1:24";
// or the name of a zone ("Europe/Warsaw"), which the caller resolves.
struct ZoneValue {
  std::optional<double> utc_offset_hours;  // given as a number
  std::string name;                        // given as a name
};
Parsed<ZoneValue> parse_zone(std::string_view text);

// tak or nie, yes or no.
Parsed<bool> parse_summer(std::string_view text);

// A longitude (east positive, within 180 degrees) or a latitude (north
// positive, less than 90 degrees either way): degrees, optional minutes and
// the hemisphere letter ("21E00.5", "58W23", "21:00E", "21°00'E",
// "52°13.75'N", "34S36"; the letter signs both degrees and minutes, as the
// dialog's -58 and -23), or signed decimal degrees ("-58.3833"). Every number
// is read into a 4-byte float, as the dialog reads it.
enum class Axis { kLongitude, kLatitude };
Parsed<GeoCoordinate> parse_coordinate(std::string_view text, Axis axis);

// Days in a month of a calendar; 0 for a month outside 1..12.
int days_in_month(int year, int month, Calendar calendar);

}  // namespace houses::cuspreport
