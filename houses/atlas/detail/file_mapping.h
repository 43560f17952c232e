// The atlas file mapped read-only into memory: no copy, and only the pages
// the checks and the lookup touch are read. (A file cut short by another
// program while it is mapped would stop the process; the atlas is replaced
// by renaming a new file over it, which leaves the mapped one intact.)
#pragma once

#include <filesystem>
#include <optional>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_data.h"

namespace houses::atlas::detail {

// Maps `path` into `data` (base, size, mapping); an error if it cannot.
std::optional<AtlasError> map_file(const std::filesystem::path& path, AtlasData& data);

}  // namespace houses::atlas::detail
