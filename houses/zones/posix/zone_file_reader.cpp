/*
 * Passes the path to cctz as a string and returns its result unchanged.
 */
#include "zone_library.h"

namespace houses::zones {

bool load_zone_file(const std::filesystem::path& file, tz::time_zone* zone) {
  return tz::load_time_zone(file.string(), zone);
}

}  // namespace houses::zones
