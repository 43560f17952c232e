// The calculator's division: one point per dwada, twelve per house.
#pragma once

namespace houses {

// Points per half circle and the arc between them, 2.5 degrees in radians
// written to 9 decimals, as the tables were built with (72 steps fall short
// of pi by 2.16e-08).
constexpr int kDwadaPoints = 72;
constexpr double kDwadaStep = 0.043633231;

// The 144 dwady: twelve per house.
constexpr int kDwadyPerHouse = 12;
constexpr int kDwady = 2 * kDwadaPoints;

}  // namespace houses
