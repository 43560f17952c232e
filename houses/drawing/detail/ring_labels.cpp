#include "drawing/detail/ring_labels.h"

#include <cmath>
#include <optional>

#include "drawing/detail/label_spread.h"
#include "drawing/detail/small_array.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLineGap = 1.5;        // between the stacked lines of one label
constexpr double kSpacing = 3;          // at least this much between neighbouring labels
constexpr double kShrink = 0.9;         // font sizes are cut by this factor while the ring is full
constexpr double kSmallest = 0.45;      // and no further than this part of their size
constexpr std::size_t kFewLabels = 32;  // a ring's labels, laid out without the heap
Size block_size(const RingLabel& label, double scale) {
  Size size{0, 0};
  for (const Run& line : label.lines) {
    const Size line_size = run_size(line, line.size * scale);
    size.width = std::fmax(size.width, line_size.width);
    size.height += line_size.height;
  }
  if (!label.lines.empty()) size.height += kLineGap * static_cast<double>(label.lines.size() - 1);
  return size;
}

double centre_radius(double radius, Side side, Size s, Direction d) {
  const double half = kLabelGap + radial_extent(s, d) / 2;
  return side == Side::kOutside ? radius + half : radius - half;
}

PlacedLabel set_label(const RingLabel& label, double angle, Direction d, Size size, Point centre,
                      double radius, Side side, double scale) {
  const Point middle = on_ray(centre, centre_radius(radius, side, size, d), d);
  // The lines' runs are given to the layout that is kept (give_runs).
  PlacedLabel placed{label.angle, angle, {}};
  placed.lines.reserve(label.lines.size());
  double top = middle.y - size.height / 2;
  for (const Run& line : label.lines) {
    const Size line_size = run_size(line, line.size * scale);
    placed.lines.push_back({Run{}, {middle.x, top + line_size.height / 2}, line_size});
    top += line_size.height + kLineGap;
  }
  return placed;
}

// One layout at a font scale, with the labels' arcs widened by a margin;
// nothing when they do not fit round the circle.
std::optional<std::vector<PlacedLabel>> lay_out(const std::vector<RingLabel>& labels, Point centre,
                                                double radius, Side side, double scale,
                                                double margin) {
  const std::size_t n = labels.size();
  SmallArray<double, kFewLabels> wanted(n), width(n), angle(n), radians(n), sines(n), cosines(n);
  SmallArray<Size, kFewLabels> sizes(n);
  for (std::size_t i = 0; i < n; ++i) {
    angle[i] = wanted[i] = labels[i].angle;
    sizes[i] = block_size(labels[i], scale);
  }
  // A label's arc depends on where it ends up; a few rounds settle it.
  for (int round = 0; round < 3; ++round) {
    directions(angle, radians, sines, cosines);
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Direction d{cosines[i], sines[i]};
      const double r = centre_radius(radius, side, sizes[i], d);
      width[i] = (tangential_extent(sizes[i], d) * margin + kSpacing) / r * kDegreesPerRadian;
      total += width[i];
    }
    if (total > 360) return std::nullopt;
    spread_on_circle(wanted, width, angle);
  }
  directions(angle, radians, sines, cosines);
  std::vector<PlacedLabel> placed;
  placed.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    placed.push_back(set_label(labels[i], angle[i], {cosines[i], sines[i]}, sizes[i], centre,
                               radius, side, scale));
  }
  return placed;
}

bool any_overlap(const std::vector<PlacedLabel>& placed) {
  // Every line's box once, and the label it belongs to.
  std::vector<std::pair<std::size_t, Box>> boxes;
  boxes.reserve(2 * placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (const PlacedLine& line : placed[i].lines) boxes.emplace_back(i, line_box(line));
  }
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      if (boxes[a].first != boxes[b].first && overlap(boxes[a].second, boxes[b].second)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

Box line_box(const PlacedLine& line) { return box_around(line.middle, line.size); }

double radial_extent(Size s, double angle) { return radial_extent(s, direction(angle)); }
double tangential_extent(Size s, double angle) { return tangential_extent(s, direction(angle)); }

std::vector<PlacedLabel> place_ring_labels(std::vector<RingLabel> labels, Point centre,
                                           double radius, Side side) {
  std::vector<PlacedLabel> best;
  double best_scale = 1.0;
  for (double scale = 1.0; scale >= kSmallest; scale *= kShrink) {
    // Boxes at different distances from the centre can still touch where
    // their arcs do not; wider arcs part them.
    double margin = 1.0;
    for (int attempt = 0; attempt < 8; ++attempt, margin *= 1.25) {
      auto placed = lay_out(labels, centre, radius, side, scale, margin);
      if (!placed) break;
      if (!any_overlap(*placed)) {
        give_runs(*placed, labels, scale);
        return std::move(*placed);
      }
      best = std::move(*placed);
      best_scale = scale;
    }
  }
  give_runs(best, labels, best_scale);
  return best;
}

}  // namespace houses::drawing::detail
