// The table of houses, "domy_60.txt": one section per whole degree of the
// sidereal time, one row per whole degree of northern latitude 0..60, with
// the cusps of houses 1, 2, 3, 11 and 12 and the midheaven in the heading.
#pragma once

#include <cstdint>

#include "files/text_stream.h"

namespace houses::latsheet {

// Points per half circle and the arc between them, 30 degrees in radians
// written to 9 decimals, as the tables were built with (6 steps fall short of
// pi by 3.59e-09).
constexpr int kHousePoints = 6;
constexpr double kHouseStep = 0.523598775;

constexpr std::int16_t kSections = 360;     // ramc 0..359
constexpr std::int16_t kLastLatitude = 60;  // rows for latitudes 0..60

// The table's fixed obliquity of the ecliptic, 23.445833 degrees, in radians.
long double table_obliquity();

// The house division's inputs for a row: the sidereal time of section `ramc`
// and the latitude of row `szerokosc`, both in radians (latitude 0 is
// computed a little north of the equator).
double table_ramc(std::int16_t ramc);
double table_latitude(std::int16_t szerokosc);

// Computes and writes the whole section of sidereal time `ramc` (degrees):
// heading, 61 rows and the section end.
void write_section(TextStream& domy_plik, std::int16_t ramc, long double E);

}  // namespace houses::latsheet
