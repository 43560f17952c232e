// Spreading labels around a circle so that none overlaps its neighbours.
#pragma once

#include <span>
#include <vector>

namespace houses::drawing::detail {

// Places labels on a circle. wanted[i] is where label i belongs and width[i]
// the arc it needs, both in degrees (widths positive, their sum at most 360).
// Returns where each label goes: labels keep their order around the circle,
// neighbours are at least the mean of their widths apart, and each group of
// labels that had to move is centred on where its members belong (least
// squares), so that a label alone stays where it is.
//
// Groups are built by merging: every label starts as its own group, and a
// group that overlaps the one before it is joined to it and re-centred,
// until no two groups overlap; the circle is cut at the widest gap between
// wanted places.
std::vector<double> spread_on_circle(std::span<const double> wanted, std::span<const double> width);
// The same written to `placed`, of the labels' count.
void spread_on_circle(std::span<const double> wanted, std::span<const double> width,
                      std::span<double> placed);

}  // namespace houses::drawing::detail
