#include "latsheet/grid.h"

#include "core/angle_units.h"
#include "core/extended.h"
#include "core/sidereal_time.h"

namespace houses::latsheet {
namespace {

// Added to every whole degree of sidereal time, so that the division never
// meets a multiple of 90 degrees and the heading's truncations give the whole
// hours, minutes and degrees back.
constexpr double kRamcOffset = 1.8e-06;
// Latitude 0 is computed as this many degrees north.
constexpr double kLatitudeZero = 1e-05;

}  // namespace

ext obliquity_radians(double degrees) { return radians_from_degrees_extended(degrees); }

Grid default_grid() {
  Grid grid;
  grid.E = obliquity_radians(grid.obliquity_degrees);
  return grid;
}

Obliquity obliquity_of_year(std::int16_t year) {
  constexpr std::int16_t kGregorian = 1;
  const SiderealSteps steps = sidereal_steps(year, 1, 1, 0.0, kGregorian, 0.0);
  return {static_cast<double>(steps.E_deg), steps.E};
}

double table_ramc(std::int16_t ramc) {
  double RAMC = static_cast<double>(ext{static_cast<double>(ramc)} + kRamcOffset);
  return radians_from_degrees(RAMC);
}

double table_latitude(std::int16_t szerokosc) {
  double szer_geogr = szerokosc;
  if (szer_geogr == 0) szer_geogr = kLatitudeZero;
  return radians_from_degrees(szer_geogr);
}

}  // namespace houses::latsheet
