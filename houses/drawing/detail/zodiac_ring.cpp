/*
 * Appends the zodiac ring to the SVG text: two filled circles, a line at each of the 360 degrees,
 * then the twelve sign glyphs. The directions of all the degrees are worked out once, together,
 * and serve both the lines and the glyphs. Text is only appended and not read back, so the
 * callback may empty the string midway, as write_wheel_svg does.
 */
#include <array>
#include <string>
#include <string_view>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

constexpr double kLongTick = 10;   // every 10 degrees
constexpr double kShortTick = 6;   // every 5 degrees between them
constexpr double kDegreeTick = 3;  // every degree
constexpr double kSignSize = 30;

constexpr std::string_view kBoundary = "class=\"sign-boundary\"";
constexpr std::string_view kTick10 = "class=\"tick-10\"";
constexpr std::string_view kTick5 = "class=\"tick-5\"";
// The width here overrides the 1 inherited from the group around the lines.
constexpr std::string_view kTick1 = "class=\"tick-1\" stroke-width=\"0.6\"";

}  // namespace

void draw_zodiac(std::string& out, const Frame& frame, const std::function<void()>& halfway) {
  const std::string ink = frame.palette.ink();
  out.append("<g id=\"zodiac\">\n<g stroke=\"");
  out.append(ink);
  out.append("\" stroke-width=\"1.4\">\n");
  std::string fill = "id=\"zodiac-outer\" fill=\"" + frame.palette.ring() + "\"";
  append_circle(out, fill, frame.centre, kZodiacOuter);
  // Painted after the outer circle, so its white covers the middle and leaves only a band in the
  // ring's colour.
  append_circle(out, "id=\"zodiac-inner\" fill=\"#ffffff\"", frame.centre, kZodiacInner);
  out.append("</g>\n<g stroke=\"");
  out.append(ink);
  out.append("\" stroke-width=\"1\">\n");

  // Sign boundaries across the ring, and the graduation on its inner edge.
  std::array<double, 360> angles, radians, sines, cosines;
  for (int degrees = 0; degrees < 360; ++degrees) angles[degrees] = frame.angle(degrees);
  directions(angles, radians, sines, cosines);
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Direction a{cosines[degrees], sines[degrees]};
    // The widest step is tested first, since a multiple of 30 also divides by 10 and 5: 60 crosses
    // the whole ring, 40 gets 10, 45 gets 6 and 47 gets 3.
    const double length = degrees % 30 == 0   ? kZodiacOuter - kZodiacInner
                          : degrees % 10 == 0 ? kLongTick
                          : degrees % 5 == 0  ? kShortTick
                                              : kDegreeTick;
    // Same tests in the same order as the length, so class and length agree.
    const std::string_view attributes = degrees % 30 == 0   ? kBoundary
                                        : degrees % 10 == 0 ? kTick10
                                        : degrees % 5 == 0  ? kTick5
                                                            : kTick1;
    append_line(out, attributes, on_ray(frame.centre, kZodiacInner, a),
                on_ray(frame.centre, kZodiacInner + length, a));
    // Two groups are still open here, so the text handed on is well-formed only with what follows.
    if (degrees == 179 && halfway) halfway();
  }
  // Ends the stroked group only; the glyphs do not inherit its stroke.
  out.append("</g>\n");

  // Each sign's glyph in the middle of its sign, in its element's colour:
  // the middle is a degree of the graduation, whose direction serves.
  std::string attributes;
  for (int j = 0; j < 12; ++j) {
    const std::string_view name = sign_glyph(j);
    attributes.assign("id=\"sign-");
    attributes.append(name);
    attributes.append("\" class=\"sign\" fill=\"");
    attributes.append(frame.palette.element(j));
    attributes.push_back('"');
    // From 15 for the first sign to 345 for the last, within the 360 entries.
    const int middle = 30 * j + 15;
    append_glyph(out, attributes, name,
                 on_ray(frame.centre, kSignGlyphs, {cosines[middle], sines[middle]}), kSignSize);
  }
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
