// Charts as CSV rows under one header: the given values and the computed
// ones, numbers in their shortest read-back form, "." as the decimal point
// and "," between fields; a field with a comma, a quote or a line break is
// quoted, its quotes doubled. Lines end with "\n".
#pragma once

#include <string>

#include "chart/birth_record.h"
#include "chart/chart.h"

namespace houses {

// name,date,time,calendar,utc_offset_hours,summer_time,longitude,latitude,
// julian_day,sidereal_time_hours,ramc_degrees,cusp_1,...,cusp_12 and, with
// the dwady, dwada_1_1,...,dwada_12_12.
void append_csv_header(std::string& out, bool with_dwady);

// One row; a value that is not a number is an empty field.
void append_chart_csv(std::string& out, const BirthRecord& birth, const Chart& chart,
                      bool with_dwady);

}  // namespace houses
