/*
 * Asks the tz database what a zone name means at a birth's clock reading. zone_offset answers for
 * the record's own moment and apply_zone_name copies that answer into the record, while
 * birth_clock wraps the zone as rules that can be asked about other readings too. birth_clock goes
 * by the zone name in the record, so apply_zone_name has to run before it. Loaded zones are kept
 * in one map without a lock, so calls that load zones must not run on two threads at once.
 */
#include "cuspreport/zone_from_database.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <variant>

#include "data_files/data_location.h"
#include "streams/diagnostics.h"
#include "zones/old_clocks.h"
#include "zones/time_zone.h"
#include "zones/zone_messages.h"

namespace houses::cuspreport {
namespace {

// The Gregorian date of a Julian-calendar date (the database counts in the
// proleptic Gregorian calendar), through the day number.
zones::CivilTime gregorian_civil_time(const BirthRecord& birth) {
  zones::CivilTime when;
  long long y = birth.date.year, m = birth.date.month, d = birth.date.day;
  if (birth.calendar == Calendar::kJulian) {
    // Julian day number of the Julian date, then its Gregorian date
    // (Richards' algorithm, Explanatory Supplement, 3rd ed., 15.11).
    const long long a = (14 - m) / 12;
    // The year is counted from March, which puts the leap day at its end: January and February
    // become months 10 and 11 of the year before, and March is month 0.
    const long long yy = y + 4800 - a, mm = m + 12 * a - 3;
    // Julian 5 October 1582 has yy = 6382 and mm = 7, so jdn = 5 + 214 + 2329430 + 1595 - 32083 =
    // 2299161.
    const long long jdn = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
    const long long f = jdn + 1401 + (((4 * jdn + 274277) / 146097) * 3) / 4 - 38;
    // For jdn 2299161, f is 2300572, e is 9202291, g is 228 and h is 1142, which the next steps
    // turn into 15 October 1582.
    const long long e = 4 * f + 3, g = e % 1461 / 4, h = 5 * g + 2;
    d = h % 153 / 5 + 1;
    m = (h / 153 + 2) % 12 + 1;
    // Uses the new month, not the one from the record, so m has to be assigned first.
    y = e / 1461 - 4716 + (14 - m) / 12;
  }
  when.year = static_cast<int>(y);
  when.month = static_cast<int>(m);
  when.day = static_cast<int>(d);
  when.hour = static_cast<int>(birth.G);
  when.minute = static_cast<int>(birth.M);
  when.second = birth.S;
  return when;
}

// The zone `name`, loaded once for a run: a batch names the same few zones
// row after row. Only zones that loaded are kept, and only so many, so that
// a batch of ever new names keeps its memory flat.
constexpr std::size_t kZonesKept = 64;

// Returns a copy, so a caller may move the zone out of the result without disturbing the map. A
// failed load is not remembered and is tried again on the next call.
std::variant<zones::TimeZone, zones::ZoneError> loaded_zone(std::string_view name) {
  static const std::filesystem::path directory =
      zones::zoneinfo_directory(install::executable_directory());
  static std::map<std::string, zones::TimeZone, std::less<>> kept;
  // The transparent std::less<> lets this lookup take the string_view without building a string.
  if (const auto found = kept.find(name); found != kept.end()) return found->second;
  auto loaded = zones::load_time_zone(name, directory);
  // Once 64 zones are kept, a further one is still returned but is read again each time it is
  // named.
  if (const auto* zone = std::get_if<zones::TimeZone>(&loaded); zone && kept.size() < kZonesKept) {
    kept.emplace(std::string(name), *zone);
  }
  return loaded;
}

}  // namespace

// The name is resolved first, then the reading is looked up in the zone, and last the caller's
// summer choice is checked against the answer. A failure at any step returns its text instead of
// an offset.
std::variant<zones::ZoneOffset, std::string> zone_offset(const BirthRecord& birth,
                                                         std::string_view name,
                                                         std::optional<bool> summer) {
  const zones::CivilTime when = gregorian_civil_time(birth);
  if (name == zones::kLocalMeanTimeZone) {
    // The place's own mean time, for any date: no database, no summer time.
    zones::ZoneOffset offset;
    offset.abbreviation = std::string(zones::kLocalMeanTimeZone);
    offset.local_mean_time = true;
    offset = zones::with_place_mean_time(offset, birth.longitude.degrees);
    // Only an explicit yes contradicts local mean time; no choice and an explicit no both pass.
    if (summer && *summer) {
      return std::string(
          "czas średni miejscowy (LMT) nie ma czasu letniego; pomiń --summer "
          "albo podaj --summer no");
    }
    return offset;
  }
  const auto loaded = loaded_zone(name);
  if (const auto* error = std::get_if<zones::ZoneError>(&loaded)) {
    return zones::describe_zone_error(*error, name, when);
  }
  // An absent choice stays distinct from no, so that a repeated clock time is reported rather than
  // settled silently.
  const zones::SummerChoice choice = !summer   ? zones::SummerChoice::kUnspecified
                                     : *summer ? zones::SummerChoice::kYes
                                               : zones::SummerChoice::kNo;
  const auto found = zones::offset_at(std::get<zones::TimeZone>(loaded), when, choice);
  if (const auto* error = std::get_if<zones::ZoneError>(&found)) {
    std::string reason = zones::describe_zone_error(*error, name, when);
    // The hint is added for this error alone, because a summer choice can settle which of the two
    // occurrences is meant.
    if (error->kind == zones::ZoneError::Kind::kRepeatedTime) reason += " (--summer yes|no)";
    return reason;
  }
  const zones::ZoneOffset offset =
      zones::with_place_mean_time(std::get<zones::ZoneOffset>(found), birth.longitude.degrees);
  // Outside a repeated hour the choice cannot change the answer, only agree with it: a yes where
  // the database has no summer time is refused here.
  if (summer && *summer != offset.summer_time) {
    return "według bazy stref w strefie " + echoed(name) + " czas letni " +
           (offset.summer_time ? "obowiązywał" : "nie obowiązywał") +
           " o tej godzinie; pomiń --summer albo popraw datę, godzinę lub strefę";
  }
  return offset;
}

// The same conversion zone_offset uses, so a caller sees the very reading the database is asked
// about.
zones::CivilTime birth_clock_reading(const BirthRecord& birth) {
  return gregorian_civil_time(birth);
}

// The record is written only after the lookup has succeeded, so a returned reason leaves it as it
// was; nullopt means success.
std::optional<std::string> apply_zone_name(BirthRecord& birth, std::string_view name,
                                           std::optional<bool> summer) {
  const auto found = zone_offset(birth, name, summer);
  if (const auto* reason = std::get_if<std::string>(&found)) return *reason;
  const zones::ZoneOffset& offset = std::get<zones::ZoneOffset>(found);
  // The hours leave summer time out and the flag beside them carries it, so the two must be set
  // together.
  birth.utc_offset_hours = zones::zone_hours_before_summer(offset);
  birth.summer_time = offset.summer_time;
  birth.zone = std::string(name);
  // Taken from place_mean_time, not from the offset's own local_mean_time field.
  birth.local_mean_time = offset.place_mean_time;
  return std::nullopt;
}

namespace {

// A zone of the database as the rules of a birth's clock, local mean time
// being the birth place's own.
class DatabaseClockRules final : public ClockRules {
 public:
  DatabaseClockRules(zones::TimeZone zone, double longitude_degrees)
      : zone_(std::move(zone)), longitude_degrees_(longitude_degrees) {}

  // The reading goes to the zone unchanged, with no calendar conversion as in zone_offset. Errors
  // become answers here, not messages.
  ClockAnswer offset_at(const ZoneReading& reading, std::optional<bool> summer,
                        bool place_mean_time) const override {
    const zones::CivilTime when{reading.year, reading.month,  reading.day,
                                reading.hour, reading.minute, reading.second};
    const zones::SummerChoice choice = !summer   ? zones::SummerChoice::kUnspecified
                                       : *summer ? zones::SummerChoice::kYes
                                                 : zones::SummerChoice::kNo;
    const auto found = zones::offset_at(zone_, when, choice);
    ClockAnswer answer;
    if (const auto* offset = std::get_if<zones::ZoneOffset>(&found)) {
      answer.kind = ClockAnswer::Kind::kOne;
      answer.offset = clock_offset(
          place_mean_time ? zones::with_place_mean_time(*offset, longitude_degrees_) : *offset);
      return answer;
    }
    const auto& error = std::get<zones::ZoneError>(found);
    // A clock put back from 3:00 to 2:00 shows 2:30 twice; one put forward from 2:00 to 3:00 never
    // shows it. Both answers carry the offsets on either side of the change.
    if (error.kind == zones::ZoneError::Kind::kRepeatedTime) {
      answer.kind = ClockAnswer::Kind::kTwice;
    } else if (error.kind == zones::ZoneError::Kind::kSkippedTime) {
      answer.kind = ClockAnswer::Kind::kSkipped;
    } else {
      // Any other error leaves the answer as it was constructed, with no offsets filled in.
      return answer;
    }
    answer.offset_before_seconds = error.offset_before_seconds;
    answer.offset_after_seconds = error.offset_after_seconds;
    answer.summer_before = error.summer_before;
    answer.summer_after = error.summer_after;
    return answer;
  }

  ClockOffset offset_of(double utc_offset_seconds, bool summer_time) const override {
    zones::ZoneOffset offset;
    offset.utc_offset_seconds = utc_offset_seconds;
    offset.summer_time = summer_time;
    return clock_offset(offset);
  }

 private:
  static ClockOffset clock_offset(const zones::ZoneOffset& offset) {
    // The values are matched by position, so their order must follow the fields of ClockOffset.
    return {offset.utc_offset_seconds, offset.summer_time, offset.place_mean_time,
            zones::zone_hours_before_summer(offset)};
  }

  zones::TimeZone zone_;
  double longitude_degrees_;
};

}  // namespace

// A zone that does not load is not reported: the clock then rests on the record's single offset,
// as for a record without a zone.
BirthClock birth_clock(const BirthRecord& birth) {
  if (birth.zone.empty()) return BirthClock(birth);
  auto loaded = loaded_zone(birth.zone);
  if (auto* zone = std::get_if<zones::TimeZone>(&loaded)) {
    return BirthClock(birth, std::make_shared<const DatabaseClockRules>(std::move(*zone),
                                                                        birth.longitude.degrees));
  }
  return BirthClock(birth);
}

}  // namespace houses::cuspreport
