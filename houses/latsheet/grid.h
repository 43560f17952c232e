// What a table of houses covers: the sidereal times of its sections, the
// latitudes of its rows and the obliquity of the ecliptic, and the house
// division's inputs for each section and row.
#pragma once

#include <cstdint>

#include "core/extended.h"
#include "latsheet/option_values.h"

namespace houses::latsheet {

// Points per half circle and the arc between them, 30 degrees in radians
// written to 9 decimals, as the tables were built with (6 steps fall short of
// pi by 3.59e-09).
constexpr int kHousePoints = 6;
constexpr double kHouseStep = 0.523598775;

// The table's fixed obliquity of the ecliptic, in degrees.
constexpr double kTableObliquityDegrees = 23.445833;

// Bounds of the grid, whole degrees.
constexpr int kLastRamc = 359;
constexpr int kPolarLatitude = 89;  // |latitude| <= 89

struct Grid {
  DegreeRange ramc{0, kLastRamc, 1};  // sections, whole degrees of RAMC
  DegreeRange latitude{0, 60, 1};     // rows, whole degrees, north positive
  double obliquity_degrees = kTableObliquityDegrees;
  ext E;  // the same in radians, as the division takes it

  bool operator==(const Grid&) const = default;
};

// 360 sections, latitudes 0 to 60, the fixed obliquity: the run without
// options, "domy_60.txt".
Grid default_grid();

// An obliquity in degrees, in radians (division first, in extended precision).
ext obliquity_radians(double degrees);

// The mean obliquity of the ecliptic at 1 January 0h UT of `year`, by the
// core's formula for the sidereal time (Gregorian calendar).
struct Obliquity {
  double degrees;  // rounded from the extended value, for showing it
  ext E;           // radians, as the core computes it
};
Obliquity obliquity_of_year(std::int16_t year);

// The house division's inputs for a row: the sidereal time of section `ramc`
// and the latitude of row `szerokosc`, both in radians (latitude 0 is
// computed a little north of the equator).
double table_ramc(std::int16_t ramc);
double table_latitude(std::int16_t szerokosc);

}  // namespace houses::latsheet
