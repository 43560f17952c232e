// Where things are on the wheel: its rings and the direction of a longitude.
#pragma once

#include <cmath>
#include <span>

#include "core/angle_units.h"  // kDegreesPerRadian, kRadiansPerDegree
#include "core/rounded_math.h"

namespace houses::drawing::detail {

// Radii of the rings, in picture units, from the outside in.
constexpr double kZodiacOuter = 420;  // outer edge of the zodiac ring; cusp labels outside it
constexpr double kSignGlyphs = 392;   // the sign glyphs
constexpr double kZodiacInner = 364;  // inner edge; the cusps end here
constexpr double kBodyTicks = 356;    // each body's tick, from here to the zodiac ring
constexpr double kBodyLabels = 350;   // the bodies' labels, from here inwards
constexpr double kDwadaOuter = 162;   // the dwada ring; the bodies' labels stay outside it
constexpr double kDwadaInner = 144;
constexpr double kInner = 115;  // the inner circle, house numbers outside it, aspects inside

// A point in picture coordinates (y grows downwards).
struct Point {
  double x, y;
};

// Degrees reduced to [0, 360): fmod by 360, and a turn added to a negative
// remainder; without the call where fmod's result is plain: the value itself
// above -360 and below 360, the value less 360 (exact) below 720.
inline double reduced_degrees(double degrees) {
  double a = degrees;
  if (a >= 360.0 && a < 720.0) {
    a -= 360.0;
  } else if (!(a > -360.0 && a < 360.0)) {
    a = std::fmod(a, 360.0);
  }
  if (a < 0) a += 360.0;
  return a;
}

// Screen angle in degrees, counter-clockwise from the positive x axis, of a
// longitude when the ascendant is drawn at 180 degrees.
inline double screen_angle(double longitude, double ascendant) {
  return reduced_degrees(180.0 + (longitude - ascendant));
}

// Sine and cosine of a screen angle in degrees, correctly rounded, so that
// the picture's coordinates are the same on every system.
inline double sin_degrees(double angle) { return rounded::sin(angle * kRadiansPerDegree); }
inline double cos_degrees(double angle) { return rounded::cos(angle * kRadiansPerDegree); }

// The cosine and sine of a screen angle, taken once for several points on
// its ray.
struct Direction {
  double cos, sin;
};
inline Direction direction(double angle) {
  Direction d;
  rounded::sincos(angle * kRadiansPerDegree, d.sin, d.cos);
  return d;
}

// The directions of many screen angles (degrees) at once, the same as
// direction() gives each: the rounded functions' batch kernels take several
// arguments at a time. `radians` is scratch room of the angles' size.
inline void directions(std::span<const double> angles, std::span<double> radians,
                       std::span<double> sines, std::span<double> cosines) {
  for (std::size_t k = 0; k < angles.size(); ++k) radians[k] = angles[k] * kRadiansPerDegree;
  rounded::sin(radians, sines);
  rounded::cos(radians, cosines);
}

// The point at a radius and screen angle (degrees) from the centre.
inline Point on_ray(Point centre, double radius, Direction d) {
  return {centre.x + radius * d.cos, centre.y - radius * d.sin};
}
inline Point on_ray(Point centre, double radius, double angle) {
  return on_ray(centre, radius, direction(angle));
}

}  // namespace houses::drawing::detail
