// The tz database's reader on Linux: Debian's cctz (libcctz-dev), which
// opens a zone file given by its absolute path itself.
#pragma once

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <filesystem>

namespace houses::zones {

namespace tz = ::cctz;

// Loads the zone file `file` (an absolute path) into `zone`; false, with
// `zone` left as UTC, where it is not a zone file.
bool load_zone_file(const std::filesystem::path& file, tz::time_zone* zone);

}  // namespace houses::zones
