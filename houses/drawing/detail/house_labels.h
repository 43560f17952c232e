// The bodies' labels inside their houses: each a column of lines read from
// the outside in (the glyph, the degrees, the sign, the minutes, R), set
// within the arc between the lines on either side of the body, spread so
// that no two overlap, and stacked in further rows inwards when the arc is
// too narrow for all of them in one.
#pragma once

#include <string>
#include <vector>

#include "drawing/detail/label_run.h"
#include "drawing/detail/ring_labels.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

struct BodyLabel {
  std::string name;        // the body's
  double angle;            // screen angle of its longitude, degrees
  std::vector<Run> lines;  // from the outside in
};

// An arc of the wheel, counter-clockwise from one screen angle to another
// (degrees; the arc from - to, reduced, in (0, 360]).
struct Sector {
  double from, to;
  double width() const;
  // The angle's distance counter-clockwise from `from`, in [0, 360).
  double offset(double angle) const;
};

struct PlacedColumn {
  std::string name;
  double wanted;  // the angle it belongs at
  double angle;   // the angle it was set at
  double top;     // radius of its outer end
  int row;        // 0 outermost
  std::vector<PlacedLine> lines;
};

// Sets the labels of the bodies of one sector between the radii kBodyLabels
// and kDwadaOuter: one row if they fit, as few rows as will take them, and
// smaller only when no number of rows will. Each line's box lies within the
// sector, kSectorMargin away from its edges.
std::vector<PlacedColumn> place_in_sector(std::vector<BodyLabel> labels, Sector sector,
                                          Point centre);
constexpr double kSectorMargin = 2.5;

}  // namespace houses::drawing::detail
