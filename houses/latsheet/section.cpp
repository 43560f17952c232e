/*
 * Fills a section by dividing the houses once for each latitude. The terms of the latitudes come
 * in as `rows`, and those of RAMC and the obliquity are computed once before the loop, so a row
 * only combines the two.
 */
#include "latsheet/section.h"

#include "core/angle_units.h"
#include "core/house_division.h"

namespace houses::latsheet {
namespace {

// RAMC in radians to hours: degrees first (multiplication first), then
// hours, each rounded to a double.
double hours_of(double RAMC) {
  double x = degrees_from_radians(RAMC);
  return hours_from_degrees(x);
}

}  // namespace

std::vector<LatitudeTerms> row_terms(const Grid& grid) {
  std::vector<LatitudeTerms> rows;
  for (int k = 0; k < grid.latitude.count(); ++k) {
    rows.push_back(latitude_terms(table_latitude(static_cast<std::int16_t>(grid.latitude.at(k)))));
  }
  return rows;
}

void compute_section(const Grid& grid, std::span<const LatitudeTerms> rows, std::int16_t ramc,
                     Section& section) {
  const RamcTerms at_ramc = ramc_terms(table_ramc(ramc), grid.E);
  section.ramc = ramc;
  section.rows.resize(rows.size());
  // `rows` must come from row_terms() for the same grid: row k takes its latitude from the grid
  // but its terms from rows[k].
  for (std::size_t k = 0; k < rows.size(); ++k) {
    Row& row = section.rows[k];
    row.szerokosc = static_cast<std::int16_t>(grid.latitude.at(static_cast<int>(k)));
    const Division division = divide_houses(at_ramc, rows[k], kHousePoints, kHouseStep, row.domy);
    // The hours are set by the first row alone, so `rows` must not be empty; MC() needs a first
    // row too.
    if (k == 0) section.hours = hours_of(division.RAMC);
  }
}

void compute_section(const Grid& grid, std::int16_t ramc, Section& section) {
  compute_section(grid, row_terms(grid), ramc, section);
}

}  // namespace houses::latsheet
