// Longitudes where the rounded zodiacal notation is easiest to get wrong, and
// random ones, for the tests of what writes it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace houses {

// The doubles within two steps of each half minute that carries into the
// next minute, degree, sign or the full circle, and of whole minutes; the
// ends of the circle, the smallest values, and values outside it.
inline std::vector<double> rounding_edge_longitudes() {
  std::vector<double> edges = {0.0,
                               -0.0,
                               std::numeric_limits<double>::denorm_min(),
                               1e-300,
                               0x1p-10,
                               1.0 / 120,
                               29.99999,
                               359.9999,
                               360.0,
                               -1e-300,
                               std::nextafter(360.0, 400.0),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
  // Minutes whose half carries: into the next minute, degree (59), sign
  // (1799, 3599) and circle (21599); 12345 is 6 Cn 45.
  for (const int k : {0, 1, 59, 60, 1799, 3599, 10799, 12345, 21599}) {
    for (const double centre : {(k + 0.5) / 60, k / 60.0}) {
      double below = centre, above = centre;
      for (int step = 0; step < 3; ++step) {
        edges.push_back(below);
        edges.push_back(above);
        below = std::nextafter(below, -1.0);
        above = std::nextafter(above, 400.0);
      }
    }
  }
  return edges;
}

// A longitude in [0, 360), the same sequence on every platform.
inline double random_longitude(std::mt19937_64& random) {
  return static_cast<double>(random() >> 11) * 0x1p-53 * 360;
}

}  // namespace houses
