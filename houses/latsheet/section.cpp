#include "latsheet/section.h"

#include "core/house_division.h"

namespace houses::latsheet {
namespace {

using ld = long double;

constexpr double kPi = 3.141592653589793;

// RAMC in radians to hours: degrees first (multiplication first), then
// hours, each rounded to a double.
double hours_of(double RAMC) {
  double x = static_cast<double>(ld{RAMC} * 180.0f / kPi);
  return static_cast<double>(ld{x} / 15.0f);
}

}  // namespace

void compute_section(const Grid& grid, std::int16_t ramc, Section& section) {
  const int rows = grid.latitude.count();
  section.ramc = ramc;
  section.rows.resize(static_cast<std::size_t>(rows));
  for (int k = 0; k < rows; ++k) {
    Row& row = section.rows[static_cast<std::size_t>(k)];
    row.szerokosc = static_cast<std::int16_t>(grid.latitude.at(k));
    const Division division = divide_houses(table_ramc(ramc), table_latitude(row.szerokosc), grid.E,
                                            kHousePoints, kHouseStep, row.domy);
    if (k == 0) section.hours = hours_of(division.RAMC);
  }
}

}  // namespace houses::latsheet
