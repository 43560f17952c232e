// The bodies as the wheel draws them: a Polish abbreviation each, at its
// apparent longitude, "R" when retrograde.
#pragma once

#include <string_view>
#include <vector>

#include "drawing/wheel_svg.h"
#include "planets/planets.h"

namespace houses {

// The wheel's abbreviation of a body: "Sł" (Słońce), "Ks" (Księżyc), "Me",
// "We", "Ma", "Jo", "Sa", "Ur", "Ne", "Pl", "Wę" (the mean node).
std::string_view wheel_abbreviation(planets::Body body);

// Every available body, in the order given; a body without a position is
// left out (the wheel has nowhere to draw it).
std::vector<drawing::WheelBody> wheel_bodies(const planets::PlanetPositions& positions);

}  // namespace houses
