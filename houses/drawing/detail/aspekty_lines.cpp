/*
 * Writes the aspect lines as one SVG group. Each aspect's two bodies are looked up by name, and a
 * line joins the points where their longitudes meet the circle of radius kInner.
 */
#include <cmath>
#include <string>

#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

// A body without a finite longitude counts as absent. The pointer is into the caller's span.
const WheelBody* find_body(std::span<const WheelBody> bodies, const std::string& name) {
  for (const WheelBody& body : bodies) {
    if (body.name == name && std::isfinite(body.longitude)) return &body;
  }
  return nullptr;
}

}  // namespace

void draw_aspects(std::string& out, const Frame& frame, std::span<const WheelBody> bodies,
                  std::span<const WheelAspect> aspects) {
  out.append("<g id=\"aspects\" stroke-width=\"1.2\" stroke-linecap=\"round\">\n");
  std::string attributes;  // each line's, in the same room
  for (const WheelAspect& aspect : aspects) {
    const WheelBody* a = find_body(bodies, aspect.a);
    const WheelBody* b = find_body(bodies, aspect.b);
    // An aspect with a missing end is skipped, so no line gets a meaningless coordinate.
    if (a == nullptr || b == nullptr) continue;
    attributes.assign("data-aspect=\"");
    // Bodies "sun" and "moon" with aspect "trine" give data-aspect="sun-moon-trine".
    for (const std::string* part : {&aspect.a, &aspect.b}) {
      attributes.append(*part);
      attributes.push_back('-');
    }
    attributes.append(aspect.aspect);
    attributes.append("\" class=\"aspect ");
    attributes.append(aspect.aspect);
    attributes.append("\" stroke=\"");
    attributes.append(frame.palette.aspect(aspect.aspect));
    attributes.push_back('"');
    // Without a dash pattern the attribute is left out and the line is solid.
    if (const std::string dashes = frame.palette.dashes(aspect.aspect); !dashes.empty()) {
      attributes.append(" stroke-dasharray=\"");
      attributes.append(dashes);
      attributes.push_back('"');
    }
    append_line(out, attributes, on_ray(frame.centre, kInner, frame.angle(a->longitude)),
                on_ray(frame.centre, kInner, frame.angle(b->longitude)));
  }
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
