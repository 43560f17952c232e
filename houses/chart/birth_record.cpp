/*
 * Turns typed degrees and minutes into degrees, 52 and 30 into 52.5, keeping the typed pair
 * alongside.
 */
#include "chart/detail/birth_record.h"

#include "core/extended.h"

namespace houses {

double degrees_from(float stopnie, float minuty) {
  return static_cast<double>(ext(minuty) / 60.0f + stopnie);
}

GeoCoordinate typed_coordinate(float stopnie, float minuty) {
  return {degrees_from(stopnie, minuty), stopnie, minuty};
}

}  // namespace houses
