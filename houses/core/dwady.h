// The 144 dwady: the points of the house division, twelve per house, and
// the one way to say which point is which.
//
// Example:
//   DwadaOfHouse{1, 1}.index() == 0        (the ascendant's cusp)
//   DwadaOfHouse{10, 7}.index() == 114     (the middle of house 10)
//   DwadaOfHouse::at(143) == DwadaOfHouse{12, 12}
//   DwadaPoints(chart.domy).cusp(10) == chart.domy[108]
#pragma once

#include <array>
#include <span>

namespace houses {

inline constexpr int kHouses = 12;
inline constexpr int kDwadyPerHouse = 12;

// Points per half circle and the arc between them, 2.5 degrees in radians
// written to 9 decimals, as the tables were built with (72 steps fall short
// of pi by 2.16e-08).
inline constexpr int kDwadaPoints = 72;
inline constexpr double kDwadaStep = 0.043633231;

// All the points: 144.
inline constexpr int kDwady = 2 * kDwadaPoints;
static_assert(kDwady == kHouses * kDwadyPerHouse);

// Dwada `dwada` (1..12) of house `house` (1..12); dwada 1 of a house begins
// at its cusp, dwada 7 in its middle.
struct DwadaOfHouse {
  int house;
  int dwada;

  // Its entry among the 144 points: 12 * (house - 1) + (dwada - 1).
  constexpr int index() const { return kDwadyPerHouse * (house - 1) + (dwada - 1); }
  // The dwada at entry `index` (0..143).
  static constexpr DwadaOfHouse at(int index) {
    return {index / kDwadyPerHouse + 1, index % kDwadyPerHouse + 1};
  }
  friend constexpr bool operator==(const DwadaOfHouse&, const DwadaOfHouse&) = default;
};

// The 144 points of a house division: the longitudes, degrees in [0, 360),
// at which the dwady begin, in the order of DwadaOfHouse::index. A view: the
// longitudes stay where they are (a Chart's `domy`).
class DwadaPoints {
 public:
  constexpr DwadaPoints(std::span<const double, kDwady> longitudes) : longitudes_(longitudes) {}
  constexpr DwadaPoints(const std::array<double, kDwady>& longitudes) : longitudes_(longitudes) {}

  constexpr double start(DwadaOfHouse d) const { return longitudes_[d.index()]; }
  constexpr double start(int house, int dwada) const { return start(DwadaOfHouse{house, dwada}); }
  // The cusp of house 1..12: where its first dwada begins.
  constexpr double cusp(int house) const { return start(house, 1); }
  constexpr double operator[](int index) const { return longitudes_[index]; }
  constexpr std::span<const double, kDwady> longitudes() const { return longitudes_; }

 private:
  std::span<const double, kDwady> longitudes_;
};

}  // namespace houses
