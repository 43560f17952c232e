// The planets of a chart, when asked for: the Sun, the Moon, the planets and
// the mean node at the birth moment, each with the house and dwada it stands
// in, and the bodies' names as the report and the screen write them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/aspekty.h"
#include "planets/planets.h"

namespace houses {

struct ChartPlanets {
  planets::PlanetPositions positions;  // for the chart's Julian Day (UT)
  // House and dwada of each body, in planets::kBodies order; none for a body
  // without a position or when the division's points are not numbers.
  std::array<std::optional<planets::Placement>, planets::kBodyCount> placements;
  // The aspects between the ten bodies (not the node), the ascendant and the
  // midheaven (not between the two angles), their points numbered as in
  // aspect_point_id.
  std::vector<aspects::Aspect> aspects;
};

// The aspects' points: 0..9 the Sun to Pluto, 10 the ascendant, 11 the
// midheaven. Their JSON names: "sun" ... "pluto", "ascendant", "midheaven".
constexpr std::size_t kAspectPoints = 12;
std::string_view aspect_point_id(std::size_t point);
// Their Polish names, UTF-8: "Słońce" ... "Pluton", "ASC", "MC".
std::string_view aspect_point_name(std::size_t point);

// The body's Polish name in UTF-8, for the screen: "Słońce", "Księżyc", ...,
// "Węzeł śr." (planets::BodyFacts::polish_name).
std::string_view planet_name(planets::Body body);

// The same in plain ASCII, for the report: "Slonce", "Ksiezyc", "Merkury",
// "Wenus", "Mars", "Jowisz", "Saturn", "Uran", "Neptun", "Pluton", "Wezel sr.".
std::string planet_name_ascii(planets::Body body);

}  // namespace houses
