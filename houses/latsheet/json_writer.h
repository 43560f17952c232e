// The table of houses as one JSON object, one section a line:
//
//   {"obliquity_degrees": 23.445833, "sections": [
//   {"ramc_degrees": 0, "sidereal_time_hours": ..., "mc": ..., "rows": [
//     {"latitude": 0, "cusps": {"1": ..., "2": ..., "3": ..., "11": ..., "12": ...}}, ...]},
//   ...
//   ]}
//
// (each section on one line). Numbers are the shortest decimal forms that
// read back to the computed doubles; a value that could not be computed is
// null.
#pragma once

#include <string>

#include "latsheet/grid.h"
#include "latsheet/section.h"

namespace houses::latsheet {

// The most characters of a section's lead and end, and of each row.
constexpr std::size_t kJsonSectionBound = 200;
constexpr std::size_t kJsonRowBound = 100 + 6 * 24;

void append_json_start(std::string& out, const Grid& grid);
// `first` for the first section of the table (no comma before it).
void append_json_section(std::string& out, const Section& section, bool first);
void append_json_end(std::string& out);

}  // namespace houses::latsheet
