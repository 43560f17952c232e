// What every way in (the dialog, the options, a batch row) makes of a birth:
// the date and time as given, the offset from Universal Time, the place.
// It knows nothing of consoles or files; compute_chart turns it into a chart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace houses {

// The calendar a date is counted in.
enum class Calendar : std::uint8_t { kGregorian, kJulian };

struct CalendarDate {
  std::int16_t year = 0;  // astronomical numbering
  std::int16_t month = 0;
  std::int16_t day = 0;
};

// A longitude or latitude: the value the chart uses and, for the report's
// echo line, the degrees and minutes as they were given (each with its own
// sign, as the dialog takes them).
struct GeoCoordinate {
  double degrees = 0;  // signed decimal degrees, east and north positive
  double stopnie = 0;  // degrees as given
  double minuty = 0;   // minutes as given
  // Taken from the atlas, not typed: the report writes it as degrees and
  // minutes to a tenth ("21:0.7"), the form a typed value would have had.
  bool from_atlas = false;
};

// The named place of a birth, which its coordinates (and perhaps its zone)
// came from: what the chart keeps of the atlas's entry (atlas::Place).
struct BirthPlace {
  std::string name;
  std::string region;
  std::string country;
  std::uint32_t geonames_id = 0;  // the atlas's, GeoNames' own number
};

struct BirthRecord {
  std::optional<std::string> name;  // the chart's name (a batch row's), if any

  // Dates typed and then rejected in the dialog: the report keeps a date
  // line for each, ahead of the accepted one.
  std::vector<CalendarDate> rejected_dates;
  CalendarDate date;
  Calendar calendar = Calendar::kGregorian;

  // Clock time of birth as typed: hours, minutes, seconds (4-byte floats, as
  // the dialog reads them).
  float G = 0, M = 0, S = 0;

  // Hours east of Greenwich that the clock was set to (the dialog's zone,
  // 1 for Central European Time), and whether summer time (one hour more)
  // was in force.
  double utc_offset_hours = 0;
  bool summer_time = false;
  std::string zone;  // the zone's name, when the offset came from one
  // The zone's database gave local mean time there, and the offset is the
  // birth place's own local mean time (longitude / 15 hours) instead.
  bool local_mean_time = false;

  GeoCoordinate longitude;  // dl_geogr in degrees
  GeoCoordinate latitude;
  std::optional<BirthPlace> place;

  // Sentences for the chart's notes (Chart::notes) from whatever made this
  // record: the zone's history used, a place chosen among several.
  std::vector<std::string> notes;
};

// Degrees from degrees and minutes as typed, the minutes keeping their own
// sign: minuty / 60 + stopnie in extended precision, rounded once.
double degrees_from(float stopnie, float minuty);

// A coordinate given as degrees and minutes (each with its own sign).
GeoCoordinate typed_coordinate(float stopnie, float minuty);

}  // namespace houses
