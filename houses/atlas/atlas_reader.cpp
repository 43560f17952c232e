/*
 * Loads an atlas from memory or from a mapped file and accepts it only after checking its
 * contents. Both ways in end in take, which tests magic, version, size and checksum before layout,
 * strings and records. That order matters: check_layout fills the counts and offsets of the shared
 * AtlasData, and the two checks after it read through them. An Atlas receives the data only when
 * all have passed; otherwise the caller gets the kind of the first failure.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_data.h"
#include "atlas/detail/file_mapping.h"
#include "text/text.h"

namespace houses::atlas {
namespace {

using namespace detail;

// Coordinates are whole millionths of a degree, so 52.25 degrees is stored as 52250000.
constexpr std::int32_t kMicrodegrees90 = 90'000'000;
constexpr std::int32_t kMicrodegrees180 = 180'000'000;

// Keeps the bits and changes only their meaning: 0xFFFFFFFF reads as -1, the reverse of the
// writer's cast of negative coordinates to unsigned.
std::int32_t read_i32(const unsigned char* at) { return static_cast<std::int32_t>(read_u32(at)); }

// The sections must follow one another exactly, in their fixed order, from
// the header to the end of the file: nothing overlaps, nothing is left over.
bool check_layout(AtlasData& data, std::uint32_t file_size) {
  const unsigned char* header = data.base;
  // Header bytes from 64 up to the checksum must be zero; a file that uses them is refused.
  for (std::size_t at = 64; at < kChecksumAt; ++at) {
    if (header[at] != 0) return false;
  }
  data.place_count = read_u32(header + kPlaceCountAt);
  data.key_count = read_u32(header + kKeyCountAt);
  data.region_count = read_u32(header + kRegionCountAt);
  data.country_count = read_u32(header + kCountryCountAt);
  data.zone_count = read_u32(header + kZoneCountAt);
  data.places_at = read_u32(header + kPlacesAt);
  data.keys_at = read_u32(header + kKeysAt);
  data.regions_at = read_u32(header + kRegionsAt);
  data.countries_at = read_u32(header + kCountriesAt);
  data.zones_at = read_u32(header + kZonesAt);
  data.strings_at = read_u32(header + kStringsAt);
  const std::uint64_t strings_size = read_u32(header + kStringsSizeAt);
  // kNone marks a place without a region, so the count must stay below it or a real index could be
  // taken for the mark.
  if (data.region_count >= kNone || data.country_count >= kNone || data.zone_count >= kNone) {
    return false;
  }
  // Held in 64 bits because a 32-bit count times a record size can pass 2^32 and would wrap round
  // to a plausible offset.
  std::uint64_t expected = kHeaderSize;
  // Accepts a section only where the previous one ended, then moves past it: one at 1000 with 10
  // records of 8 bytes leaves 1080 as the only valid next offset. The calls must therefore stay in
  // file order.
  const auto follows = [&](std::uint32_t offset, std::uint64_t count, std::size_t size) {
    if (offset != expected) return false;
    expected += count * size;
    return expected <= file_size;
  };
  // The pool has to end in a zero byte, so that a string read from anywhere in it stops inside the
  // file.
  return follows(data.places_at, data.place_count, kPlaceSize) &&
         follows(data.keys_at, data.key_count, kKeySize) &&
         follows(data.regions_at, data.region_count, kRegionSize) &&
         follows(data.countries_at, data.country_count, kCountrySize) &&
         follows(data.zones_at, data.zone_count, kZoneSize) &&
         follows(data.strings_at, strings_size, 1) && expected == file_size && strings_size > 0 &&
         data.base[file_size - 1] == 0;
}

// Every string of the pool UTF-8 without a character a text written from
// it may not carry (control characters, noncharacters: charset of
// text/text.h), so that no name can drive a terminal or break a file.
bool check_strings(const AtlasData& data) {
  std::string_view pool(reinterpret_cast<const char*>(data.base + data.strings_at),
                        data.size - data.strings_at);
  while (!pool.empty()) {
    // Zero bytes end the strings and are passed over before decoding. A character cannot run
    // across two strings, as zero is no continuation byte.
    if (pool.front() == '\0') {
      pool.remove_prefix(1);
      continue;
    }
    const text::Utf8Character character = text::decode_utf8(pool);
    if (!character.valid || text::is_unprintable(character.code)) return false;
    pool.remove_prefix(character.length);
  }
  return true;
}

// Every record's strings inside the pool (each at the start of a
// character), its indexes inside their sections; the places away from the
// poles, where no house can be drawn; the keys in the order they are
// searched in.
bool check_records(const AtlasData& data) {
  const std::uint64_t strings_size = data.size - data.strings_at;
  // The range test stands first because the second one reads the byte at that offset.
  const auto string_ok = [&](const unsigned char* field) {
    const std::uint32_t offset = read_u32(field);
    return offset < strings_size &&
           !text::is_utf8_continuation(data.base[data.strings_at + offset]);
  };
  std::uint32_t previous_id = 0;
  for (std::uint32_t i = 0; i < data.place_count; ++i) {
    const unsigned char* place = data.place(i);
    const std::uint32_t id = read_u32(place + kPlaceIdAt);
    const std::int32_t latitude = read_i32(place + kPlaceLatitudeAt);
    const std::int32_t longitude = read_i32(place + kPlaceLongitudeAt);
    const std::uint16_t region = read_u16(place + kPlaceRegionAt);
    // Ids must strictly rise, which also rules out duplicates. The latitude limits are exclusive
    // and the longitude limits inclusive. A region may be absent, but country and zone are
    // required.
    if ((i > 0 && id <= previous_id) || latitude <= -kMicrodegrees90 ||
        latitude >= kMicrodegrees90 || longitude < -kMicrodegrees180 ||
        longitude > kMicrodegrees180 || !string_ok(place + kPlaceNameAt) ||
        !string_ok(place + kPlaceLocalNameAt) || (region != kNone && region >= data.region_count) ||
        read_u16(place + kPlaceCountryAt) >= data.country_count ||
        read_u16(place + kPlaceZoneAt) >= data.zone_count || read_u16(place + kPlaceFlagsAt) != 0) {
      return false;
    }
    previous_id = id;
  }
  for (std::uint32_t i = 0; i < data.key_count; ++i) {
    const unsigned char* key = data.key(i);
    // The kOtherName flag is masked off before the index is compared. Equal neighbouring names
    // pass, since places can share a name. Both offsets given to text_at are already proved: the
    // earlier key's in the previous round, this one's by string_ok just before.
    if (!string_ok(key + kKeyNameAt) ||
        (read_u32(key + kKeyPlaceAt) & ~kOtherName) >= data.place_count ||
        (i > 0 && data.text_at(data.key(i - 1) + kKeyNameAt) > data.text_at(key + kKeyNameAt))) {
      return false;
    }
  }
  for (std::uint32_t i = 0; i < data.region_count; ++i) {
    const unsigned char* region = data.region(i);
    if (!string_ok(region + kRegionPolishAt) || !string_ok(region + kRegionEnglishAt) ||
        read_u32(region + kRegionCountryAt) >= data.country_count) {
      return false;
    }
  }
  for (std::uint32_t i = 0; i < data.country_count; ++i) {
    const unsigned char* country = data.country(i);
    const auto letter = [](unsigned char c) { return c >= 'A' && c <= 'Z'; };
    if (!letter(country[0]) || !letter(country[1]) || country[2] != 0 || country[3] != 0 ||
        !string_ok(country + kCountryPolishAt) || !string_ok(country + kCountryEnglishAt)) {
      return false;
    }
  }
  for (std::uint32_t i = 0; i < data.zone_count; ++i) {
    if (!string_ok(data.base + data.zones_at + std::size_t{i} * kZoneSize)) return false;
  }
  return true;
}

}  // namespace

// Copies the bytes, so the caller may release its buffer afterwards. base points into the copy
// inside the same AtlasData, which is why the object is shared by pointer and not copied.
std::variant<Atlas, AtlasError> Atlas::from_bytes(const unsigned char* bytes, std::size_t size) {
  auto data = std::make_shared<AtlasData>();
  data->copy.assign(bytes, bytes + size);
  data->base = data->copy.data();
  data->size = size;
  return take(std::move(data));
}

std::variant<Atlas, AtlasError> Atlas::open(const std::filesystem::path& path) {
  auto data = std::make_shared<AtlasData>();
  if (const auto error = map_file(path, *data)) return *error;
  return take(std::move(data));
}

std::variant<Atlas, AtlasError> Atlas::take(std::shared_ptr<detail::AtlasData> data) {
  const unsigned char* bytes = data->base;
  const std::size_t size = data->size;
  const auto error = [](AtlasError::Kind kind) { return AtlasError{kind}; };
  // Tested before the header length, so a short foreign file is reported as bad_magic; one too
  // short even for the magic counts as truncated.
  if (size >= sizeof kMagic && !std::equal(std::begin(kMagic), std::end(kMagic), bytes)) {
    return error(AtlasError::Kind::bad_magic);
  }
  if (size < kHeaderSize) return error(AtlasError::Kind::truncated);
  if (read_u32(bytes + kVersionAt) != kFormatVersion) return error(AtlasError::Kind::bad_version);
  const std::uint32_t file_size = read_u32(bytes + kFileSizeAt);
  // Fewer bytes than the header states mean a cut file, more mean a wrong layout.
  if (size < file_size) return error(AtlasError::Kind::truncated);
  if (size > file_size || file_size > kLargestFile) return error(AtlasError::Kind::bad_layout);
  // Compared before any count or offset is used, so ordinary damage is reported as a checksum
  // error and not as a bad layout.
  if (atlas_checksum(bytes, size) != read_u64(bytes + kChecksumAt)) {
    return error(AtlasError::Kind::bad_checksum);
  }
  if (!check_layout(*data, file_size) || !check_strings(*data) || !check_records(*data)) {
    return error(AtlasError::Kind::bad_layout);
  }
  Atlas atlas;
  atlas.data_ = std::move(data);
  return atlas;
}

// An Atlas that holds no data reports zero places.
std::size_t Atlas::place_count() const { return data_ ? data_->place_count : 0; }

}  // namespace houses::atlas
