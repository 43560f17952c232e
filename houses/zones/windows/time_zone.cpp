// Zones by name in the Windows build: not there yet. The tz database's
// reader (cctz) has no Windows build among Debian's packages, and its source
// package could not be fetched for this build; so every zone name is
// answered with "no zone files", the error the programs already report with
// its own message, and a chart needs its offset given in hours (--zone 1).
#include "zones/time_zone.h"

namespace houses::zones {

std::variant<TimeZone, ZoneError> load_time_zone(std::string_view, const std::filesystem::path&) {
  ZoneError error;
  error.kind = ZoneError::Kind::no_zone_files;
  return error;
}

std::variant<ZoneOffset, ZoneError> offset_at(const TimeZone&, const CivilTime&, SummerChoice) {
  // No TimeZone can be loaded here, so none can be asked about.
  ZoneError error;
  error.kind = ZoneError::Kind::no_zone_files;
  return error;
}

}  // namespace houses::zones
