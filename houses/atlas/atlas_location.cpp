/*
 * Names the atlas file and hands install::locate_data the name HOUSES_ATLAS, three relative
 * candidates and a last path in the executable's directory; the choice between them is made there.
 */
#include "atlas/atlas.h"
#include "data_files/data_location.h"

namespace houses::atlas {

namespace {
constexpr const char* kFileName = "houses_atlas.bin";
}

std::filesystem::path atlas_path(const std::filesystem::path& executable_dir) {
  return install::locate_data("HOUSES_ATLAS", executable_dir,
                              {kFileName, std::filesystem::path("../share/houses") / kFileName,
                               std::filesystem::path("../atlas") / kFileName},
                              executable_dir / kFileName);
}

}  // namespace houses::atlas
