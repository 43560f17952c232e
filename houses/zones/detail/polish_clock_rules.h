// The supplement's rules: for each of its lands and periods, the zone whose
// history gives the clock, and the source that says so.
#pragma once

#include <span>
#include <string_view>

#include "zones/detail/border_regions.h"

namespace houses::zones::detail {

struct RuleDay {
  int year, month, day;
};

// One period of one set of lands. A rule holds from 00:00 of `from` to
// 00:00 of `until`, local clock time, for a place whose partition, side
// and present country are in its masks.
struct ClockRule {
  unsigned partitions;  // Partition bits
  unsigned sides;       // Side bits
  unsigned now;         // kNowPolish, kNowElsewhere or both
  RuleDay from, until;
  std::string_view zone;         // a database zone, "LMT", or "" for the place's modern zone
  std::string_view alternative;  // where unsettled: the other clock it may have been
  // The change at `from` may have come this many days earlier or later
  // (the front passed town by town); 0: on the day itself.
  int early_days, late_days;
  std::string_view state;      // Polish: whose clock it was
  std::string_view unsettled;  // Polish: why no source settles it, or ""
  std::string_view source;     // one line: where the rule comes from
};

inline constexpr unsigned kNowPolish = 1;
inline constexpr unsigned kNowElsewhere = 2;

// Every rule; for every combination of lands they cover 1880-01-01 to
// 1947-01-01 without gaps or overlaps, in order of `from`.
std::span<const ClockRule> polish_clock_rules();

inline constexpr RuleDay kFirstDay = {1880, 1, 1};
inline constexpr RuleDay kEndDay = {1947, 1, 1};

}  // namespace houses::zones::detail
