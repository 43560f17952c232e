// Labels of one or two stacked lines set around a circle: each as near its
// own direction as its neighbours allow, none overlapping another.
#pragma once

#include <string>
#include <vector>

#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

struct LabelLine {
  std::string id;  // of its text element; may be empty
  std::string text;
  double font_size;
  bool bold;
};

struct RingLabel {
  double angle;  // screen angle (degrees) it belongs at
  std::vector<LabelLine> lines;
};

enum class Side { kOutside, kInside };

// From the circle to the nearest edge of a label: room for a leader line.
constexpr double kLabelGap = 8;

struct PlacedLine {
  std::string id;
  std::string text;
  double font_size;
  bool bold;
  Point at;  // centre of the line on its baseline (text-anchor middle)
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
std::vector<PlacedLabel> place_ring_labels(const std::vector<RingLabel>& labels, Point centre,
                                           double radius, Side side);

// The boxes of a placed line, as text_box gives them.
Box line_box(const PlacedLine& line);

}  // namespace houses::drawing::detail
