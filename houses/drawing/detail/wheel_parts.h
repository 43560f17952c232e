// The layers of the wheel, each appended to the picture's text in the order
// drawn: zodiac ring, dwady, cusps, house numbers, angles, bodies.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "drawing/detail/ring_labels.h"
#include "drawing/detail/wheel_geometry.h"
#include "drawing/wheel_svg.h"

namespace houses::drawing::detail {

// Where the wheel is and how it is turned.
struct Frame {
  Point centre;
  double ascendant;  // longitude drawn at 180 degrees
  double angle(double longitude) const { return screen_angle(longitude, ascendant); }
};

void draw_zodiac(std::string& out, const Frame& frame);
void draw_dwady(std::string& out, const Frame& frame, DwadaPoints domy);
void draw_cusps(std::string& out, const Frame& frame, DwadaPoints domy);
void draw_house_numbers(std::string& out, const Frame& frame, DwadaPoints domy);
void draw_angles(std::string& out, const Frame& frame, DwadaPoints domy);
void draw_bodies(std::string& out, const Frame& frame, std::span<const WheelBody> bodies);

// Placed labels as text elements of class "label", with a leader line from
// the circle at the angle a label belongs at to the one it was set at,
// wherever the two differ visibly. Backed labels are set on white, so that
// lines behind them do not cross their letters.
enum class Backing { kNone, kWhite };
void draw_ring_labels(std::string& out, const std::vector<PlacedLabel>& placed, Point centre,
                      double radius, Side side, Backing backing);

}  // namespace houses::drawing::detail
