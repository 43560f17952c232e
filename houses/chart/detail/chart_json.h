// A chart as one JSON object, on one line: what was given (name, date,
// time, calendar, offset, summer time, zone, longitude, latitude, place)
// and what was computed (Julian Day, sidereal time, midheaven, the angles,
// the 12 cusps and the 144 dwady). Numbers are the chart's doubles in their shortest read-back form.
#pragma once

#include <string>

#include "chart/detail/birth_record.h"
#include "chart/chart.h"

namespace houses {

// Appends the object, without a line break. Keys in this order: name (null
// when none), date, time, calendar, utc_offset_hours, summer_time, zone,
// longitude, latitude, place, julian_day,
// greenwich_sidereal_time_less_ut_hours (the report's Czas_G), ramc_degrees,
// local_sidereal_time_hours, angles, cusps (houses 1 to 12), dwady (house 1
// dwada 1 first); planets and aspects when the chart has its planets,
// angles_windows when it has its time windows; notes last. The planets are a
// list of objects with body ("sun" ... "mean_node"), longitude, latitude,
// speed (degrees a day), retrograde, house, dwada and note (why a body has no
// position; null when it has one), every value null where the body has none.
// A value that is not a number (a division that broke down) is null.
void append_chart_json(std::string& out, const BirthRecord& birth, const Chart& chart);

}  // namespace houses
