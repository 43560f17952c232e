// Loading a zone and finding the offset at a clock reading, the same on
// every system: zone_library.h (posix/ or windows/, chosen by the build)
// names the tz database's reader and how it opens a zone file.
#include "zones/time_zone.h"

#include <chrono>
#include <cmath>
#include <system_error>

#include "zone_library.h"

namespace houses::zones {

struct ZoneRules {
  tz::time_zone rules;
};

namespace {

constexpr std::size_t kLongestName = 128;  // the database's longest names are under 40

// Area/City[/Place] of letters, digits, '_', '-', '+'; no empty, "." or ".."
// component, so that the name cannot leave the zone directory.
bool is_zone_name(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (const char c : part) {
      const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' || c == '.';
      if (!allowed) return false;
    }
    start = end + 1;
  }
  return true;
}

bool is_valid(const CivilTime& when) {
  if (when.year < -9999 || when.year > 9999 || when.month < 1 || when.month > 12) return false;
  if (when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59) return false;
  if (!(when.second >= 0 && when.second < 60)) return false;
  const tz::civil_day day(when.year, when.month, when.day);
  return when.day >= 1 && day.day() == when.day && day.month() == when.month;
}

ZoneOffset offset_of(const tz::time_zone::absolute_lookup& found) {
  ZoneOffset offset;
  offset.utc_offset_seconds = found.offset;
  offset.summer_time = found.is_dst;
  offset.abbreviation = found.abbr;
  offset.local_mean_time = offset.abbreviation == "LMT";
  return offset;
}

}  // namespace

std::variant<TimeZone, ZoneError> load_time_zone(std::string_view name,
                                                 const std::filesystem::path& zoneinfo) {
  ZoneError error;
  if (!is_zone_name(name)) {
    error.kind = ZoneError::Kind::bad_name;
    return error;
  }
  std::error_code status;
  if (!std::filesystem::is_directory(zoneinfo, status)) {
    error.kind = ZoneError::Kind::no_zone_files;
    return error;
  }
  // An absolute path: the reader opens exactly this file. On failure it
  // gives UTC and false, so the result must be checked, never the zone used.
  const std::filesystem::path file = std::filesystem::absolute(zoneinfo, status) / name;
  if (status || !std::filesystem::is_regular_file(file, status)) {
    error.kind = ZoneError::Kind::unknown_zone;
    return error;
  }
  auto zone = std::make_shared<ZoneRules>();
  if (!load_zone_file(file, &zone->rules)) {
    error.kind = ZoneError::Kind::unknown_zone;
    return error;
  }
  TimeZone loaded;
  loaded.name_ = std::string(name);
  loaded.impl_ = std::move(zone);
  return loaded;
}

std::variant<ZoneOffset, ZoneError> offset_at(const TimeZone& zone, const CivilTime& when,
                                              SummerChoice summer) {
  ZoneError error;
  if (!is_valid(when)) {
    error.kind = ZoneError::Kind::invalid_time;
    return error;
  }
  const tz::time_zone& rules = zone.impl_->rules;
  // The whole second decides: a change happens on a whole second.
  const tz::civil_second clock(when.year, when.month, when.day, when.hour, when.minute,
                               static_cast<int>(std::floor(when.second)));
  const tz::time_zone::civil_lookup found = rules.lookup(clock);
  switch (found.kind) {
    case tz::time_zone::civil_lookup::UNIQUE:
      return offset_of(rules.lookup(found.pre));
    case tz::time_zone::civil_lookup::SKIPPED: {
      const auto before = rules.lookup(found.trans - std::chrono::seconds(1));
      const auto after = rules.lookup(found.trans);
      error.kind = ZoneError::Kind::skipped_time;
      error.offset_before_seconds = before.offset;
      error.offset_after_seconds = after.offset;
      error.summer_before = before.is_dst;
      error.summer_after = after.is_dst;
      return error;
    }
    case tz::time_zone::civil_lookup::REPEATED: {
      const auto first = rules.lookup(found.pre);
      const auto second = rules.lookup(found.post);
      if (summer != SummerChoice::unspecified && first.is_dst != second.is_dst) {
        const bool want = summer == SummerChoice::yes;
        return offset_of(first.is_dst == want ? first : second);
      }
      error.kind = ZoneError::Kind::repeated_time;
      error.offset_before_seconds = first.offset;
      error.offset_after_seconds = second.offset;
      error.summer_before = first.is_dst;
      error.summer_after = second.is_dst;
      return error;
    }
  }
  error.kind = ZoneError::Kind::invalid_time;
  return error;
}

}  // namespace houses::zones
