#include <cmath>
#include <string>

#include "drawing/detail/position_text.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLabelSize = 15;
constexpr double kPositionSize = 11;

double reduced(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  return r;
}

}  // namespace

void draw_bodies(std::string& out, const Frame& frame, std::span<const WheelBody> bodies) {
  std::vector<RingLabel> labels;
  out.append("<g id=\"bodies\">\n");
  out.append("<g stroke=\"#000000\" stroke-width=\"1.6\">\n");
  int index = 0;
  for (const WheelBody& body : bodies) {
    ++index;
    if (!std::isfinite(body.longitude)) continue;
    const double longitude = reduced(body.longitude);
    const double a = frame.angle(longitude);
    // The body's own place, on the inner edge of the zodiac ring.
    append_line(out, "id=\"body-" + std::to_string(index) + "-mark\" class=\"body-mark\"",
                on_ray(frame.centre, kBodyMarks, a), on_ray(frame.centre, kZodiacInner, a));
    std::string position = position_text(longitude);
    if (body.retrograde) position += " R";
    const std::string id = "body-" + std::to_string(index);
    labels.push_back({a,
                      {{id + "-name", body.label, kLabelSize, true},
                       {id + "-position", position, kPositionSize, false}}});
  }
  out.append("</g>\n");
  draw_ring_labels(out, place_ring_labels(labels, frame.centre, kBodyMarks, Side::kInside),
                   frame.centre, kBodyMarks, Side::kInside, Backing::kWhite);
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
