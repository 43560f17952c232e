// The birth-data dialog of the calculator: date and time of birth, time
// zone and summer time, then longitude and latitude, each group asked again
// until the user confirms it. The answers are echoed into the report.
#pragma once

#include <cstdint>
#include <optional>

#include "console/console.h"
#include "files/text_stream.h"

namespace houses::cuspreport {

struct BirthData {
  std::int16_t year, month, day;  // as typed
  double hour;                    // Universal Time of birth, hours, not reduced to [0, 24)
  double dl_geogr;                // geographic longitude, degrees, east positive
  double szer_geogr;              // geographic latitude, radians, north positive, never 0
};

// The report's first line.
void write_header(TextStream& domy_plik);

// The introduction shown once, before the first question.
void show_introduction(Console& console);

// Runs both groups of questions and writes their echo lines. Nothing when the
// input ends before the dialog is complete.
std::optional<BirthData> ask_birth_data(Console& console, TextStream& domy_plik);

// Universal Time from the clock time as typed, the zone and the summer-time
// key: ((S / 60 + M) / 60 + G) - DIF, less one hour for "t", "T", "l", "L".
double universal_time(float G, float M, float S, std::int16_t DIF, char lt);

// Latitude in radians from degrees and minutes as typed (the minutes keep
// their own sign). A latitude within 1e-07 degrees of the equator, exactly 0
// included, is computed as 1e-07 degrees with its sign (north for 0): closer
// to the equator the house division's first point falls on the wrong side.
double latitude_radians(float stopnie, float minuty);

}  // namespace houses::cuspreport
