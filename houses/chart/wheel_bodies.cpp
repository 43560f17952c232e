/*
 * Turns computed positions into the wheel's list; unavailable bodies are skipped, so an index in
 * the result need not match one in positions.
 */
#include "chart/detail/wheel_bodies.h"

namespace houses {

std::vector<drawing::WheelBody> wheel_bodies(const planets::PlanetPositions& positions,
                                             const TimeWindows* windows) {
  std::vector<drawing::WheelBody> bodies;
  for (int i = 0; i < planets::kBodyCount; ++i) {
    const planets::BodyPosition& position = positions.bodies[i];
    if (!position.available()) continue;
    // Without windows, or without one for this body, the mark stays off.
    const bool uncertain = windows && windows->bodies[i] && !windows->bodies[i]->certain;
    bodies.push_back({std::string(planets::body_id(position.body)), position.longitude,
                      position.retrograde, uncertain});
  }
  return bodies;
}

}  // namespace houses
