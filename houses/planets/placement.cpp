// A longitude among the houses and the dwady.
#include <cmath>

#include "planets/planets.h"

namespace houses::planets {
namespace {

// The forward arc from a point to a longitude in [0, 360), degrees in
// [0, 360] (360 only when rounding takes a longitude just below the point
// round the circle). Points are in [0, 360) as the division gives them; one
// outside is reduced.
double forward_arc(double point, double longitude) {
  double arc = longitude - point;
  if (arc < 0) arc += 360.0;
  if (arc < 0 || arc > 360.0) {
    arc = std::fmod(longitude - point, 360.0);
    if (arc < 0) arc += 360.0;
  }
  return arc;
}

// Of count points first, first + stride, ..., the index (0..count-1) of the
// one with the shortest forward arc to the longitude; of equal arcs, the one
// whose successor's arc differs. -1 when a point is not a number.
int nearest_behind(double longitude, DwadaPoints domy, int first, int stride, int count) {
  double arcs[kHouses];
  double shortest = 361.0;
  for (int i = 0; i < count; ++i) {
    const double point = domy[first + i * stride];
    if (std::isnan(point)) return -1;
    arcs[i] = forward_arc(point, longitude);
    if (arcs[i] < shortest) shortest = arcs[i];
  }
  // Points at the same longitude close empty arcs: the last of a run of
  // equal points opens the arc that holds the longitude.
  int chosen = -1;
  for (int i = 0; i < count; ++i) {
    if (arcs[i] != shortest) continue;
    if (chosen < 0) chosen = i;
    if (arcs[(i + 1) % count] != shortest) return i;
  }
  return chosen;  // every point at the same longitude
}

}  // namespace

std::optional<Placement> place_in_houses(double longitude, DwadaPoints domy) {
  if (!std::isfinite(longitude)) return std::nullopt;
  longitude = std::fmod(longitude, 360.0);
  if (longitude < 0) longitude += 360.0;
  if (longitude >= 360.0) longitude -= 360.0;
  // The cusps are every twelfth point; the house's dwady its twelve points.
  const int house = nearest_behind(longitude, domy, 0, kDwadyPerHouse, kHouses);
  if (house < 0) return std::nullopt;
  const int dwada =
      nearest_behind(longitude, domy, DwadaOfHouse{house + 1, 1}.index(), 1, kDwadyPerHouse);
  if (dwada < 0) return std::nullopt;
  return Placement{house + 1, dwada + 1};
}

std::array<PlacedBody, kBodyCount> place_planets(const PlanetPositions& positions,
                                                 DwadaPoints domy) {
  std::array<PlacedBody, kBodyCount> placed;
  for (int i = 0; i < kBodyCount; ++i) {
    const BodyPosition& position = positions.bodies[i];
    placed[i] = {position,
                 position.available() ? place_in_houses(position.longitude, domy) : std::nullopt};
  }
  return placed;
}

}  // namespace houses::planets
