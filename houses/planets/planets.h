// The Sun, the Moon, the planets and the mean lunar node for a chart's
// moment, and their place among the houses and dwady.
//
// Positions are apparent and geocentric: light time, annual aberration,
// precession and nutation applied, referred to the true ecliptic and equinox
// of date. The Earth, Mercury to Neptune and the Moon come from ERFA
// (eraEpv00, eraPlan94, eraMoon98), Pluto from Meeus's series
// (Astronomical Algorithms, ch. 37), the mean node from Meeus's polynomial
// (47.7); Universal Time becomes Terrestrial Time by the Espenak-Meeus
// polynomials for Delta T. The speed in longitude comes from the series'
// velocities (within 0.0003 degrees a day of the longitude's rate). The
// README's "Planets" section gives the measured accuracy.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/dwady.h"

namespace houses::planets {

enum class Body {
  kSun,
  kMoon,
  kMercury,
  kVenus,
  kMars,
  kJupiter,
  kSaturn,
  kUranus,
  kNeptune,
  kPluto,
  kMeanNode
};
constexpr int kBodyCount = 11;
// Every body, in the order of the report and of PlanetPositions::bodies.
constexpr std::array<Body, kBodyCount> kBodies = {
    Body::kSun,    Body::kMoon,   Body::kMercury, Body::kVenus, Body::kMars,    Body::kJupiter,
    Body::kSaturn, Body::kUranus, Body::kNeptune, Body::kPluto, Body::kMeanNode};

// What the programs call a body, in one table, in kBodies order.
struct BodyFacts {
  Body body;
  std::string_view id;  // its key in JSON and CSV, and the name of its glyph on the
                        // wheel: "sun", ..., "mean_node"
  std::string_view polish_name;   // UTF-8, for the screen: "Słońce", ..., "Węzeł śr."
                                  // (the report file writes it in ASCII: "Slonce")
};
inline constexpr std::array<BodyFacts, kBodyCount> kBodyFacts = {{
    {Body::kSun, "sun", "Słońce"},
    {Body::kMoon, "moon", "Księżyc"},
    {Body::kMercury, "mercury", "Merkury"},
    {Body::kVenus, "venus", "Wenus"},
    {Body::kMars, "mars", "Mars"},
    {Body::kJupiter, "jupiter", "Jowisz"},
    {Body::kSaturn, "saturn", "Saturn"},
    {Body::kUranus, "uranus", "Uran"},
    {Body::kNeptune, "neptune", "Neptun"},
    {Body::kPluto, "pluto", "Pluton"},
    {Body::kMeanNode, "mean_node", "Węzeł śr."},
}};

static_assert([] {
  for (int i = 0; i < kBodyCount; ++i) {
    if (kBodyFacts[i].body != kBodies[i] || static_cast<int>(kBodies[i]) != i) return false;
  }
  return true;
}());

constexpr const BodyFacts& facts_of(Body body) { return kBodyFacts[static_cast<int>(body)]; }

// The body's key in JSON and CSV (BodyFacts::id).
constexpr std::string_view body_id(Body body) { return facts_of(body).id; }

enum class Availability {
  kAvailable,
  kOutsideModelRange,   // outside 1000-3000 TT, ERFA's planetary range (every body)
  kOutsidePlutoSeries,  // Pluto outside 1885-2099 TT, the range of Meeus's series
};

// Why a body has no position, one line in Polish, plain ASCII ("" when it
// has one): "poza zakresem modelu (lata 1000-3000)",
// "poza zakresem szeregu Meeusa (lata 1885-2099)".
std::string_view availability_note(Availability availability);

struct BodyPosition {
  Body body;
  Availability availability;
  double longitude;  // degrees, [0, 360)             } not a number when
  double latitude;   // degrees, north positive       } not available
  double speed;      // degrees per day in longitude  }
  bool retrograde;   // speed < 0 (always true for the mean node); false when not available
  bool available() const { return availability == Availability::kAvailable; }
};

struct PlanetPositions {
  double jd_ut;                                 // the moment given
  double jd_tt;                                 // jd_ut + delta_t_seconds / 86400
  double delta_t_seconds;                       // TT - UT by Espenak-Meeus
  std::array<BodyPosition, kBodyCount> bodies;  // in kBodies order
};

// Every body for a Julian Day in Universal Time (houses::julday gives it).
// A moment outside a model's range gives that body Availability other than
// kAvailable and not-a-number values, never an extrapolated position.
PlanetPositions compute_planets(double jd_ut);

// Delta T = TT - UT in seconds for a Julian Day in UT (Espenak and Meeus,
// "Five Millennium Canon of Solar Eclipses", 2006, polynomials -1999..3000;
// outside, the parabola -20 + 32 u^2, u = (year - 1820) / 100).
double delta_t_seconds(double jd_ut);

// House h (1..12) and dwada k (1..12) of that house.
using Placement = DwadaOfHouse;

// Places a longitude (degrees, any value; reduced to [0, 360)) among the 144
// dwada points of the house division (core/dwady.h).
//
// The house is the cusp from which the forward arc (increasing longitude) to
// the longitude is the shortest: when the cusps run in increasing order
// round the circle, that is exactly "from cusp h inclusive to cusp h + 1
// exclusive". The dwada is found the same way among that house's 12 points.
// Beyond the polar circles, where the division's points are out of order,
// the same rule still gives one house and one dwada of that house. Of points
// at the same longitude, the last before a different one wins (an empty arc
// holds nothing). No value when the longitude or a point it needs is not a
// number.
std::optional<Placement> place_in_houses(double longitude, DwadaPoints domy);

// One line of the planets' section: a body, its position and, when both are
// defined, its house and dwada.
struct PlacedBody {
  BodyPosition position;
  std::optional<Placement> placement;
};

std::array<PlacedBody, kBodyCount> place_planets(const PlanetPositions& positions,
                                                 DwadaPoints domy);

}  // namespace houses::planets
