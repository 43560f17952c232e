#include "zones/detail/border_regions.h"

namespace houses::zones::detail {
namespace {

#include "zones/detail/polish_borders.inc"

// East of this meridian a land of Poland of 1922–1939 that was in neither the
// Kingdom nor Galicia was in the Russian Empire; west of it, in Prussia.
// (The two lie far apart: Działdowo at 20.2° was Prussian, the Białystok
// region from 22.5° Russian.)
constexpr double kEmpireFromLongitude = 21;

}  // namespace

bool inside(std::span<const GeoPoint> ring, GeoPoint point) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const GeoPoint& a = ring[i];
    const GeoPoint& b = ring[j];
    if ((a.latitude > point.latitude) != (b.latitude > point.latitude)) {
      const double crossing = a.longitude + (point.latitude - a.latitude) /
                                                (b.latitude - a.latitude) *
                                                (b.longitude - a.longitude);
      if (point.longitude < crossing) in = !in;
    }
  }
  return in;
}

Lands lands_at(GeoPoint point, bool polish_now, bool lithuanian_now) {
  Lands lands;
  lands.polish_now = polish_now;
  const bool interwar = inside(kInterwarPoland, point);
  lands.covered = (polish_now || interwar) && !lithuanian_now;
  if (!lands.covered) return lands;
  if (inside(kKingdomOfPoland, point)) {
    lands.partition = Partition::kKingdom;
  } else if (inside(kGalicia, point)) {
    lands.partition = Partition::kGalicia;
  } else if (interwar && point.longitude > kEmpireFromLongitude) {
    lands.partition = Partition::kEmpire;
  } else {
    lands.partition = Partition::kPrussia;
  }
  if (!interwar) {
    lands.side = Side::kGermany;
  } else if (!inside(kGermanSide1939, point)) {
    lands.side = Side::kSoviet;
  } else if (inside(kGeneralGovernment1939, point)) {
    lands.side = Side::kGovernment;
  } else {
    lands.side = Side::kAnnexed;
  }
  return lands;
}

}  // namespace houses::zones::detail
