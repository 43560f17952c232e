// The layers of the wheel, each appended to the picture's text in the order
// drawn: zodiac ring, dwady, cusps and angles, house numbers, the cusps'
// labels, aspects, bodies.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drawing/detail/palette.h"
#include "drawing/detail/ring_labels.h"
#include "drawing/detail/wheel_geometry.h"
#include "drawing/wheel_svg.h"

namespace houses::drawing::detail {

// Where the wheel is, how it is turned and how it is coloured.
struct Frame {
  Point centre;
  double ascendant;  // longitude drawn at 180 degrees
  Palette palette;
  double angle(double longitude) const { return screen_angle(longitude, ascendant); }
};

// `halfway`, when given, is called once half the graduation is drawn (the
// ring is the largest layer: its text can be handed on there).
void draw_zodiac(std::string& out, const Frame& frame, const std::function<void()>& halfway = {});
// The dwady's ring, then the cusps and the angles over it.
void draw_rings(std::string& out, const Frame& frame, DwadaPoints domy, const WheelAngles& angles);
void draw_cusp_labels(std::string& out, const Frame& frame, DwadaPoints domy,
                      const WheelAngles& angles);
void draw_house_numbers(std::string& out, const Frame& frame, DwadaPoints domy);
void draw_aspects(std::string& out, const Frame& frame, std::span<const WheelBody> bodies,
                  std::span<const WheelAspect> aspects);
// The bodies' labels keep within the arcs between the lines drawn across
// the body ring: the cusps and the angles.
void draw_bodies(std::string& out, const Frame& frame, std::span<const WheelBody> bodies,
                 DwadaPoints domy, const WheelAngles& angles);

// A longitude as a label's line: degrees, the sign's glyph in its element's
// colour, minutes, truncated as in the report (17°, Virgo, 33′).
Run position_run(std::string id, double longitude, double size, const Palette& palette);

// Placed labels as runs of class "label", with a leader line from the
// circle at the angle a label belongs at to the one it was set at, wherever
// the two differ visibly.
void draw_ring_labels(std::string& out, const std::vector<PlacedLabel>& placed, Point centre,
                      double radius, Side side);

}  // namespace houses::drawing::detail
