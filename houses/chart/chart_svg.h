// The chart as a picture: the house wheel with its dwady (and the bodies,
// when given), under a title block in Polish made from the birth record.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/birth_record.h"
#include "chart/chart.h"
#include "drawing/wheel_svg.h"
#include "files/text_stream.h"

namespace houses {

// The title block's lines, UTF-8:
//   "17 maja 1990, godz. 13:45"           (and "(kalendarz juliański)" for a Julian date)
//   "Strefa UTC+1, czas letni; czas uniwersalny 11:45"
//   "Warszawa, 21°01′E 52°14′N"          (the place's name only when one was given)
std::vector<std::string> wheel_title(const BirthRecord& birth, const Chart& chart);

// Writes the chart's wheel as SVG; false when the sink refused the bytes.
bool write_chart_svg(ByteSink& sink, const BirthRecord& birth, const Chart& chart,
                     std::span<const drawing::WheelBody> bodies = {});

}  // namespace houses
