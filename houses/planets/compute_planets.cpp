// Every body for one moment: Delta T, the Earth and the frame of date once,
// then each body's apparent place.
#include <cmath>
#include <limits>

#include "core/angle_units.h"
#include "planets/detail/ephemeris.h"
#include "planets/planets.h"

namespace houses::planets {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// eraPlan94's planet numbers (3 is the Earth-Moon barycentre).
struct ErfaPlanet {
  Body body;
  int np;
};
constexpr ErfaPlanet kErfaPlanets[] = {
    {Body::kMercury, 1}, {Body::kVenus, 2},  {Body::kMars, 4},    {Body::kJupiter, 5},
    {Body::kSaturn, 6},  {Body::kUranus, 7}, {Body::kNeptune, 8},
};

BodyPosition& of(PlanetPositions& positions, Body body) {
  // The enumerator's value is the index, so results may be filled in whatever order.
  return positions.bodies[static_cast<int>(body)];
}

BodyPosition not_available(Body body, Availability why) {
  // NaN carries through later arithmetic, so a missing place can't pass for a real 0 degrees.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {body, why, nan, nan, nan, false};
}

BodyPosition available(Body body, const detail::EclipticPlace& place) {
  // The last field is true only for a negative speed; a speed of exactly 0 leaves it false.
  return {body,        Availability::kAvailable, place.longitude, place.latitude,
          place.speed, place.speed < 0};
}

}  // namespace

std::string_view availability_note(Availability availability) {
  switch (availability) {
    case Availability::kAvailable:
      return "";
    case Availability::kOutsidePlutoSeries:
      return "poza zakresem szeregu Meeusa (lata 1885-2099)";
    case Availability::kOutsideModelRange:
      return "poza zakresem modelu (lata 1000-3000)";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

PlanetPositions compute_planets(double jd_ut) {
  PlanetPositions out;
  out.jd_ut = jd_ut;
  out.delta_t_seconds = delta_t_seconds(jd_ut);
  // Delta T is in seconds, the dates in days: 69.12 s adds 0.0008 day.
  out.jd_tt = jd_ut + out.delta_t_seconds / kSecondsPerDay;
  const double t = out.jd_tt;

  // Tested on TT, before the series are evaluated; every body then still gets an entry with its
  // reason.
  if (!detail::within_model_range(t)) {
    for (int i = 0; i < kBodyCount; ++i) {
      out.bodies[i] = not_available(kBodies[i], Availability::kOutsideModelRange);
    }
    return out;
  }

  const detail::FrameOfDate frame = detail::frame_of_date(t);
  const detail::Earth earth = detail::earth(t);
  // The Sun is the origin of heliocentric coordinates, so its direction comes from the Earth's
  // position alone.
  const detail::PositionVelocity at_the_sun{{0, 0, 0}, {0, 0, 0}};

  of(out, Body::kSun) =
      available(Body::kSun, detail::apparent_place_heliocentric(at_the_sun, earth, frame));
  // Already geocentric, so the Earth's place is not needed.
  of(out, Body::kMoon) =
      available(Body::kMoon, detail::apparent_place_geocentric(detail::moon(t), frame));
  for (const ErfaPlanet& planet : kErfaPlanets) {
    detail::PositionVelocity heliocentric;
    // The call fills `heliocentric` before the chosen branch reads it. A failure marks this planet
    // alone and the loop goes on.
    of(out, planet.body) = detail::planet(t, planet.np, heliocentric)
                               ? available(planet.body, detail::apparent_place_heliocentric(
                                                            heliocentric, earth, frame))
                               : not_available(planet.body, Availability::kOutsideModelRange);
  }
  // The end day is excluded, and the series is evaluated only inside its range; outside it the
  // other bodies keep their places.
  of(out, Body::kPluto) = t >= detail::kPlutoFirstDay && t < detail::kPlutoEndDay
                              ? available(Body::kPluto, detail::apparent_place_heliocentric(
                                                            detail::pluto(t), earth, frame))
                              : not_available(Body::kPluto, Availability::kOutsidePlutoSeries);

  // The mean node moved onto the true equinox, as every other longitude.
  const detail::NodeLongitude node = detail::mean_node(t);
  // Nutation is converted from radians before it is added to degrees. fmod keeps the sign of its
  // argument: -725 gives -5, which the next step turns into 355.
  double longitude =
      std::fmod(node.longitude + frame.nutation_in_longitude * kDegreesPerRadian, 360.0);
  if (longitude < 0) longitude += 360.0;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay
  // within [0, 360).
  if (longitude >= 360.0) longitude -= 360.0;
  // The node lies on the ecliptic, hence latitude 0; its rate is passed on without the nutation's
  // own.
  of(out, Body::kMeanNode) = available(Body::kMeanNode, {longitude, 0.0, node.rate});
  return out;
}

}  // namespace houses::planets
