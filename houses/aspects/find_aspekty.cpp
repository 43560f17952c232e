/*
 * Finds the aspects between chart points and supplies the names and texts used to show them. Each
 * pair is reduced to a signed difference in longitude; its size is compared with the exact angles,
 * and its sign, with the two speeds, decides whether the orb is shrinking. The lookups by Kind
 * return an empty text or 0 for a value outside the enumeration. Nothing is kept between calls.
 */
#include <cmath>

#include "aspects/aspekty.h"

namespace houses::aspects {

std::string_view kind_id(Kind kind) {
  switch (kind) {
    case Kind::kConjunction:
      return "conjunction";
    case Kind::kSextile:
      return "sextile";
    case Kind::kSquare:
      return "square";
    case Kind::kTrine:
      return "trine";
    case Kind::kOpposition:
      return "opposition";
  }
  return "";
}

std::string_view kind_name(Kind kind) {
  switch (kind) {
    case Kind::kConjunction:
      return "koniunkcja";
    case Kind::kSextile:
      return "sekstyl";
    case Kind::kSquare:
      return "kwadrat";
    case Kind::kTrine:
      return "trygon";
    case Kind::kOpposition:
      return "opozycja";
  }
  return "";
}

double kind_angle(Kind kind) {
  switch (kind) {
    case Kind::kConjunction:
      return 0;
    case Kind::kSextile:
      return 60;
    case Kind::kSquare:
      return 90;
    case Kind::kTrine:
      return 120;
    case Kind::kOpposition:
      return 180;
  }
  return 0;
}

// The orb before any addition for the Sun or the Moon; find_aspects adds that itself.
double Orbs::of(Kind kind) const {
  switch (kind) {
    case Kind::kConjunction:
      return conjunction;
    case Kind::kSextile:
      return sextile;
    case Kind::kSquare:
      return square;
    case Kind::kTrine:
      return trine;
    case Kind::kOpposition:
      return opposition;
  }
  return 0;
}

std::string orb_text(double orb) {
  // Rounding to whole minutes before splitting lets the carry reach the degrees: 1.995 is 119.7
  // minutes, rounds to 120 and gives 2°00′, not 1°60′.
  const long long minutes = std::llround(orb * 60);
  std::string text = std::to_string(minutes / 60) + "°";
  if (minutes % 60 < 10) text += '0';
  return text + std::to_string(minutes % 60) + "′";
}

std::string_view phase_name(const std::optional<bool>& applying) {
  if (!applying) return "";
  return *applying ? "zbliżający" : "oddalający";
}

namespace {

// b - a reduced to (-180, 180].
double difference(double a, double b) {
  // fmod keeps the sign of b - a, so one turn either way is enough: from 350 to 10 gives -340,
  // then 20.
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

std::vector<Aspect> find_aspects(std::span<const Point> points, const Orbs& orbs) {
  std::vector<Aspect> found;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t k = i + 1; k < points.size(); ++k) {
      const Point& a = points[i];
      const Point& b = points[k];
      if (!std::isfinite(a.longitude) || !std::isfinite(b.longitude)) continue;
      const double d = difference(a.longitude, b.longitude);
      const double separation = std::fabs(d);
      // Added once, even when both points are luminaries.
      const double extra = a.luminary || b.luminary ? orbs.luminaries : 0;
      std::optional<Aspect> best;
      for (Kind kind : kKinds) {
        const double orb = std::fabs(separation - kind_angle(kind));
        if (orb > orbs.of(kind) + extra) continue;
        // The strict comparison leaves a tie with the earlier kind in kKinds, the one of smaller
        // angle: at a separation of 75 with orbs of 15, the sextile stays and the square does not
        // replace it.
        if (!best || orb < best->orb) best = Aspect{i, k, kind, separation, orb, std::nullopt};
      }
      if (!best) continue;
      if (std::isfinite(a.speed) && std::isfinite(b.speed)) {
        // The separation grows at the speed of b relative to a, in the
        // direction of d; the orb shrinks when that carries the separation
        // towards the exact angle.
        const double relative = b.speed - a.speed;
        // With d negative the separation is -d, so it grows when a gains on b.
        const double growth = d >= 0 ? relative : -relative;
        // Below the exact angle a growing separation closes the orb, above it a shrinking one
        // does. At 118 degrees with growth 12 a trine is applying; at 122 it is separating. Equal
        // speeds give false.
        const double towards = separation < kind_angle(best->kind) ? growth : -growth;
        best->applying = towards > 0;
      }
      found.push_back(*best);
    }
  }
  return found;
}

}  // namespace houses::aspects
