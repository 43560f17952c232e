// Loading a zone and finding the offset at a clock reading, the same on
// every system: zone_library.h (posix/ or windows/, chosen by the build)
// names the tz database's reader and how it opens a zone file.
#include "zones/time_zone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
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

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

bool is_within(const std::filesystem::path& path, const std::filesystem::path& root) {
  return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// True when `name`, followed link by link from `directory`, never leaves it:
// "localtime" (a link to the machine's own clock in /etc) and the like are
// not zones of the database.
bool stays_inside(const std::filesystem::path& directory, std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code status;
  const fs::path root = fs::canonical(directory, status);
  if (status) return false;
  std::deque<fs::path> pending;
  for (const fs::path& part : fs::path(name)) pending.push_back(part);
  fs::path resolved = root;
  int links = 0;
  while (!pending.empty()) {
    const fs::path part = pending.front();
    pending.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (resolved == root) return false;
      resolved = resolved.parent_path();
      continue;
    }
    const fs::path next = resolved / part;
    if (!fs::is_symlink(next, status)) {
      resolved = next;
      continue;
    }
    if (++links > kMaxLinks) return false;
    fs::path target = fs::read_symlink(next, status);
    if (status) return false;
    if (target.is_absolute()) {
      target = target.lexically_normal();
      if (!is_within(target, root)) return false;
      target = target.lexically_relative(root);
      resolved = root;
    }
    std::deque<fs::path> parts(target.begin(), target.end());
    pending.insert(pending.begin(), parts.begin(), parts.end());
  }
  return is_within(resolved, root);
}

// True when the file begins as every zone file does.
bool has_zone_file_magic(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, sizeof magic) && std::string_view(magic, 4) == "TZif";
}

bool is_valid(const CivilTime& when) {
  if (when.year < -9999 || when.year > 9999 || when.month < 1 || when.month > 12) return false;
  if (when.hour < 0 || when.hour > 23 || when.minute < 0 || when.minute > 59) return false;
  if (!(when.second >= 0 && when.second < 60)) return false;
  const tz::civil_day day(when.year, when.month, when.day);
  return when.day >= 1 && day.day() == when.day && day.month() == when.month;
}

// The smallest offset in force in `zone` at any time of the civil year
// `year`: at its start and after each change within it.
int smallest_offset_of_year(const tz::time_zone& zone, int year) {
  const auto start = zone.lookup(tz::civil_second(year, 1, 1, 0, 0, 0)).pre;
  const auto end = zone.lookup(tz::civil_second(year + 1, 1, 1, 0, 0, 0)).pre;
  int smallest = zone.lookup(start).offset;
  auto at = start;
  tz::time_zone::civil_transition change;
  for (int count = 0; count < 64 && zone.next_transition(at, &change); ++count) {
    const auto when = zone.lookup(change.to).trans;
    if (when >= end || when <= at) break;
    smallest = std::min(smallest, zone.lookup(when).offset);
    at = when;
  }
  return smallest;
}

// Summer time: the offset in force exceeds the year's smallest.
ZoneOffset offset_of(const tz::time_zone::absolute_lookup& found, int smallest) {
  ZoneOffset offset;
  offset.utc_offset_seconds = found.offset;
  offset.summer_time = found.offset > smallest;
  offset.abbreviation = found.abbr;
  offset.local_mean_time = offset.abbreviation == "LMT";
  return offset;
}

}  // namespace

std::variant<TimeZone, ZoneError> load_time_zone(std::string_view name,
                                                 const std::filesystem::path& zoneinfo) {
  ZoneError error;
  if (!is_zone_name(name)) {
    error.kind = ZoneError::Kind::kBadName;
    return error;
  }
  std::error_code status;
  if (!std::filesystem::is_directory(zoneinfo, status)) {
    error.kind = ZoneError::Kind::kNoZoneFiles;
    return error;
  }
  // An absolute path: the reader opens exactly this file. On failure it
  // gives UTC and false, so the result must be checked, never the zone used.
  const std::filesystem::path file = std::filesystem::absolute(zoneinfo, status) / name;
  if (status || !std::filesystem::is_regular_file(file, status)) {
    error.kind = ZoneError::Kind::kUnknownZone;
    return error;
  }
  if (!stays_inside(zoneinfo, name)) {
    error.kind = ZoneError::Kind::kOutsideZone;
    return error;
  }
  if (!has_zone_file_magic(file)) {
    error.kind = ZoneError::Kind::kUnknownZone;  // zone.tab, tzdata.zi, ...
    return error;
  }
  auto zone = std::make_shared<ZoneRules>();
  if (!load_zone_file(file, &zone->rules)) {
    error.kind = ZoneError::Kind::kDamagedZone;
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
    error.kind = ZoneError::Kind::kInvalidTime;
    return error;
  }
  const tz::time_zone& rules = zone.impl_->rules;
  // The whole second decides: a change happens on a whole second.
  const tz::civil_second clock(when.year, when.month, when.day, when.hour, when.minute,
                               static_cast<int>(std::floor(when.second)));
  const tz::time_zone::civil_lookup found = rules.lookup(clock);
  const int smallest = smallest_offset_of_year(rules, when.year);
  const auto is_summer = [smallest](const tz::time_zone::absolute_lookup& at) {
    return at.offset > smallest;
  };
  switch (found.kind) {
    case tz::time_zone::civil_lookup::UNIQUE: {
      const auto at = rules.lookup(found.pre);
      // "-00": the database knows no local time here then.
      if (std::string_view(at.abbr) == "-00") {
        error.kind = ZoneError::Kind::kNoLocalTime;
        return error;
      }
      return offset_of(at, smallest);
    }
    case tz::time_zone::civil_lookup::SKIPPED: {
      const auto before = rules.lookup(found.trans - std::chrono::seconds(1));
      const auto after = rules.lookup(found.trans);
      error.kind = ZoneError::Kind::kSkippedTime;
      error.offset_before_seconds = before.offset;
      error.offset_after_seconds = after.offset;
      error.summer_before = is_summer(before);
      error.summer_after = is_summer(after);
      return error;
    }
    case tz::time_zone::civil_lookup::REPEATED: {
      const auto first = rules.lookup(found.pre);
      const auto second = rules.lookup(found.post);
      if (summer != SummerChoice::kUnspecified && is_summer(first) != is_summer(second)) {
        const bool want = summer == SummerChoice::kYes;
        return offset_of(is_summer(first) == want ? first : second, smallest);
      }
      error.kind = ZoneError::Kind::kRepeatedTime;
      error.offset_before_seconds = first.offset;
      error.offset_after_seconds = second.offset;
      error.summer_before = is_summer(first);
      error.summer_after = is_summer(second);
      return error;
    }
  }
  error.kind = ZoneError::Kind::kInvalidTime;
  return error;
}

}  // namespace houses::zones
