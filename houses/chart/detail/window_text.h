// The time windows as the writers show them: a moment of the birth's clock
// as an ISO date-time with its offset (JSON, CSV), as a clock time (the
// report, the summary), and the windows' section of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"

namespace houses {

// "1990-05-15T14:22:10+02:00": the clock reading in the birth's calendar,
// the seconds with their shortest fraction if they have one, the offset in
// force then (with its seconds where it has some, "+01:24:08").
std::string iso_moment(const ClockMoment& moment);

// "14:22:10", or "1990-05-16 00:12:03" on another day than `birth_date`.
std::string clock_moment(const ClockMoment& moment, const CalendarDate& birth_date);

// The angles' keys in JSON and CSV: "ascendant", "midheaven", "descendant",
// "imum_coeli".
std::string_view angle_id(AngleName angle);

// The windows' section, one line per body and angle (no line breaks),
// the bodies named as the report (`ascii`) or the screen writes them:
//   "Slonce    :  Dom  9 Dwada  8   14:24:56 - 14:35:26"
//   "Ksiezyc   :  Dom  5 Dwada 11   14:20:03 - 14:31:40  *"
//   "              do 14:20:02 Dom  5 Dwada 10; od 14:31:41 Dom  5 Dwada 12"
//   "Ascendent :  Le                12:03:00 - 14:41:07"
// The first line is the heading; a "*" marks an uncertain placement, and a
// line under it lists the others it may take within the uncertainty: one
// before the birth time up to its last second ("do"), one after it from its
// first ("od").
// Times on another day than the birth's carry their date.
std::vector<std::string> window_lines(const TimeWindows& windows, bool ascii);

}  // namespace houses
