#include "chart/chart_planets.h"

#include "chart/chart.h"

namespace houses {

using planets::Body;

std::string_view planet_name_ascii(Body body) {
  switch (body) {
    case Body::kSun:
      return "Slonce";
    case Body::kMoon:
      return "Ksiezyc";
    case Body::kMercury:
      return "Merkury";
    case Body::kVenus:
      return "Wenus";
    case Body::kMars:
      return "Mars";
    case Body::kJupiter:
      return "Jowisz";
    case Body::kSaturn:
      return "Saturn";
    case Body::kUranus:
      return "Uran";
    case Body::kNeptune:
      return "Neptun";
    case Body::kPluto:
      return "Pluton";
    case Body::kMeanNode:
      return "Wezel sr.";
  }
  return "";
}

std::string_view planet_name(Body body) {
  switch (body) {
    case Body::kSun:
      return "Słońce";
    case Body::kMoon:
      return "Księżyc";
    case Body::kMeanNode:
      return "Węzeł śr.";
    default:
      return planet_name_ascii(body);
  }
}

void add_planets(Chart& chart) {
  ChartPlanets added;
  added.positions = planets::compute_planets(chart.julian_day);
  const auto placed = planets::place_planets(added.positions, chart.domy);
  for (int i = 0; i < planets::kBodyCount; ++i) added.placements[i] = placed[i].placement;
  chart.planets = added;
}

}  // namespace houses
