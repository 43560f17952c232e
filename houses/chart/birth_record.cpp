#include "chart/birth_record.h"

namespace houses {

double degrees_from(float stopnie, float minuty) {
  return static_cast<double>(static_cast<long double>(minuty) / 60.0f + stopnie);
}

GeoCoordinate typed_coordinate(float stopnie, float minuty) {
  return {degrees_from(stopnie, minuty), stopnie, minuty};
}

}  // namespace houses
