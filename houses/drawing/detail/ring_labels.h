// Labels of a few stacked lines set around a circle: each as near its own
// direction as its neighbours allow, none overlapping another.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "drawing/detail/label_run.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

struct RingLabel {
  double angle;  // screen angle (degrees) it belongs at
  std::vector<Run> lines;
};

enum class Side { kOutside, kInside };

// From the circle to the nearest edge of a label: room for a leader line.
constexpr double kLabelGap = 8;

struct PlacedLine {
  Run run;
  Point middle;  // of its box
  Size size;     // of its box: run_size(run), taken once
};

struct PlacedLabel {
  double wanted;  // the angle it belongs at
  double angle;   // the angle it was set at
  std::vector<PlacedLine> lines;
};

// Sets labels beside a circle of the given radius (outside or inside it),
// kLabelGap away. Font sizes shrink, all together, only when the ring is too
// short for them at full size; labels that still cannot be parted are set
// as near as could be done (only far more labels than a chart has).
std::vector<PlacedLabel> place_ring_labels(std::vector<RingLabel> labels, Point centre,
                                           double radius, Side side);

// The labels' runs moved to the lines laid out for them (each label's in
// turn, each with its lines in the same order), at the layout's font scale:
// the layouts tried are made without copies of them.
template <class Placed, class Label>
void give_runs(std::vector<Placed>& placed, std::vector<Label>& labels, double scale) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t k = 0; k < placed[i].lines.size(); ++k) {
      Run& run = placed[i].lines[k].run;
      run = std::move(labels[i].lines[k]);
      run.size *= scale;
    }
  }
}

// The box of a placed line.
Box line_box(const PlacedLine& line);

// An axis-parallel block seen from the centre at a screen angle (degrees):
// how far it reaches along the ray and across it.
double radial_extent(Size s, double angle);
double tangential_extent(Size s, double angle);
// The same with the angle's cosine and sine taken already.
inline double radial_extent(Size s, Direction d) {
  return std::fabs(s.width * d.cos) + std::fabs(s.height * d.sin);
}
inline double tangential_extent(Size s, Direction d) {
  return std::fabs(s.width * d.sin) + std::fabs(s.height * d.cos);
}

}  // namespace houses::drawing::detail
