// The atlas file made from the GeoNames places and the Polish and English
// names of places, regions and countries. The same input always gives the
// same bytes: everything is ordered by content, nothing depends on time,
// locale or memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "atlas/build/geonames_table.h"

namespace houses::atlas::build {

using Catalog = std::map<std::string, std::string>;

// Which places the atlas keeps: every Polish place of the table, and
// elsewhere places of at least kWorldPopulation people.
constexpr std::uint32_t kWorldPopulation = 1000;
bool belongs_in_atlas(const GeonamesPlace& place);

// The file's bytes; `places` in any order, geonames ids unique.
std::vector<unsigned char> build_atlas(std::vector<GeonamesPlace> places, const Catalog& polish,
                                       const Catalog& english);

}  // namespace houses::atlas::build
