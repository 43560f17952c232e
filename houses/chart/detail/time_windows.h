// How long each placement of a chart holds: for every body the span of
// birth moments around the given one during which its house and dwada stay
// the same, and for every angle the span during which it stays in its sign.
//
// A window is found by recomputing the chart itself (compute_chart and
// add_planets) for the clock readings around the birth, so that its edges
// are exactly where the program's own charts change: the moments are
// scanned in steps of 60 s up to 12 hours each way, and each change of a
// placement between two steps is bisected to the second. A window is the
// unbroken run of whole seconds (counted from the birth moment) during which
// the placement holds; an end more than 12 hours away is open.
//
// The moments are real time: the clock readings follow the zone's rules, so
// a window can run across a summer-time change (over the skipped hour, or
// through the repeated one, each reading with its own offset).
//
// Example (from the tests): 1990-05-15 14:30 Europe/Warsaw, 21E00 52N13.75:
// the Sun stands in house 9, dwada 5 from 14:17:29 to 14:32:02 (+02:00).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "chart/detail/birth_record.h"
#include "planets/planets.h"

namespace houses {

struct Chart;

// A moment of the birth's clock: how far it is from the birth moment and
// what the clock read then.
struct ClockMoment {
  std::int64_t seconds = 0;  // elapsed since the birth moment (negative before)
  CalendarDate date;         // in the birth's calendar
  int hour = 0, minute = 0;
  double second = 0;              // with the birth time's fraction, if it had one
  double utc_offset_seconds = 0;  // in force then, summer time included
  bool summer_time = false;
};

// A clock reading as a zone's rules take it: the date in the proleptic
// Gregorian calendar.
struct ZoneReading {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0;
  double second = 0;
};

// An offset a zone's rules give a reading.
struct ClockOffset {
  double utc_offset_seconds = 0;  // east positive, summer time included
  bool summer_time = false;
  bool place_mean_time = false;  // the birth place's own local mean time
  // The record's terms: utc_offset_hours, to which summer time adds an hour.
  double hours_before_summer = 0;
};

// What the rules say of a reading: one offset, or a reading the clocks
// passed twice or skipped (the offsets before and after the change, with
// their summer time for one passed twice), or none (outside the rules).
struct ClockAnswer {
  enum class Kind : std::uint8_t { kOne, kTwice, kSkipped, kNone };
  Kind kind = Kind::kNone;
  ClockOffset offset;  // kOne
  double offset_before_seconds = 0, offset_after_seconds = 0;
  bool summer_before = false, summer_after = false;
};

// The rules of the zone a birth record's offset came from, for the birth
// place (the tz database's, cuspreport/zone_from_database.h).
class ClockRules {
 public:
  virtual ~ClockRules() = default;
  // The offset in force at `reading`; `summer` decides a reading passed
  // twice where the two differ in summer time (none: undecided). Local mean
  // time is the birth place's own when `place_mean_time`, else the zone's.
  virtual ClockAnswer offset_at(const ZoneReading& reading, std::optional<bool> summer,
                                bool place_mean_time) const = 0;
  // An offset these rules gave, in the record's terms.
  virtual ClockOffset offset_of(double utc_offset_seconds, bool summer_time) const = 0;
};

// The clock the birth was timed by: the zone's rules, or the one offset the
// birth record was given with.
class BirthClock {
 public:
  // Every moment on the birth record's own offset and summer time.
  explicit BirthClock(const BirthRecord& birth);
  // On the rules of the zone the record's offset came from, local mean time
  // being the birth place's own as for the record itself.
  BirthClock(const BirthRecord& birth, std::shared_ptr<const ClockRules> rules);

  // The birth record for the moment `seconds` after the birth (before it,
  // when negative): the same birth with that moment's clock reading, offset
  // and summer time, as the zone would have given them for that reading.
  // None when no clock reading gives that moment (a date out of range).
  std::optional<BirthRecord> record_at(std::int64_t seconds) const;

  // The clock reading of that moment; none as for record_at.
  std::optional<ClockMoment> moment_at(std::int64_t seconds) const;

  const BirthRecord& birth() const { return birth_; }

 private:
  struct Reading {
    ClockMoment moment;
    ClockOffset offset;  // for a zone's clock
  };
  std::optional<Reading> reading_at(std::int64_t seconds) const;

  BirthRecord birth_;
  std::shared_ptr<const ClockRules> zone_;  // none: the record's one offset
  long long birth_day_ = 0;                 // day number of the birth's date
  double birth_seconds_ = 0;                // clock reading's seconds into that day
  double birth_offset_ = 0;  // seconds east of Greenwich in force, summer time included
};

// The span of a placement; an end beyond the search is open (none).
struct TimeWindow {
  std::optional<ClockMoment> from;   // its first second
  std::optional<ClockMoment> until;  // its last second
};

// Another placement a body takes within the uncertainty, and when: `at` is
// its first second for one after the birth time, its last second for one
// before.
struct BodyAlternative {
  planets::Placement placement;
  ClockMoment at;
};

struct BodyWindow {
  planets::Placement placement;  // at the birth moment
  TimeWindow window;
  bool certain = true;  // the window covers the whole uncertainty (always, without one)
  std::vector<BodyAlternative> alternatives;  // in time order
};

// The four angles, in Chart order.
enum class AngleName { kAscendant, kMidheaven, kDescendant, kImumCoeli };
constexpr int kAngleCount = 4;

struct SignAlternative {
  int sign;  // 0 (Aries) to 11 (Pisces)
  ClockMoment at;
};

struct AngleWindow {
  int sign = 0;  // at the birth moment, 0 (Aries) to 11 (Pisces)
  TimeWindow window;
  bool certain = true;
  std::vector<SignAlternative> alternatives;
};

struct TimeWindows {
  // Per body in planets::kBodies order; none for a body without a placement
  // at the birth moment.
  std::array<std::optional<BodyWindow>, planets::kBodyCount> bodies;
  // Per angle in AngleName order; none for an angle that is not a number.
  std::array<std::optional<AngleWindow>, kAngleCount> angles;
  CalendarDate birth_date;  // the birth's, as typed
  // The uncertainty asked for, minutes either way; none without one.
  std::optional<double> uncertainty_minutes;
};

// How far the search goes each way, and its step.
constexpr std::int64_t kWindowSearchSeconds = 12 * 3600;
constexpr std::int64_t kWindowStepSeconds = 60;
// The largest uncertainty: the whole search.
constexpr double kMaxUncertaintyMinutes = 720;

// The sign (0 Aries ... 11 Pisces) of a longitude in degrees, [0, 360).
int sign_of(double longitude);

// The windows of a chart computed from `birth` (its planets added by
// add_planets): the chart is recomputed at the moments `clock` reads around
// the birth. With `uncertainty_minutes` (0 < m <= 720), a placement is
// certain when its window covers every second from m minutes before the
// birth moment to m minutes after it; otherwise it is marked uncertain, with
// every other placement it takes within those minutes.
TimeWindows compute_time_windows(const Chart& chart, const BirthClock& clock,
                                 std::optional<double> uncertainty_minutes = std::nullopt);

// The same kept in the chart.
void add_time_windows(Chart& chart, const BirthClock& clock,
                      std::optional<double> uncertainty_minutes = std::nullopt);

}  // namespace houses
