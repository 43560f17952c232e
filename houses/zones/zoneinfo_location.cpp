/*
 * Finds the zone files' folder through install::locate_data, given the name HOUSES_ZONEINFO, two
 * relative candidates and the system's folder.
 */
#include "data_files/data_location.h"
#include "zones/time_zone.h"

namespace houses::zones {

std::filesystem::path zoneinfo_directory(const std::filesystem::path& executable_dir) {
  return install::locate_data("HOUSES_ZONEINFO", executable_dir,
                              {"zoneinfo", "../share/houses/zoneinfo"}, "/usr/share/zoneinfo");
}

}  // namespace houses::zones
