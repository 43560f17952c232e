// The geometry the wheel's tests check a picture against, whoever measured
// its boxes (the picture's own estimates or a browser): directions seen
// from the centre, the arc of each house between its cusp lines, boxes in
// arcs and boxes on top of each other, and characters that must be glyphs.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace houses::wheel_test {

struct Box {
  double left, top, right, bottom;
};

inline bool boxes_overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Direction of a point from the centre, degrees counter-clockwise from the
// right (y grows downwards), in [0, 360).
inline double direction(double cx, double cy, double x, double y) {
  double a = std::atan2(cy - y, x - cx) * 57.29577951308232;
  return a < 0 ? a + 360 : a;
}

// How far counter-clockwise b is from a, in [0, 360).
inline double ahead(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  return d < 0 ? d + 360 : d;
}

// True when the ray from the centre in a direction crosses the box.
inline bool ray_crosses(const Box& b, double cx, double cy, double angle) {
  const double dx = std::cos(angle / 57.29577951308232), dy = -std::sin(angle / 57.29577951308232);
  double near = 0, far = std::numeric_limits<double>::infinity();
  const auto slab = [&](double origin, double d, double low, double high) {
    if (std::fabs(d) < 1e-12) return origin >= low && origin <= high;
    double t1 = (low - origin) / d, t2 = (high - origin) / d;
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    return near <= far;
  };
  return slab(cx, dx, b.left, b.right) && slab(cy, dy, b.top, b.bottom);
}

// True when the whole box lies in the arc counter-clockwise from one
// direction to another (a wedge from the centre): its middle is in the arc
// and neither edge of the wedge crosses it.
inline bool box_in_arc(const Box& b, double cx, double cy, double from, double to) {
  const double middle = direction(cx, cy, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
  const double width = ahead(from, to) == 0 ? 360 : ahead(from, to);
  return ahead(from, middle) <= width && !ray_crosses(b, cx, cy, from) &&
         !ray_crosses(b, cx, cy, to);
}

// The arc of house h (1..12) among cusp lines drawn in the given directions:
// from cusp h counter-clockwise to the nearest cusp line ahead of it (beyond
// the polar circles that need not be cusp h + 1).
struct Arc {
  double from, to;
};
inline Arc house_arc(const std::array<double, 12>& cusp_directions, int house) {
  const double from = cusp_directions[house - 1];
  double nearest = 360;
  for (double d : cusp_directions) {
    const double gap = ahead(from, d);
    if (gap > 0 && gap < nearest) nearest = gap;
  }
  return {from, std::fmod(from + nearest, 360.0)};
}

// True when UTF-8 text holds a character the wheel draws as a glyph: the
// arrows, technical and geometric shapes, the miscellaneous symbols
// (planets, signs, aspects) and the dingbats, U+2190 to U+2BFF.
inline bool has_symbol_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (c >= 0x2190 && c <= 0x2BFF) return true;
    if (c >= 0x1F300) return true;  // pictographs
    i += length;
  }
  return false;
}

}  // namespace houses::wheel_test
