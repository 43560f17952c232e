#include "drawing/detail/label_spread.h"

#include <cmath>

#include "drawing/detail/small_array.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {
namespace {

// A run of neighbouring labels laid edge to edge.
struct Group {
  std::size_t first, count;  // positions in the circle's order
  double width;              // the arc all of them take
  double sum;                // sum of (wanted centre - offset of that centre in the group)
  double start() const { return sum / static_cast<double>(count); }
  double end() const { return start() + width; }
};

// A ring's labels, and the room taken for them without the heap.
constexpr std::size_t kFewLabels = 32;

}  // namespace

std::vector<double> spread_on_circle(std::span<const double> wanted,
                                     std::span<const double> width) {
  std::vector<double> placed(wanted.size());
  spread_on_circle(wanted, width, placed);
  return placed;
}

void spread_on_circle(std::span<const double> wanted, std::span<const double> width,
                      std::span<double> placed) {
  const std::size_t n = wanted.size();
  if (n == 0) return;

  // The labels in the order of their places, ties in the order given (an
  // insertion sort: a ring has a few dozen labels at most).
  SmallArray<double, kFewLabels> place(n);
  for (std::size_t i = 0; i < n; ++i) place[i] = reduced_degrees(wanted[i]);
  SmallArray<std::size_t, kFewLabels> order(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = i;
    for (; k > 0 && place[i] < place[order[k - 1]]; --k) order[k] = order[k - 1];
    order[k] = i;
  }

  // Cut the circle after the widest gap and unroll it into a line.
  std::size_t cut = 0;
  double widest = -1;
  for (std::size_t k = 0; k < n; ++k) {
    const double here = place[order[k]];
    const double next = k + 1 < n ? place[order[k + 1]] : place[order[0]] + 360;
    if (next - here > widest) {
      widest = next - here;
      cut = (k + 1) % n;
    }
  }
  SmallArray<std::size_t, kFewLabels> line(n);
  SmallArray<double, kFewLabels> target(n);
  for (std::size_t k = 0; k < n; ++k) {
    line[k] = order[(cut + k) % n];
    target[k] = place[line[k]];
    if (k > 0 && target[k] < target[k - 1]) target[k] += 360;
  }

  // Merge overlapping groups from left to right.
  SmallArray<Group, kFewLabels> groups(n);
  std::size_t count = 0;  // groups so far
  for (std::size_t k = 0; k < n; ++k) {
    const double w = width[line[k]];
    groups[count++] = {k, 1, w, target[k] - w / 2};
    while (count > 1 && groups[count - 2].end() > groups[count - 1].start()) {
      const Group last = groups[--count];
      Group& joined = groups[count - 1];
      // Every member of the later group sits joined.width further on.
      joined.sum = joined.sum * 1.0 + (last.sum - joined.width * static_cast<double>(last.count));
      joined.count += last.count;
      joined.width += last.width;
    }
  }
  // Where the line's two ends meet round the circle again, one group takes all.
  if (count > 1 && groups[count - 1].end() - 360 > groups[0].start()) {
    Group all{0, 0, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
      const Group& g = groups[i];
      all.sum += g.sum - all.width * static_cast<double>(g.count);
      all.count += g.count;
      all.width += g.width;
    }
    groups[0] = all;
    count = 1;
  }

  for (std::size_t i = 0; i < count; ++i) {
    const Group& g = groups[i];
    double at = g.start();
    for (std::size_t k = g.first; k < g.first + g.count; ++k) {
      const double w = width[line[k]];
      placed[line[k]] = reduced_degrees(at + w / 2);
      at += w;
    }
  }
}

}  // namespace houses::drawing::detail
