// A zone name (--zone Europe/Warsaw, a batch row's zone column) made into
// the birth record's offset and summer time by the tz database, at the
// birth's own clock time and, for local mean time, its own longitude.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "chart/chart.h"
#include "zones/time_zone.h"

namespace houses::cuspreport {

// The offset the zone `name` ("Europe/Warsaw", or "LMT": the place's own
// mean time) gives at the record's date, clock time and longitude, or the
// Polish reason it cannot. `summer` as for apply_zone_name.
std::variant<zones::ZoneOffset, std::string> zone_offset(const BirthRecord& birth,
                                                         std::string_view name,
                                                         std::optional<bool> summer);

// The record's clock reading in the database's (Gregorian) calendar.
zones::CivilTime birth_clock_reading(const BirthRecord& birth);

// Sets birth.utc_offset_hours, summer_time, zone and local_mean_time from
// the zone `name` at the record's date, clock time and longitude. `summer`
// (--summer, if given) decides a clock time that happened twice and must
// agree with the database elsewhere. The Polish reason when it cannot.
std::optional<std::string> apply_zone_name(BirthRecord& birth, std::string_view name,
                                           std::optional<bool> summer);

// The clock the record was timed by: its zone's rules when its offset came
// from a zone name, else its one offset.
BirthClock birth_clock(const BirthRecord& birth);

}  // namespace houses::cuspreport
