// What --version shows: the program's version and those of the data it
// reads, the tz database and the place atlas, with where they were found.
#pragma once

#include <string>

namespace houses::cuspreport {

// "cuspreport 1.0.0\nbaza stref czasowych: 2025b (/usr/share/zoneinfo)\n
// atlas miejscowości: GeoNames (...), 119698 miejscowości (...)\n". Data
// that cannot be read are named with the reason; the text is there anyway.
std::string version_text();

}  // namespace houses::cuspreport
