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

}  // namespace houses::latsheet
