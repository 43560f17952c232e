/*
 * Adjusts an offset already found, for the place's longitude or for the dialog's terms.
 */
#include "zones/time_zone.h"

namespace houses::zones {

namespace {
constexpr double kSecondsPerDegree = 240;  // the Earth turns 15 degrees an hour
constexpr double kSecondsPerHour = 3600;
}  // namespace

ZoneOffset with_place_mean_time(const ZoneOffset& found, double longitude_degrees) {
  if (!found.local_mean_time) return found;
  ZoneOffset own = found;
  // At 21 degrees east: 21 * 240 = 5040 s, or 1 h 24 min.
  own.utc_offset_seconds = longitude_degrees * kSecondsPerDegree;
  own.summer_time = false;
  own.place_mean_time = true;
  return own;
}

double zone_hours_before_summer(const ZoneOffset& offset) {
  // CEST gives (7200 - 3600) / 3600 = 1.
  return (offset.utc_offset_seconds - (offset.summer_time ? kSecondsPerHour : 0)) / kSecondsPerHour;
}

}  // namespace houses::zones
