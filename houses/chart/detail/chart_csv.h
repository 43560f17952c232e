// Charts as CSV rows under one header: the given values and the computed
// ones, numbers in their shortest read-back form, "." as the decimal point
// and "," between fields; a field with a comma, a quote or a line break is
// quoted, its quotes doubled. Lines end with "\n".
#pragma once

#include <string>

#include "chart/detail/birth_record.h"
#include "chart/chart.h"

namespace houses {

// name,date,time,calendar,utc_offset_hours,summer_time,zone,longitude,
// latitude,place_name,place_region,place_country,place_geonames_id,
// julian_day,sidereal_time_hours (the report's Czas_G: the column keeps its
// first name),ramc_degrees,cusp_1,...,cusp_12, with
// the dwady dwada_1_1,...,dwada_12_12, and with the planets
// <body>_longitude,<body>_house,<body>_dwada for each body from sun to
// mean_node; then ascendant,midheaven; and with the time windows their
// columns (window_json.h).
void append_csv_header(std::string& out, bool with_dwady, bool with_planets = false,
                       bool with_windows = false, bool with_uncertainty = false);

// One row, with the planets' columns when the chart has its planets; a value
// that is not a number, or a body without a position, is an empty field.
void append_chart_csv(std::string& out, const BirthRecord& birth, const Chart& chart,
                      bool with_dwady);

}  // namespace houses
