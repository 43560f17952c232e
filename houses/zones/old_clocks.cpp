#include "zones/old_clocks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/angle_units.h"
#include "core/rounded_math.h"
#include "zones/detail/border_regions.h"
#include "zones/detail/polish_clock_rules.h"

namespace houses::zones {
namespace {

using detail::ClockRule;
using detail::Lands;
using detail::RuleDay;

constexpr long long kMinutesPerDay = 1440;
constexpr double kKmPerDegree = 111.2;  // of latitude, and of longitude at the equator
constexpr int kBorderSamples = 16;      // points on the circle of the borders' accuracy

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
long long day_number(long long y, unsigned m, unsigned d) {
  // The year is counted from March, so that a leap day falls at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: for 1 June the month counts as 3, and (153 * 3 + 2) / 5 = 92, the length
  // of March, April and May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

long long minutes_at(const RuleDay& day) {
  return day_number(day.year, static_cast<unsigned>(day.month), static_cast<unsigned>(day.day)) *
         kMinutesPerDay;
}

long long minutes_at(const CivilTime& when) {
  return day_number(when.year, static_cast<unsigned>(when.month), static_cast<unsigned>(when.day)) *
             kMinutesPerDay +
         when.hour * 60 + when.minute;
}

bool polish_now(const MapPlace& place) { return place.country_code == "PL"; }

bool applies(const ClockRule& rule, const Lands& lands) {
  return (rule.partitions & static_cast<unsigned>(lands.partition)) != 0 &&
         (rule.sides & static_cast<unsigned>(lands.side)) != 0 &&
         (rule.now & (lands.polish_now ? detail::kNowPolish : detail::kNowElsewhere)) != 0;
}

// The rule of `lands` in force at `t` (minutes), if any.
const ClockRule* rule_at(const Lands& lands, long long t) {
  for (const ClockRule& rule : detail::polish_clock_rules()) {
    if (applies(rule, lands) && minutes_at(rule.from) <= t && t < minutes_at(rule.until)) {
      return &rule;
    }
  }
  return nullptr;
}

void add_alternative(OldClock& clock, std::string_view zone, OtherClock::Reason reason) {
  // Neighbouring rules may share a zone, as before and after a change of state alone; that is no
  // other clock.
  if (zone == clock.zone) return;
  for (const OtherClock& other : clock.alternatives) {
    if (other.zone == zone) return;
  }
  clock.alternatives.push_back({std::string(zone), reason});
}

// The rules just before and after `rule`, where `t` is within a day of the
// change between them or within the change's own uncertainty.
void add_changes_near(OldClock& clock, const Lands& lands, const ClockRule& rule, long long t) {
  const long long from = minutes_at(rule.from);
  // At least one day, even where the rule says 0: on 1 June 1922 the earlier clock is still named.
  const long long late = std::max<long long>(rule.late_days, 1) * kMinutesPerDay;
  if (t < from + late) {
    // The last minute before this rule belongs to the one preceding it; before 1880 there is none,
    // and the result is null.
    if (const ClockRule* before = rule_at(lands, from - 1))
      add_alternative(clock, before->zone, OtherClock::Reason::change);
  }
  const long long until = minutes_at(rule.until);
  // `until` is already outside this rule, so it finds the next one, whose own `early_days`
  // describe the change.
  if (const ClockRule* after = rule_at(lands, until)) {
    const long long early = std::max<long long>(after->early_days, 1) * kMinutesPerDay;
    if (t >= until - early) add_alternative(clock, after->zone, OtherClock::Reason::change);
  }
}

// The lands at a place and at the points of the circle of the borders'
// accuracy around it (those only where the place itself is covered), which
// depend on the place alone.
struct PlaceLands {
  Lands here;
  std::array<Lands, kBorderSamples> near;
};

PlaceLands lands_around(const MapPlace& place) {
  PlaceLands lands;
  lands.here = detail::lands_at({place.longitude, place.latitude}, polish_now(place),
                                place.country_code == "LT");
  if (!lands.here.covered) return lands;
  const double across_degree =
      kKmPerDegree *
      rounded::cos(place.latitude * kRadiansPerDegree);  // km per degree of longitude
  for (int i = 0; i < kBorderSamples; ++i) {
    const double angle = 2 * kPi * i / kBorderSamples;
    const detail::GeoPoint near = {
        place.longitude + kBorderAccuracyKm * rounded::cos(angle) / across_degree,
        place.latitude + kBorderAccuracyKm * rounded::sin(angle) / kKmPerDegree};
    lands.near[static_cast<std::size_t>(i)] = detail::lands_at(near, polish_now(place), false);
  }
  return lands;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The lands of the last few places, kept for each thread: a batch asks for
// the same places again and again, and the borders' tests are most of the
// clock's cost. The oldest entry makes room for a new place.
constexpr std::size_t kKeptPlaces = 16;

const PlaceLands& lands_of(const MapPlace& place) {
  struct Kept {
    MapPlace place;
    PlaceLands lands;
  };
  thread_local std::array<Kept, kKeptPlaces> kept;
  thread_local std::size_t count = 0;  // entries in use
  thread_local std::size_t next = 0;   // the entry a new place takes
  for (std::size_t i = 0; i < count; ++i) {
    const MapPlace& known = kept[i].place;
    if (same_bits(known.latitude, place.latitude) && same_bits(known.longitude, place.longitude) &&
        known.country_code == place.country_code) {
      return kept[i].lands;
    }
  }
  Kept& entry = kept[next];
  entry.lands = lands_around(place);
  entry.place = place;
  next = (next + 1) % kKeptPlaces;
  count = std::max(count, next == 0 ? kKeptPlaces : next);
  return entry.lands;
}

// The clocks of the lands within the borders' accuracy around the place.
void add_lands_nearby(OldClock& clock, const PlaceLands& lands, long long t) {
  for (const Lands& other : lands.near) {
    if (!other.covered) continue;
    if (other.partition == lands.here.partition && other.side == lands.here.side) continue;
    if (const ClockRule* rule = rule_at(other, t))
      add_alternative(clock, rule->zone, OtherClock::Reason::border);
  }
}

}  // namespace

std::optional<OldClock> old_polish_clock(const MapPlace& place, const CivilTime& when) {
  const PlaceLands& around = lands_of(place);
  const Lands& lands = around.here;
  if (!lands.covered) return std::nullopt;
  const long long t = minutes_at(when);
  const ClockRule* rule = rule_at(lands, t);
  if (rule == nullptr) return std::nullopt;
  OldClock clock;
  clock.zone = std::string(rule->zone);
  clock.state = rule->state;
  clock.source = rule->source;
  clock.unsettled = rule->unsettled;
  if (!rule->alternative.empty())
    add_alternative(clock, rule->alternative, OtherClock::Reason::unsettled);
  add_changes_near(clock, lands, *rule, t);
  add_lands_nearby(clock, around, t);
  return clock;
}

}  // namespace houses::zones
