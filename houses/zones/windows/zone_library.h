// The tz database's reader in the Windows build: the same zone library,
// compiled from Debian's abseil sources (cmake/cross_dependencies.cmake),
// where it lives in a namespace of its own.
#pragma once

#include <filesystem>

#include "absl/time/internal/cctz/include/cctz/civil_time.h"
#include "absl/time/internal/cctz/include/cctz/time_zone.h"

namespace houses::zones {

namespace tz = ::absl::time_internal::cctz;

// Loads the zone file `file` (an absolute path) into `zone`; false, with
// `zone` left as UTC, where it is not a zone file.
bool load_zone_file(const std::filesystem::path& file, tz::time_zone* zone);

}  // namespace houses::zones
