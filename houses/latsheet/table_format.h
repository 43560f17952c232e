// The three forms of the table, piece by piece: what comes before the first
// section, each section, and what follows the last one.
#pragma once

#include <cstdint>
#include <string>

#include "latsheet/grid.h"
#include "latsheet/section.h"

namespace houses::latsheet {

enum class Format { kText, kCsv, kJson };

void append_table_start(std::string& out, Format format, const Grid& grid);
// `first` for the first section of the table.
void append_table_section(std::string& out, Format format, const Section& section, bool first);
void append_table_end(std::string& out, Format format);

// At least the bytes of a section of `rows` rows in `format`.
std::size_t section_size_bound(Format format, int rows);

// The size of the whole table in bytes where it is known ahead (the text);
// 0 for the forms whose numbers vary in length.
std::uint64_t known_table_size(Format format, const Grid& grid);

}  // namespace houses::latsheet
