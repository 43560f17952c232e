// One section of the table: the house division of every latitude of the
// grid at one sidereal time, and the values its heading shows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/house_division.h"
#include "latsheet/grid.h"

namespace houses::latsheet {

struct Row {
  std::int16_t szerokosc;       // latitude, whole degrees, north positive
  std::array<double, 12> domy;  // domy[k] is the cusp of house k + 1, degrees
};

struct Section {
  std::int16_t ramc;  // whole degrees of sidereal time
  // The sidereal time in hours, from the RAMC of the first row's division
  // after its half turn back; the heading's hours and minutes are cut from it.
  double hours;
  std::vector<Row> rows;  // in the grid's order of latitudes

  double MC() const { return rows.front().domy[9]; }  // the heading's midheaven
};

// The latitude terms of the division for every row of `grid`: the same in
// every section, so computed once for the run.
std::vector<LatitudeTerms> row_terms(const Grid& grid);

// Divides the houses for every latitude of `grid` at sidereal time `ramc`,
// the terms of RAMC once for the section and those of each row from
// `rows`. `section` is refilled (its storage reused).
void compute_section(const Grid& grid, std::span<const LatitudeTerms> rows, std::int16_t ramc,
                     Section& section);
// The same, with the row terms computed for this section alone.
void compute_section(const Grid& grid, std::int16_t ramc, Section& section);

}  // namespace houses::latsheet
