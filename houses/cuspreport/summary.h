// The short summary the command line shows after writing a chart to a file:
// the twelve cusps in the report's notation, the ascendant and the
// midheaven named, the bodies with their houses and dwady when the chart has
// them, and the file written.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"

namespace houses::cuspreport {

// UTF-8 text, one line per house and a last line naming the file.
std::string chart_summary(const Chart& chart, std::string_view file_name);

}  // namespace houses::cuspreport
