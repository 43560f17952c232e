#include <string>

#include "core/notation.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLongTick = 11;  // every 10 degrees
constexpr double kShortTick = 6;  // every 5 degrees between them
constexpr double kSignFontSize = 17;

}  // namespace

void draw_zodiac(std::string& out, const Frame& frame) {
  out.append("<g id=\"zodiac\">\n");
  out.append("<g fill=\"none\" stroke=\"#000000\" stroke-width=\"1.4\">\n");
  append_circle(out, "id=\"zodiac-outer\" fill=\"#f0f0f0\"", frame.centre, kZodiacOuter);
  append_circle(out, "id=\"zodiac-inner\" fill=\"#ffffff\"", frame.centre, kZodiacInner);
  out.append("</g>\n");

  // Sign boundaries across the ring, and the graduation on its inner edge.
  out.append("<g stroke=\"#000000\" stroke-width=\"1\">\n");
  for (int degrees = 0; degrees < 360; degrees += 5) {
    const double a = frame.angle(degrees);
    const double length = degrees % 30 == 0   ? kZodiacOuter - kZodiacInner
                          : degrees % 10 == 0 ? kLongTick
                                              : kShortTick;
    const std::string attributes = degrees % 30 == 0   ? "class=\"sign-boundary\""
                                   : degrees % 10 == 0 ? "class=\"tick-10\""
                                                       : "class=\"tick-5\"";
    append_line(out, attributes, on_ray(frame.centre, kZodiacInner, a),
                on_ray(frame.centre, kZodiacInner + length, a));
  }
  out.append("</g>\n");

  // Sign names in the middle of their signs, centred on the ring's middle.
  for (int j = 0; j < 12; ++j) {
    const std::string name(sign_bare(j));
    Point at = on_ray(frame.centre, kSignNames, frame.angle(30.0 * j + 15));
    at.y += (kAscent - kDescent) / 2 * kSignFontSize;
    append_text(out, "id=\"sign-" + name + "\" class=\"sign\"", at, kSignFontSize, true, true,
                name);
  }
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
