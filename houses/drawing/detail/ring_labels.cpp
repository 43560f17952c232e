#include "drawing/detail/ring_labels.h"

#include <cmath>
#include <optional>

#include "drawing/detail/label_spread.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLineGap = 1.5;    // between the stacked lines of one label
constexpr double kSpacing = 3;      // at least this much between neighbouring labels
constexpr double kShrink = 0.9;     // font sizes are cut by this factor while the ring is full
constexpr double kSmallest = 0.45;  // and no further than this part of their size
Run scaled(const Run& run, double scale) {
  Run copy = run;
  copy.size *= scale;
  return copy;
}

Size block_size(const RingLabel& label, double scale) {
  Size size{0, 0};
  for (const Run& line : label.lines) {
    const Size line_size = run_size(scaled(line, scale));
    size.width = std::fmax(size.width, line_size.width);
    size.height += line_size.height;
  }
  if (!label.lines.empty()) size.height += kLineGap * static_cast<double>(label.lines.size() - 1);
  return size;
}

double centre_radius(double radius, Side side, Size s, double angle) {
  const double half = kLabelGap + radial_extent(s, angle) / 2;
  return side == Side::kOutside ? radius + half : radius - half;
}

PlacedLabel set_label(const RingLabel& label, double angle, Point centre, double radius, Side side,
                      double scale) {
  const Size size = block_size(label, scale);
  const Point middle = on_ray(centre, centre_radius(radius, side, size, angle), angle);
  PlacedLabel placed{label.angle, angle, {}};
  double top = middle.y - size.height / 2;
  for (const Run& line : label.lines) {
    Run run = scaled(line, scale);
    const double height = run_size(run).height;
    placed.lines.push_back({std::move(run), {middle.x, top + height / 2}});
    top += height + kLineGap;
  }
  return placed;
}

// One layout at a font scale, with the labels' arcs widened by a margin;
// nothing when they do not fit round the circle.
std::optional<std::vector<PlacedLabel>> lay_out(const std::vector<RingLabel>& labels, Point centre,
                                                double radius, Side side, double scale,
                                                double margin) {
  const std::size_t n = labels.size();
  std::vector<double> wanted(n), width(n), angle(n);
  for (std::size_t i = 0; i < n; ++i) angle[i] = wanted[i] = labels[i].angle;
  // A label's arc depends on where it ends up; a few rounds settle it.
  for (int round = 0; round < 3; ++round) {
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Size size = block_size(labels[i], scale);
      const double r = centre_radius(radius, side, size, angle[i]);
      width[i] = (tangential_extent(size, angle[i]) * margin + kSpacing) / r * kDegreesPerRadian;
      total += width[i];
    }
    if (total > 360) return std::nullopt;
    angle = spread_on_circle(wanted, width);
  }
  std::vector<PlacedLabel> placed;
  for (std::size_t i = 0; i < n; ++i) {
    placed.push_back(set_label(labels[i], angle[i], centre, radius, side, scale));
  }
  return placed;
}

bool any_overlap(const std::vector<PlacedLabel>& placed) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      for (const PlacedLine& a : placed[i].lines) {
        for (const PlacedLine& b : placed[j].lines) {
          if (overlap(line_box(a), line_box(b))) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

Box line_box(const PlacedLine& line) { return run_box(line.run, line.middle); }

double radial_extent(Size s, double angle) {
  return std::fabs(s.width * cos_degrees(angle)) + std::fabs(s.height * sin_degrees(angle));
}
double tangential_extent(Size s, double angle) {
  return std::fabs(s.width * sin_degrees(angle)) + std::fabs(s.height * cos_degrees(angle));
}

std::vector<PlacedLabel> place_ring_labels(const std::vector<RingLabel>& labels, Point centre,
                                           double radius, Side side) {
  std::vector<PlacedLabel> best;
  for (double scale = 1.0; scale >= kSmallest; scale *= kShrink) {
    // Boxes at different distances from the centre can still touch where
    // their arcs do not; wider arcs part them.
    double margin = 1.0;
    for (int attempt = 0; attempt < 8; ++attempt, margin *= 1.25) {
      auto placed = lay_out(labels, centre, radius, side, scale, margin);
      if (!placed) break;
      if (!any_overlap(*placed)) return std::move(*placed);
      best = std::move(*placed);
    }
  }
  return best;
}

}  // namespace houses::drawing::detail
