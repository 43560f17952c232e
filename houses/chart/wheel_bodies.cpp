#include "chart/wheel_bodies.h"

namespace houses {

std::vector<drawing::WheelBody> wheel_bodies(const planets::PlanetPositions& positions) {
  std::vector<drawing::WheelBody> bodies;
  for (const planets::BodyPosition& position : positions.bodies) {
    if (!position.available()) continue;
    bodies.push_back(
        {std::string(planets::body_id(position.body)), position.longitude, position.retrograde});
  }
  return bodies;
}

}  // namespace houses
