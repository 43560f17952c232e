/*
 * Builds a BirthRecord from text values, stopping at the first one that is wrong.
 * birth_record_from checks presence first, then parses the date with its calendar, the time,
 * summer time, the zone and the coordinates. The UTC offset comes last, because a zone name or a
 * place's clock is resolved against the birth filled in so far. missing_fields answers separately
 * which values are still needed, without building a record.
 */
#include "cuspreport/birth_fields.h"

#include <string>

#include "cuspreport/field_values.h"
#include "cuspreport/zone_from_database.h"

namespace houses::cuspreport {
namespace {

// The first day counted in the Gregorian calendar under --calendar auto, and
// the ten days before it that no calendar in use ever had.
constexpr CalendarDate kFirstGregorianDay = {1582, 10, 15};
constexpr CalendarDate kFirstSkippedDay = {1582, 10, 5};

bool before(const CalendarDate& a, const CalendarDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

std::string two_digits(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// The calendar a date counts in, or what is wrong with the date in it.
std::variant<Calendar, std::string> calendar_of(const CalendarDate& date, CalendarChoice choice) {
  // An explicit choice skips the comparison with the changeover. Under auto, 1582-10-04 is Julian,
  // 1582-10-15 is Gregorian and 1582-10-10 is refused, while --calendar julian accepts it.
  Calendar calendar = Calendar::kGregorian;
  if (choice == CalendarChoice::kJulian) calendar = Calendar::kJulian;
  if (choice == CalendarChoice::kAuto) {
    if (!before(date, kFirstGregorianDay)) {
      calendar = Calendar::kGregorian;
    } else if (before(date, kFirstSkippedDay)) {
      calendar = Calendar::kJulian;
    } else {
      return std::string(
          "dni od 1582-10-05 do 1582-10-14 pominięto przy zmianie kalendarza; podaj "
          "--calendar julian lub --calendar gregorian, jeśli chodzi o taką datę");
    }
  }
  // The length of the month depends on the calendar just chosen: 1700-02-29 exists in the Julian
  // calendar but not in the Gregorian.
  const int days = days_in_month(date.year, date.month, calendar);
  if (date.day > days) {
    return std::string(calendar == Calendar::kJulian ? "w kalendarzu juliańskim"
                                                     : "w kalendarzu gregoriańskim") +
           " miesiąc " + std::to_string(date.year) + "-" + two_digits(date.month) + " ma " +
           std::to_string(days) + " dni";
  }
  return calendar;
}

// The value, or nothing with `error` set.
template <class T>
std::optional<T> value_or_error(Parsed<T> parsed, Field field, std::string_view text,
                                std::optional<FieldError>& error) {
  // The text is copied into the error, so the error does not depend on the storage behind the
  // caller's view.
  if (Problem* problem = std::get_if<Problem>(&parsed)) {
    error = FieldError{field, std::string(text), std::move(problem->what)};
    return std::nullopt;
  }
  return std::get<T>(std::move(parsed));
}

}  // namespace

std::optional<Field> field_named(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (kFieldNames[i] == name) return static_cast<Field>(i);
  }
  return std::nullopt;
}

std::vector<Field> missing_fields(const BirthFields& fields) {
  std::vector<Field> missing;
  for (Field required :
       {Field::kDate, Field::kTime, Field::kZone, Field::kSummer, Field::kLon, Field::kLat}) {
    if (fields[required]) continue;
    if (required == Field::kZone && fields.place) continue;  // the place's clock
    if (required == Field::kSummer) {
      // Only a zone that is a number needs to be told.
      const auto& zone = fields[Field::kZone];
      // With no zone there is no number to explain: either the place's clock serves, or the zone
      // itself is already in the list.
      if (!zone) continue;
      const Parsed<ZoneValue> value = parse_zone(*zone);
      const ZoneValue* given = std::get_if<ZoneValue>(&value);
      // A zone that cannot be parsed is passed over as well; birth_record_from reports it as a
      // wrong value.
      if (given == nullptr || !given->utc_offset_hours) continue;
    }
    missing.push_back(required);
  }
  return missing;
}

std::variant<BirthRecord, FieldError> birth_record_from(const BirthFields& fields) {
  // Every field dereferenced below without a test is covered by this loop. Summer is left out
  // because whether it is needed is known only once the zone has been parsed.
  for (Field required : {Field::kDate, Field::kTime, Field::kZone, Field::kLon, Field::kLat}) {
    if (required == Field::kZone && fields.place) continue;
    if (!fields[required]) return FieldError{required, std::nullopt, "wartość jest wymagana"};
  }
  BirthRecord birth;
  std::optional<FieldError> error;
  if (fields[Field::kName]) birth.name = std::string(*fields[Field::kName]);

  const std::string_view date_text = *fields[Field::kDate];
  const auto date = value_or_error(parse_date(date_text), Field::kDate, date_text, error);
  if (!date) return *error;
  CalendarChoice choice = CalendarChoice::kAuto;
  if (const auto& text = fields[Field::kCalendar]) {
    const auto given = value_or_error(parse_calendar(*text), Field::kCalendar, *text, error);
    if (!given) return *error;
    choice = *given;
  }
  const auto calendar = calendar_of(*date, choice);
  // The date parsed well but does not fit its calendar, so the fault is charged to the date, not
  // to the calendar field.
  if (const std::string* problem = std::get_if<std::string>(&calendar)) {
    return FieldError{Field::kDate, std::string(date_text), *problem};
  }
  birth.date = *date;
  birth.calendar = std::get<Calendar>(calendar);

  const std::string_view time_text = *fields[Field::kTime];
  const auto time = value_or_error(parse_time(time_text), Field::kTime, time_text, error);
  if (!time) return *error;
  birth.G = time->G;
  birth.M = time->M;
  birth.S = time->S;

  if (const auto& text = fields[Field::kSummer]) {
    const auto summer = value_or_error(parse_summer(*text), Field::kSummer, *text, error);
    if (!summer) return *error;
    birth.summer_time = *summer;
  }

  std::optional<ZoneValue> zone;
  const std::string_view zone_text = fields[Field::kZone].value_or("");
  if (fields[Field::kZone]) {
    zone = value_or_error(parse_zone(zone_text), Field::kZone, zone_text, error);
    if (!zone) return *error;
    // The offset alone does not say whether summer time was in force, so a numeric zone without
    // summer is an error of the summer field, with no given text.
    if (zone->utc_offset_hours && !fields[Field::kSummer]) {
      return FieldError{Field::kSummer, std::nullopt, std::string(kSummerRequired)};
    }
  }

  // The coordinates are stored before the zone is resolved, so apply_place_clock and
  // apply_zone_name receive a birth with its date, time and position set.
  const std::string_view lon_text = *fields[Field::kLon];
  const auto lon =
      value_or_error(parse_coordinate(lon_text, Axis::kLongitude), Field::kLon, lon_text, error);
  if (!lon) return *error;
  birth.longitude = *lon;
  const std::string_view lat_text = *fields[Field::kLat];
  const auto lat =
      value_or_error(parse_coordinate(lat_text, Axis::kLatitude), Field::kLat, lat_text, error);
  if (!lat) return *error;
  birth.latitude = *lat;

  // Keeps "not given" apart from "no": birth.summer_time is a plain value and cannot show that the
  // field was absent.
  std::optional<bool> summer;
  if (fields[Field::kSummer]) summer = birth.summer_time;
  // No zone here means that fields.place is set, since the loop at the top lets a missing zone
  // through only then; the dereference below depends on it.
  if (!zone) {
    // The place's own clock at this birth's time.
    if (auto problem = apply_place_clock(birth, *fields.place, summer)) {
      return FieldError{Field::kZone, fields.place->zone, std::move(*problem)};
    }
    return birth;
  }
  // A number is taken as the offset directly, while a name has to be looked up and may fail for
  // this birth.
  if (zone->utc_offset_hours) {
    birth.utc_offset_hours = *zone->utc_offset_hours;
  } else if (auto problem = apply_zone_name(birth, zone->name, summer)) {
    // A zone name gives the offset at this birth's clock time and place.
    return FieldError{Field::kZone, std::string(zone_text), std::move(*problem)};
  }
  // Comes last, once the given zone has settled the birth's offset.
  if (fields.place) note_given_zone(birth, *fields.place, zone_text, summer);
  return birth;
}

}  // namespace houses::cuspreport
