// Points of the celestial sphere as unit vectors in equatorial coordinates
// (x towards the vernal equinox, z towards the north celestial pole), and
// the few constructions the house tests make with them. Everything here is
// plain vector geometry, written without the house division's trigonometry,
// so that the tests can hold its results against an independent picture.
#pragma once

#include <cmath>
#include <numbers>

namespace houses::testing {

struct Vec {
  double x, y, z;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator*(double k, Vec v) { return {k * v.x, k * v.y, k * v.z}; }
inline Vec operator-(Vec v) { return {-v.x, -v.y, -v.z}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec unit(Vec v) { return (1.0 / std::sqrt(dot(v, v))) * v; }

inline double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
inline double radians(double degrees) { return degrees / 180.0 * std::numbers::pi; }

// Angle between two longitudes in degrees, in [0, 180].
inline double separation(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The sky of one place at one sidereal time: latitude phi and local sidereal
// time RAMC in radians, obliquity of the ecliptic eps in radians.
struct Sky {
  double RAMC, phi, eps;

  Vec zenith() const {
    return {std::cos(phi) * std::cos(RAMC), std::cos(phi) * std::sin(RAMC), std::sin(phi)};
  }
  // The east point of the horizon, 90 degrees of right ascension on from the
  // meridian; it is also the pole of the meridian's great circle.
  Vec east() const { return {-std::sin(RAMC), std::cos(RAMC), 0.0}; }
  Vec ecliptic_pole() const { return {0.0, -std::sin(eps), std::cos(eps)}; }

  // Ecliptic longitude of a direction, degrees in [0, 360).
  double longitude(Vec v) const {
    const double l = degrees(std::atan2(v.y * std::cos(eps) + v.z * std::sin(eps), v.x));
    return l < 0 ? l + 360.0 : l;
  }
  // Longitude of the ecliptic point on the hour circle of right ascension
  // ra: the one point where that half of the great circle through the poles
  // meets the ecliptic.
  double longitude_at_right_ascension(double ra) const {
    const double l = degrees(std::atan2(std::sin(ra), std::cos(ra) * std::cos(eps)));
    return l < 0 ? l + 360.0 : l;
  }

  // The midheaven: where the ecliptic crosses the meridian on the side of
  // right ascension RAMC.
  Vec midheaven() const {
    const Vec m = unit(cross(ecliptic_pole(), east()));
    const Vec meridian{std::cos(RAMC), std::sin(RAMC), 0.0};
    return dot(m, meridian) < 0 ? -m : m;
  }
  // The ascendant: where the ecliptic crosses the horizon in the east.
  Vec ascendant() const {
    const Vec a = unit(cross(ecliptic_pole(), zenith()));
    return dot(a, east()) < 0 ? -a : a;
  }
  // Declination of a direction, radians.
  static double declination(Vec v) { return std::asin(v.z); }
};

}  // namespace houses::testing
