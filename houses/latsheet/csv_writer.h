// The table of houses as CSV: a header line, then one line per sidereal time
// and latitude; line ends LF. Every longitude is the shortest decimal form
// that reads back to the computed double, the one the text's cell is
// rounded from.
//
//   ramc_degrees,sidereal_time_hours,mc,latitude,cusp_1,cusp_2,cusp_3,cusp_11,cusp_12
#pragma once

#include <string>

#include "latsheet/section.h"

namespace houses::latsheet {

// The most characters a line takes: two whole numbers of at most 11 and
// seven numbers of at most 24, eight commas and the line end.
constexpr std::size_t kCsvLineBound = 2 * 11 + 7 * 24 + 9;
// The most characters of a line's lead, the section's whole number and two
// numbers with their commas, rounded up to whole words.
constexpr std::size_t kCsvLeadBound = 64;
static_assert(kCsvLeadBound >= 11 + 2 * (1 + 24) && kCsvLeadBound <= kCsvLineBound);

void append_csv_start(std::string& out);
void append_csv_section(std::string& out, const Section& section);

}  // namespace houses::latsheet
