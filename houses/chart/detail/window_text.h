// The time windows as the writers show them: a moment of the birth's clock
// as an ISO date-time with its offset (JSON, CSV), as a clock time (the
// report, the summary); window_lines (chart.h) writes their section.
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

}  // namespace houses
