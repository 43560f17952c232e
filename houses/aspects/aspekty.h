// The aspects of a chart: conjunction (0 degrees), sextile (60), square
// (90), trine (120) and opposition (180) between points on the ecliptic,
// within orbs, and whether each is applying or separating.
//
// Example (from the tests): the Sun at 56.28 and the Moon at 178.1, both
// moving forward (0.96 and 13.2 degrees a day), are in trine: separation
// 121.82, orb 1.82, separating (the Moon pulls away from 120).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace houses::aspects {

enum class Kind { kConjunction, kSextile, kSquare, kTrine, kOpposition };
constexpr Kind kKinds[] = {Kind::kConjunction, Kind::kSextile, Kind::kSquare, Kind::kTrine,
                           Kind::kOpposition};

// "conjunction", "sextile", "square", "trine", "opposition".
std::string_view kind_id(Kind kind);
// In Polish: "koniunkcja", "sekstyl", "kwadrat", "trygon", "opozycja".
std::string_view kind_name(Kind kind);
// The exact angle: 0, 60, 90, 120, 180.
double kind_angle(Kind kind);

// The largest orb of each aspect, degrees, and what is added (once) when
// the Sun or the Moon takes part.
struct Orbs {
  double conjunction = 8, opposition = 8, square = 7, trine = 7, sextile = 5, luminaries = 2;
  double of(Kind kind) const;
};

// Reads --orbs: "name=degrees" items separated by commas, each of
// conjunction, opposition, square, trine, sextile, luminaries at most once,
// degrees from 0 to 30 as digits with an optional decimal point ("7.5"); the
// others keep their defaults. The error is a Polish sentence naming the
// item at fault.
std::variant<Orbs, std::string> parse_orbs(std::string_view text);

// A point that takes part: a body (with its speed) or an angle (speed not a
// number: neither applying nor separating).
struct Point {
  double longitude;  // degrees, any value; not finite: the point takes no part
  double speed;      // degrees a day in longitude, or not a number
  bool luminary;     // the Sun or the Moon
};

struct Aspect {
  std::size_t a, b;  // indices of the points, a < b
  Kind kind;
  double separation;             // degrees, [0, 180]
  double orb;                    // |separation - angle|
  std::optional<bool> applying;  // none where a point has no speed
};

// An orb as degrees and minutes, rounded to the minute: "1°49′", "0°00′".
std::string orb_text(double orb);

// The phase in Polish: "zbliżający" (applying), "oddalający" (separating),
// "" when it has none.
std::string_view phase_name(const std::optional<bool>& applying);

// Every pair of points within the orb of an aspect (the closest aspect
// where orbs wide enough give more than one), pairs in the order of the
// points: (0, 1), (0, 2), ... (1, 2), ... Points whose longitude is not
// finite are skipped. Applying: the orb is shrinking at the points' speeds.
std::vector<Aspect> find_aspects(std::span<const Point> points, const Orbs& orbs);

}  // namespace houses::aspects
