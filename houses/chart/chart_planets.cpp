/*
 * Adds the Sun, the Moon and the planets to a chart and names the points an aspect joins.
 * add_planets works from the chart's Julian Day, dwady and angles, so these must be filled in
 * before it is called. Aspect points share one numbering: 0 to 9 are bodies, 10 is the ascendant
 * and 11 the midheaven.
 */
#include "chart/detail/chart_planets.h"

#include <cmath>

#include "chart/chart.h"
#include "text/text.h"

namespace houses {

using planets::Body;

std::string planet_name_ascii(Body body) { return text::ascii_name(planet_name(body)); }

std::string_view planet_name(Body body) { return planets::facts_of(body).polish_name; }

std::string_view aspect_point_id(std::size_t point) {
  if (point < 10) return planets::body_id(planets::kBodies[point]);
  return point == 10 ? "ascendant" : "midheaven";
}

std::string_view aspect_point_name(std::size_t point) {
  if (point < 10) return planet_name(planets::kBodies[point]);
  return point == 10 ? "ASC" : "MC";
}

namespace {

// The aspects of the ten bodies and the two angles, less the one between
// the angles themselves.
std::vector<aspects::Aspect> chart_aspects(const Chart& chart, const ChartPlanets& planets,
                                           const aspects::Orbs& orbs) {
  std::array<aspects::Point, kAspectPoints> points;
  for (std::size_t i = 0; i < 10; ++i) {
    const planets::BodyPosition& body = planets.positions.bodies[i];
    // A body without a position goes in as NaN instead of being left out, so the points after it
    // keep their numbers.
    points[i] = {body.available() ? body.longitude : std::nan(""), body.speed,
                 body.body == Body::kSun || body.body == Body::kMoon};
  }
  points[10] = {chart.angles.ascendant, std::nan(""), false};
  points[11] = {chart.angles.midheaven, std::nan(""), false};
  std::vector<aspects::Aspect> found = aspects::find_aspects(points, orbs);
  // Matches the pair only with the ascendant as `a` and the midheaven as `b`.
  std::erase_if(found, [](const aspects::Aspect& a) { return a.a == 10 && a.b == 11; });
  return found;
}

}  // namespace

void add_planets(Chart& chart, const aspects::Orbs& orbs) {
  ChartPlanets added;
  added.positions = planets::compute_planets(chart.julian_day);
  const auto placed = planets::place_planets(added.positions, chart.domy);
  for (int i = 0; i < planets::kBodyCount; ++i) added.placements[i] = placed[i].placement;
  // Needs the positions set above, since chart_aspects reads them from `added`.
  added.aspects = chart_aspects(chart, added, orbs);
  chart.planets = added;
}

}  // namespace houses
