// A birth chart: the Julian Day, the sidereal time, the midheaven's right
// ascension and the 144 dwady, computed from a birth record, and the forms
// it is written in. compute_chart is the only place these numbers are made;
// every writer only writes them. This is the folder's face: what lies in
// chart/detail/ is its insides.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/detail/birth_record.h"
#include "chart/detail/chart_planets.h"
#include "chart/detail/time_windows.h"
#include "core/angle_units.h"
#include "core/angles.h"
#include "core/dwady.h"
#include "core/extended.h"
#include "drawing/wheel_svg.h"
#include "files/text_stream.h"

namespace houses {

// One unit for each kind of value: times in hours, the angles the house
// division works with (the latitude, the obliquity, the midheaven's right
// ascension) in radians, places on the ecliptic (the dwady, the angles, the
// bodies) in degrees. A value in another unit is a function named for it.
// The longitude is the birth record's (BirthRecord::longitude, degrees).
struct Chart {
  double hour;            // Universal Time of birth, hours, not reduced to [0, 24)
  std::int16_t gregflag;  // the calendar flag handed to julday: 1 Gregorian, 0 Julian
  double julian_day;      // of the birth moment
  double szer_geogr;      // latitude, radians, north positive, never 0
  ext E;                  // mean obliquity of the ecliptic, radians
  double Czas_G;          // sidereal time less `hour`, hours (the report's "Czas gwiazdowy")
  // Right ascension of the midheaven, radians, as the division gives it back
  // (turned back after its half turn).
  double RAMC;
  std::int16_t half_turn;  // the division's half-turn flag
  // Where each dwada begins, degrees in [0, 360), in the order of
  // DwadaOfHouse::index (core/dwady.h).
  std::array<double, kDwady> domy;
  // The ascendant, midheaven, descendant and imum coeli from this chart's
  // RAMC, latitude and E (core/angles.h); cusps 1 and 10 need not be them.
  Angles angles;

  // What the reader of the chart should know, one Polish sentence each: the
  // birth record's notes first (its zone, its place), then the chart's own
  // (cusp 1 away from the ascendant, a setting ascendant). Every writer but
  // the report file shows them.
  std::vector<std::string> notes;

  // The Sun, the Moon and the planets with their houses and dwady, when
  // asked for (add_planets); none otherwise.
  std::optional<ChartPlanets> planets;

  // How long each placement holds around the birth moment, when asked for
  // (add_time_windows); none otherwise.
  std::optional<TimeWindows> windows;

  DwadaPoints dwady() const { return domy; }
  // RAMC in degrees, and in hours: the local sidereal time.
  double ramc_degrees() const { return degrees_from_radians(RAMC); }
  double local_sidereal_time_hours() const { return hours_from_degrees(ramc_degrees()); }
  // The cusp of house 1..12: its first dwada.
  double cusp(int house) const { return dwady().cusp(house); }
};

Chart compute_chart(const BirthRecord& birth);

// The same chart with the cusps alone among its dwady, each the same double
// as compute_chart's, for a twelfth of the division's work: the other dwady
// are not numbers.
Chart compute_cusps(const BirthRecord& birth);

// The chart's angles alone, the same as compute_chart's to the bit (its
// division's half turn and RAMC without the division's points): what the
// time windows of the angles recompute.
Angles compute_angles(const BirthRecord& birth);

// Computes the chart's planets for its Julian Day, places them among its
// dwady and finds their aspects within the orbs.
void add_planets(Chart& chart, const aspects::Orbs& orbs = {});

// Universal Time from the clock time as typed: ((S / 60 + M) / 60 + G),
// less the offset, less one more hour for summer time, each step in extended
// precision and rounded to a double.
double universal_time(float G, float M, float S, double utc_offset_hours, bool summer_time);

// Latitude in radians from degrees. A latitude within 1e-07 degrees of the
// equator, exactly 0 included, is computed as 1e-07 degrees with its sign
// (north for 0): closer to the equator the house division's first point
// falls on the wrong side.
double latitude_radians(double degrees);

// Whether cusp 1 (10) lies within 0.05 minutes of arc of the ascendant (the
// midheaven), and so may be called by its name.
bool cusp_is_angle(const Chart& chart, int house);

// The time windows' section, one line per body and angle (no line breaks),
// the bodies named as the report (`ascii`) or the screen writes them:
//   "Slonce    :  Dom  9 Dwada  8   14:24:56 - 14:35:26"
//   "Ksiezyc   :  Dom  5 Dwada 11   14:20:03 - 14:31:40  *"
//   "              do 14:20:02 Dom  5 Dwada 10; od 14:31:41 Dom  5 Dwada 12"
//   "Ascendent :  Le                12:03:00 - 14:41:07"
// The first line is the heading; a "*" marks an uncertain placement, and a
// line under it lists the others it may take within the uncertainty: one
// before the birth time up to its last second ("do"), one after it from its
// first ("od"). Times on another day than the birth's carry their date.
std::vector<std::string> window_lines(const TimeWindows& windows, bool ascii);

// The forms a chart is written in: the report ("dwady.txt"), one JSON
// object, CSV rows under a header, the wheel as SVG, as PNG and on a PDF page.
enum class ChartFormat : std::uint8_t { kText, kJson, kCsv, kSvg, kPng, kPdf };

// What the writers put in beyond the given values and the cusps. A CSV
// header is written before any chart, so it is told here which columns the
// rows will have.
struct ChartContents {
  bool dwady = false;        // CSV: the 144 dwady (JSON has them always)
  bool planets = false;      // CSV: the bodies' columns
  bool windows = false;      // CSV: the time windows' columns
  bool uncertainty = false;  // CSV: the windows' columns for the uncertainty
  bool mono = false;         // the wheel in black and white
};

// What opens a file of charts, one record each: the CSV header line;
// nothing for the other formats.
void append_records_header(std::string& text, ChartFormat format, const ChartContents& contents);

// One chart as a record of such a file: a JSON object on a line of its own
// ("{...}\n") or one CSV row. Nothing for the other formats, which hold one
// chart a file.
void append_record(std::string& text, ChartFormat format, const BirthRecord& birth,
                   const Chart& chart, const ChartContents& contents);

// The whole file of one chart: the report, the JSON line, the CSV header and
// row, or the SVG wheel; false when the sink refused the bytes. A PNG or a
// PDF is rendered first (render_chart) and its bytes written as they are:
// false here.
bool write_chart(ByteSink& sink, ChartFormat format, const BirthRecord& birth, const Chart& chart,
                 const ChartContents& contents);

// The PNG wheel (two pixels a picture unit) or the PDF page, or a Polish
// message where the renderer cannot make it; none for the other formats.
std::optional<drawing::Rendering> render_chart(ChartFormat format, const BirthRecord& birth,
                                               const Chart& chart, bool mono);

}  // namespace houses
