// The layout of the atlas file, shared by its generator and its reader.
//
// All numbers little-endian. The file is a header followed by sections, each
// an array of fixed-size records, and a pool of NUL-terminated UTF-8 strings
// that the records point into by offset:
//
//   header     kHeaderSize bytes (below)
//   places     place_count × kPlaceSize, in ascending geonames id
//   keys       key_count × kKeySize, folded names in ascending byte order
//              (then ordinary names before other names, then population
//              descending), each pointing to one place
//   regions    region_count × kRegionSize
//   countries  country_count × kCountrySize
//   zones      zone_count × 4 (a string offset each)
//   strings    strings_size bytes, the last one NUL
//
// The checksum covers every byte of the file but its own eight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace houses::atlas::detail {

constexpr char kMagic[8] = {'H', 'S', 'A', 'T', 'L', 'A', 'S', '\x1a'};
constexpr std::uint32_t kFormatVersion = 1;

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kChecksumAt = 72;  // the header's last 8 bytes but 0
constexpr std::size_t kPlaceSize = 32;
constexpr std::size_t kKeySize = 8;
constexpr std::size_t kRegionSize = 12;
constexpr std::size_t kCountrySize = 12;
constexpr std::size_t kZoneSize = 4;

constexpr std::uint16_t kNone = 0xFFFF;             // no region (a u16 index)
constexpr std::uint32_t kOtherName = 0x80000000;    // key flag: not one of the ordinary names
constexpr std::uint32_t kLargestFile = 256u << 20;  // far above any real atlas

// Header fields, as byte offsets into the header.
enum HeaderField : std::size_t {
  kVersionAt = 8,
  kFileSizeAt = 12,
  kPlaceCountAt = 16,
  kPlacesAt = 20,
  kKeyCountAt = 24,
  kKeysAt = 28,
  kRegionCountAt = 32,
  kRegionsAt = 36,
  kCountryCountAt = 40,
  kCountriesAt = 44,
  kZoneCountAt = 48,
  kZonesAt = 52,
  kStringsAt = 56,
  kStringsSizeAt = 60,
  // 64 to 71 reserved, zero
};

// Place record: id, latitude and longitude in millionths of a degree
// (north and east positive), population, the shown name (Polish where the
// data has one), the data's own name, region, country, zone, flags.
enum PlaceField : std::size_t {
  kPlaceIdAt = 0,
  kPlaceLatitudeAt = 4,
  kPlaceLongitudeAt = 8,
  kPlacePopulationAt = 12,
  kPlaceNameAt = 16,
  kPlaceLocalNameAt = 20,
  kPlaceRegionAt = 24,   // u16
  kPlaceCountryAt = 26,  // u16
  kPlaceZoneAt = 28,     // u16
  kPlaceFlagsAt = 30,    // u16, zero
};

// Key record: string offset of the folded name, place index | kOtherName.
enum KeyField : std::size_t { kKeyNameAt = 0, kKeyPlaceAt = 4 };

// Region record: Polish name, English name (either may be the empty
// string), country index.
enum RegionField : std::size_t { kRegionPolishAt = 0, kRegionEnglishAt = 4, kRegionCountryAt = 8 };

// Country record: two-letter code, Polish name, English name.
enum CountryField : std::size_t { kCountryCodeAt = 0, kCountryPolishAt = 4, kCountryEnglishAt = 8 };

inline std::uint16_t read_u16(const unsigned char* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}
inline std::uint32_t read_u32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}
inline std::uint64_t read_u64(const unsigned char* at) {
  return static_cast<std::uint64_t>(read_u32(at)) | static_cast<std::uint64_t>(read_u32(at + 4))
                                                        << 32;
}

// A 64-bit checksum of the file less its checksum field: eight bytes at a
// time through a multiply-and-rotate mix, so that the whole atlas is checked
// in a few milliseconds. It finds damage; it is no protection against intent.
std::uint64_t atlas_checksum(const unsigned char* data, std::size_t size);

}  // namespace houses::atlas::detail
