// Where things are on the wheel: its rings and the direction of a longitude.
#pragma once

#include <cmath>
#include <numbers>

namespace houses::drawing::detail {

// Radii of the rings, in picture units, from the outside in.
constexpr double kZodiacOuter = 420;  // outer edge of the zodiac ring
constexpr double kSignNames = 397;    // the sign abbreviations
constexpr double kZodiacInner = 365;  // inner edge; the cusps end here
constexpr double kBodyMarks = 358;    // bodies are marked from here to the zodiac ring
constexpr double kDwadaOuter = 268;   // the dwada ring
constexpr double kDwadaInner = 248;
constexpr double kInner = 175;  // the inner circle; the cusps start here, house numbers inside

// A point in picture coordinates (y grows downwards).
struct Point {
  double x, y;
};

// Screen angle in degrees, counter-clockwise from the positive x axis, of a
// longitude when the ascendant is drawn at 180 degrees.
inline double screen_angle(double longitude, double ascendant) {
  double a = std::fmod(180.0 + (longitude - ascendant), 360.0);
  if (a < 0) a += 360.0;
  return a;
}

// The point at a radius and screen angle (degrees) from the centre.
inline Point on_ray(Point centre, double radius, double angle) {
  const double rad = angle * (std::numbers::pi / 180.0);
  return {centre.x + radius * std::cos(rad), centre.y - radius * std::sin(rad)};
}

}  // namespace houses::drawing::detail
