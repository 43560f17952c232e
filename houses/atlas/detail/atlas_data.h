// The checked contents of an atlas file, shared by its reader and lookup.
// Every offset and index in `bytes` has been checked against its section
// when this is made, so the accessors need no further checks.
#pragma once

#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_format.h"

namespace houses::atlas::detail {

struct AtlasData {
  // The file's bytes: a read-only mapping of the file, or a copy in memory.
  const unsigned char* base = nullptr;
  std::size_t size = 0;
  std::vector<unsigned char> copy;
  void* mapping = nullptr;
  AtlasData() = default;
  AtlasData(const AtlasData&) = delete;
  AtlasData& operator=(const AtlasData&) = delete;
  ~AtlasData();

  std::uint32_t place_count = 0, key_count = 0, region_count = 0, country_count = 0, zone_count = 0;
  std::uint32_t places_at = 0, keys_at = 0, regions_at = 0, countries_at = 0, zones_at = 0,
                strings_at = 0;

  const unsigned char* place(std::uint32_t index) const {
    return base + places_at + std::size_t{index} * kPlaceSize;
  }
  const unsigned char* key(std::uint32_t index) const {
    return base + keys_at + std::size_t{index} * kKeySize;
  }
  const unsigned char* region(std::uint32_t index) const {
    return base + regions_at + std::size_t{index} * kRegionSize;
  }
  const unsigned char* country(std::uint32_t index) const {
    return base + countries_at + std::size_t{index} * kCountrySize;
  }
  // The NUL-terminated string at pool offset `offset`.
  std::string_view text(std::uint32_t offset) const {
    return reinterpret_cast<const char*>(base + strings_at + offset);
  }
  std::string_view text_at(const unsigned char* field) const { return text(read_u32(field)); }
};

}  // namespace houses::atlas::detail
