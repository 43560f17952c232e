// The tz database's reader on Linux: abseil's cctz (Debian's libabsl-dev,
// linked statically; in a cross build compiled from Debian's abseil
// sources), which opens a zone file given by its absolute path itself.
#pragma once

#include "absl/time/internal/cctz/include/cctz/civil_time.h"
#include "absl/time/internal/cctz/include/cctz/time_zone.h"

#include <filesystem>

namespace houses::zones {

namespace tz = ::absl::time_internal::cctz;

// Loads the zone file `file` (an absolute path) into `zone`; false, with
// `zone` left as UTC, where it is not a zone file.
bool load_zone_file(const std::filesystem::path& file, tz::time_zone* zone);

}  // namespace houses::zones
