// The short summary the command line shows after writing a chart to a file:
// the twelve cusps in the report's notation, cusps 1 and 10 named for the
// ascendant and the midheaven where they agree with them to 0.05', the four
// angles on lines of their own where they do not, the bodies with their
// houses and dwady when the chart has them, the chart's notes, and the file
// written.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"

namespace houses::cuspreport {

// UTF-8 text: the chart's name first when it has one ("Karta: Jan"), one
// line per house, and a last line naming the file.
std::string chart_summary(const Chart& chart, std::string_view file_name,
                          std::string_view name = {});

}  // namespace houses::cuspreport
