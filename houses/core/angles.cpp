#include "core/angles.h"

#include <limits>

#include "core/angle_units.h"
#include "core/extended.h"
#include "core/house_division.h"
#include "core/rounded_math.h"

namespace houses {
namespace {

// Radians in [0, 2 pi) to degrees in [0, 360): a direction just below 2 pi
// can round up to 360, which is 0.
double degrees_below_360(double radians) {
  double degrees = degrees_from_radians(radians);
  if (degrees >= 360) degrees = static_cast<double>(ext{degrees} - 360);
  return degrees;
}

double opposite(double degrees) {
  double o = static_cast<double>(ext{degrees} + 180);
  if (o >= 360) o = static_cast<double>(ext{o} - 360);
  return o;
}

}  // namespace

Angles chart_angles(double RAMC, double szer_geogr, ext E) {
  const double sinE = rounded::sin(static_cast<double>(E));
  const double cosE = rounded::cos(static_cast<double>(E));
  const double sinRAMC = rounded::sin(RAMC);
  const double cosRAMC = rounded::cos(RAMC);
  const double tan_szer = rounded::tan(szer_geogr);

  Angles angles;
  // Angle(x, y) is atan2(y, x) in [0, 2 pi).
  const double asc_x = static_cast<double>(-(ext{sinRAMC} * cosE + ext{tan_szer} * sinE));
  angles.ascendant = degrees_below_360(Angle(asc_x, cosRAMC));
  angles.midheaven = degrees_below_360(Angle(static_cast<double>(ext{cosRAMC} * cosE), sinRAMC));
  angles.descendant = opposite(angles.ascendant);
  angles.imum_coeli = opposite(angles.midheaven);

  // The formula's point lies east of the meridian (rising) when its product
  // with the horizon's east point, proportional to
  // cos E + tan(phi) sin E sin RAMC, is positive.
  angles.ascendant_setting = ext{cosE} + ext{tan_szer} * sinE * sinRAMC < 0;
  return angles;
}

}  // namespace houses
