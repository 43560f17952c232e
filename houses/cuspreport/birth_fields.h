// A birth record from its values as text: the options of one chart, or the
// columns of one batch row. The values are checked one by one, then
// together (the day against its calendar, the zone against the date).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/place_clock.h"

namespace houses::cuspreport {

// The values a birth is given by; the batch header names its columns so.
// (kPlace is looked up in the atlas by the caller: it gives lon, lat and,
// through BirthFields::place, the clock.)
enum class Field { kName, kDate, kTime, kCalendar, kZone, kSummer, kLon, kLat, kPlace };
constexpr int kFieldCount = 9;
constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "name", "date", "time", "calendar", "zone", "summer", "lon", "lat", "place"};

// The field a column or option name stands for, if any.
std::optional<Field> field_named(std::string_view name);

struct BirthFields {
  std::array<std::optional<std::string_view>, kFieldCount> values;
  // The atlas' place the birth is at, if any: with no zone given, its clock
  // (the old Polish clocks' supplement, else its zone); with one, a note
  // where the two disagree.
  const PlaceOnMap* place = nullptr;
  std::optional<std::string_view>& operator[](Field field) {
    return values[static_cast<int>(field)];
  }
  const std::optional<std::string_view>& operator[](Field field) const {
    return values[static_cast<int>(field)];
  }
};

// What is wrong with the values: the field, the text given (none when the
// field was missing) and a Polish phrase saying what is allowed.
struct FieldError {
  Field field;
  std::optional<std::string> given;
  std::string what;
};

// date, time, zone, lon and lat are required (the zone not at a place), and
// summer with a zone given as a number of hours (a zone name knows its
// summer time); calendar is auto when not given. A missing value is the first of missing_fields.
std::variant<BirthRecord, FieldError> birth_record_from(const BirthFields& fields);

// The required values not given, in the order of the fields: summer among
// them when the zone is a number and summer is not given.
std::vector<Field> missing_fields(const BirthFields& fields);

// Why summer time must be said with a zone given as a number.
inline constexpr std::string_view kSummerRequired =
    "przy strefie podanej liczbą godzin trzeba podać, czy obowiązywał czas letni";

}  // namespace houses::cuspreport
