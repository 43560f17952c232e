/*
 * Draws an already placed ring of labels in two passes, leaders first, so that the text is painted
 * over any line it meets.
 */
#include <cmath>

#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {

// A label moved by less than this (degrees) needs no leader.
constexpr double kVisibleShift = 0.3;

void draw_ring_labels(std::string& out, const std::vector<PlacedLabel>& placed, Point centre,
                      double radius, Side side) {
  // The leader spans 7 of the gap's 8 units, stopping one short of the label.
  const double end = side == Side::kOutside ? radius + kLabelGap - 1 : radius - kLabelGap + 1;
  out.append("<g class=\"leaders\" stroke=\"#000000\" stroke-width=\"0.6\">\n");
  for (const PlacedLabel& label : placed) {
    double shift = std::fabs(label.angle - label.wanted);
    // The shorter way round: 359.9 against 0.1 differs by 359.8, so 0.2, and gets no leader.
    if (shift > 180) shift = 360 - shift;
    if (shift < kVisibleShift) continue;
    append_line(out, "", on_ray(centre, radius, label.wanted), on_ray(centre, end, label.angle));
  }
  out.append("</g>\n");
  for (const PlacedLabel& label : placed) {
    for (const PlacedLine& line : label.lines) {
      append_run(out, line.run, line.size, line.middle, "class=\"label\"");
    }
  }
}

}  // namespace houses::drawing::detail
