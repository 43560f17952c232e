// The table of houses as printed text: per section a heading with the
// sidereal time and the midheaven, a column header, one row per latitude with
// the cusps of houses 1, 2, 3, 11 and 12, and a ruled line. DOS line ends.
#pragma once

#include <string>

#include "latsheet/grid.h"
#include "latsheet/section.h"

namespace houses::latsheet {

// Nothing for the table's fixed obliquity (so that the table without options
// starts with its first section); for another obliquity a line that names it
// and an empty line.
void append_text_start(std::string& out, const Grid& grid);

// A section of 6 + rows lines. A sign is written only where it differs from
// the one last written in the same column of the section; a southern row is
// labelled with its sign ("-10st") in the same five characters.
void append_text_section(std::string& out, const Section& section);

// The bytes of a section of `rows` rows: heading 52, three lines of 54, rows
// of 55, a ruled line of 54 and an empty line, each with CR LF.
constexpr std::size_t text_section_size(int rows) {
  return 52 + 3 * 54 + static_cast<std::size_t>(rows) * 55 + 54 + (6 + rows) * 2;
}

}  // namespace houses::latsheet
