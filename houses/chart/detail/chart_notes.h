// The chart's own notes about its angles, and the test of whether a cusp
// may be named for the angle it stands for.
#pragma once

#include <string>
#include <vector>

#include "chart/chart.h"

namespace houses {

// How close a cusp must lie to its angle to be named for it: 0.05 minutes
// of arc, half the tenth of a minute the summary writes.
constexpr double kAngleAgreementDegrees = 0.05 / 60;

// Arc between cusp 1 and the ascendant (house 1) or cusp 10 and the
// midheaven (house 10), degrees in [0, 180]; cusps 7 and 4 lie opposite them
// and so as far from the descendant and the imum coeli.
double cusp_to_angle(const Chart& chart, int house);

// cusp_is_angle (chart.h) holds where this is at most kAngleAgreementDegrees.

// One Polish sentence for each of cusps 1 and 10 that is not its angle,
// saying by how much, and one when the ascendant is setting; none for a
// chart whose cusps are its angles.
std::vector<std::string> angle_notes(const Chart& chart);

// An arc in degrees as the notes write it: "6° 30,5′", minutes rounded to
// tenths with a decimal comma.
std::string arc_text(double degrees);

}  // namespace houses
