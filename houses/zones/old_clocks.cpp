/*
 * Finds the clock of a place at a local reading: the point gives its lands, the lands and the time
 * select one rule, and that rule's zone and texts fill the answer. Times are compared as minutes
 * of local clock time since 1970-01-01 with no offset applied, so no zone has to be loaded.
 * Alternatives are gathered in the order unsettled, change, border; add_alternative() keeps the
 * first reason for a zone, so reordering those steps would change the reasons reported.
 */
#include "zones/old_clocks.h"

#include <algorithm>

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

// The clocks of the lands within the borders' accuracy around the place.
void add_lands_nearby(OldClock& clock, const MapPlace& place, const Lands& lands, long long t) {
  // Degrees of longitude shrink with latitude: at 52 degrees north one is about 68.5 km, so 10 km
  // is 0.146 degrees across but 0.090 degrees up.
  const double across_degree =
      kKmPerDegree *
      rounded::cos(place.latitude * kRadiansPerDegree);  // km per degree of longitude
  for (int i = 0; i < kBorderSamples; ++i) {
    const double angle = 2 * kPi * i / kBorderSamples;
    const detail::GeoPoint near = {
        place.longitude + kBorderAccuracyKm * rounded::cos(angle) / across_degree,
        place.latitude + kBorderAccuracyKm * rounded::sin(angle) / kKmPerDegree};
    // The sample is given the place's own present country, not that of the ground it falls on.
    const Lands other = detail::lands_at(near, polish_now(place), false);
    if (!other.covered) continue;
    if (other.partition == lands.partition && other.side == lands.side) continue;
    if (const ClockRule* rule = rule_at(other, t))
      add_alternative(clock, rule->zone, OtherClock::Reason::border);
  }
}

}  // namespace

std::optional<OldClock> old_polish_clock(const MapPlace& place, const CivilTime& when) {
  const Lands lands = detail::lands_at({place.longitude, place.latitude}, polish_now(place),
                                       place.country_code == "LT");
  if (!lands.covered) return std::nullopt;
  const long long t = minutes_at(when);
  const ClockRule* rule = rule_at(lands, t);
  // Covered land still has no rule before 1880 or from 1947 on.
  if (rule == nullptr) return std::nullopt;
  OldClock clock;
  clock.zone = std::string(rule->zone);
  clock.state = rule->state;
  clock.source = rule->source;
  clock.unsettled = rule->unsettled;
  if (!rule->alternative.empty())
    add_alternative(clock, rule->alternative, OtherClock::Reason::unsettled);
  add_changes_near(clock, lands, *rule, t);
  add_lands_nearby(clock, place, lands, t);
  return clock;
}

}  // namespace houses::zones
