// The bodies as the wheel draws them: each by its JSON name (which names its
// glyph), at its apparent longitude, "R" when retrograde.
#pragma once

#include <vector>

#include "chart/detail/time_windows.h"
#include "drawing/wheel_svg.h"
#include "planets/planets.h"

namespace houses {

// Every available body, in the order given; a body without a position is
// left out (the wheel has nowhere to draw it). With the chart's time
// windows, a body whose placement is uncertain is marked so.
std::vector<drawing::WheelBody> wheel_bodies(const planets::PlanetPositions& positions,
                                             const TimeWindows* windows = nullptr);

}  // namespace houses
