#include "chart/wheel_bodies.h"

namespace houses {

std::string_view wheel_abbreviation(planets::Body body) {
  using planets::Body;
  switch (body) {
    case Body::kSun:
      return "Sł";
    case Body::kMoon:
      return "Ks";
    case Body::kMercury:
      return "Me";
    case Body::kVenus:
      return "We";
    case Body::kMars:
      return "Ma";
    case Body::kJupiter:
      return "Jo";
    case Body::kSaturn:
      return "Sa";
    case Body::kUranus:
      return "Ur";
    case Body::kNeptune:
      return "Ne";
    case Body::kPluto:
      return "Pl";
    case Body::kMeanNode:
      return "Wę";
  }
  return "?";
}

std::vector<drawing::WheelBody> wheel_bodies(const planets::PlanetPositions& positions) {
  std::vector<drawing::WheelBody> bodies;
  for (const planets::BodyPosition& position : positions.bodies) {
    if (!position.available()) continue;
    bodies.push_back(
        {std::string(wheel_abbreviation(position.body)), position.longitude, position.retrograde});
  }
  return bodies;
}

}  // namespace houses
