#include "latsheet/section.h"

#include <algorithm>
#include <array>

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
  // The rows a few at a time, each group's divisions taken together (as
  // many as the core takes together).
  constexpr std::size_t kGroup = 12;
  std::array<double, kGroup * 2 * kHousePoints> domy;
  std::array<Division, kGroup> divisions;
  for (std::size_t first = 0; first < rows.size(); first += kGroup) {
    const std::size_t n = std::min(kGroup, rows.size() - first);
    divide_houses(at_ramc, rows.subspan(first, n), kHousePoints, kHouseStep, domy, divisions);
    for (std::size_t k = 0; k < n; ++k) {
      Row& row = section.rows[first + k];
      row.szerokosc = static_cast<std::int16_t>(grid.latitude.at(static_cast<int>(first + k)));
      std::copy_n(domy.begin() + static_cast<std::ptrdiff_t>(2 * kHousePoints * k), row.domy.size(),
                  row.domy.begin());
    }
    if (first == 0) section.hours = hours_of(divisions[0].RAMC);
  }
}

void compute_section(const Grid& grid, std::int16_t ramc, Section& section) {
  compute_section(grid, row_terms(grid), ramc, section);
}

}  // namespace houses::latsheet
