/*
 * Turns the kept places and the two name catalogues into the bytes of the atlas file. build_atlas
 * sorts the places, numbers the countries, regions and zones, and then makes fixed-size records
 * whose texts are offsets into one StringPool. The pool grows until the last record is made, so it
 * is appended as the last section. The header is filled in as the sections are joined, and the
 * checksum is written at the very end. Order, ranges and permitted characters here must agree with
 * what the reader accepts.
 */
#include "atlas/build/atlas_writer.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "atlas/detail/atlas_format.h"
#include "atlas/detail/name_folding.h"
#include "text/text.h"

namespace houses::atlas::build {
namespace {

using namespace houses::atlas::detail;

constexpr std::size_t kLongestKey = 100;  // longer "names" in the data are descriptions
constexpr std::string_view kVoivodeship = "Województwo ";

// The string pool: each distinct text once, in order of first use.
class StringPool {
 public:
  // Seeding the pool means it is never without bytes, which the reader would refuse.
  StringPool() { add(""); }
  std::uint32_t add(const std::string& text) {
    // The current size is the offset a new text would get; a known text keeps its earlier one. A
    // three-byte text placed at 10 puts the next new text at 14, after the closing zero.
    const auto [at, added] = offsets_.emplace(text, static_cast<std::uint32_t>(bytes_.size()));
    if (added) {
      bytes_.insert(bytes_.end(), text.begin(), text.end());
      bytes_.push_back(0);
    }
    return at->second;
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::map<std::string, std::uint32_t> offsets_;
  std::vector<unsigned char> bytes_;
};

// Writes the low byte first, so 0x1234 becomes 34 12, over bytes that must already exist. Higher
// bits are dropped silently, so callers have to keep values within 16 bits.
void put_u16(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<unsigned char>(value);
  out[at + 1] = static_cast<unsigned char>(value >> 8);
}
void put_u32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// UTF-8 without a character that a text written from the atlas may not
// carry (the reader refuses an atlas with any such string).
bool is_printable(std::string_view text) {
  // The walk reports whether the text decodes, the flag whether its characters are allowed. The
  // call must stay left of && so that the flag is final when it is read.
  bool printable = true;
  return text::for_each_character(text, text::Utf8Policy::kStrict,
                                  [&](const text::Utf8Character& character) {
                                    printable = printable && !text::is_unprintable(character.code);
                                  }) &&
         printable;
}

// A catalog's name, or "" where it has none or one that cannot be printable.
std::string catalog_text(const Catalog& catalog, const std::string& id) {
  const auto found = catalog.find(id);
  // An unprintable name is treated as absent, so one bad catalogue entry costs that name and not
  // the whole atlas.
  if (found == catalog.end() || !is_printable(found->second)) return std::string();
  return found->second;
}

// A name in Latin letters (with their diacritics), digits, spaces and
// punctuation only: the names a Polish user can type.
bool is_latin_script(std::string_view name) {
  // Judges lead bytes and steps over what follows without checking it; valid UTF-8 is left to
  // is_printable. In "Łódź" the leads C5, C3 and C5 each take one more byte along, while a
  // Cyrillic lead such as D0 ends in false.
  for (std::size_t at = 0; at < name.size(); ++at) {
    const unsigned char byte = static_cast<unsigned char>(name[at]);
    if (byte < 0x80) continue;
    // Lead bytes of U+0080 to U+024F and of U+1E00 to U+1EFF (E1 B8-BB),
    // combining marks U+0300-036F (CC, CD), punctuation U+2000-206F (E2 80-81).
    if (byte >= 0xC2 && byte <= 0xC9) {
      ++at;
      continue;
    }
    if (byte == 0xCC || byte == 0xCD) {
      ++at;
      continue;
    }
    // These leads open three-byte characters, and only the second byte tells the block; a name
    // that stops right after the lead is refused.
    if (at + 1 < name.size()) {
      const unsigned char next = static_cast<unsigned char>(name[at + 1]);
      if ((byte == 0xE1 && next >= 0xB8 && next <= 0xBB) || (byte == 0xE2 && next <= 0x81)) {
        at += 2;
        continue;
      }
    }
    return false;
  }
  return true;
}

// Codes of airports and the like ("VIE", "WAW") are no names to look for.
bool is_code(std::string_view name) {
  // The limit is in bytes: "WAW" is a code, "Waw" is not, and "ŁÓDŹ" is not, having seven bytes.
  // The test is used on alternate names only, so a place really called by such a name keeps its
  // ordinary key.
  if (name.size() > 4) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// One search entry: a folded name and the index of the place it leads to. A place has one for each
// distinct folded form that is kept.
struct Key {
  std::string folded;
  bool other = false;
  std::uint32_t population = 0;
  std::uint32_t place = 0;
  // Orders by name, then ordinary names before others, then larger places first, with the place
  // index settling ties. Inverting the population makes the ascending sort descend: 5000 becomes
  // 4294962295, ahead of 1000 as 4294966295. The tuple views folded, so it must not outlive the
  // key.
  auto order() const { return std::tuple(std::string_view(folded), other, ~population, place); }
};

struct Region {
  std::string polish;
  std::string english;
  std::uint32_t country = 0;
};

}  // namespace

bool belongs_in_atlas(const GeonamesPlace& place) {
  // Not at a pole, where no house can be drawn; names fit for any output.
  constexpr std::int64_t kPole = 90'000'000;
  if (place.latitude <= -kPole || place.latitude >= kPole) return false;
  // These texts end up in the file or serve as lookup codes, so a bad one drops the place.
  // Alternate names are not tested here because build_atlas filters them one by one.
  if (!is_printable(place.name) || !is_printable(place.ascii_name) || !is_printable(place.zone) ||
      !is_printable(place.country_code) || !is_printable(place.admin1_code)) {
    return false;
  }
  return place.country_code == "PL" || place.population >= kWorldPopulation;
}

std::vector<unsigned char> build_atlas(std::vector<GeonamesPlace> places, const Catalog& polish,
                                       const Catalog& english) {
  // A place's index is its rank by id, which gives the rising ids the reader demands. Sorting also
  // brings duplicates side by side, so one pass over neighbours finds them.
  std::sort(places.begin(), places.end(),
            [](const auto& a, const auto& b) { return a.geonames_id < b.geonames_id; });
  for (std::size_t i = 1; i < places.size(); ++i) {
    if (places[i].geonames_id == places[i - 1].geonames_id) {
      throw std::invalid_argument("geonames id " + std::to_string(places[i].geonames_id) +
                                  " twice");
    }
  }

  // Countries, regions and zones, each ordered by its code or name.
  std::map<std::string, std::uint32_t> countries;
  std::map<std::string, std::uint32_t> regions;  // "PL.78" → index
  std::map<std::string, std::uint32_t> zones;
  // This pass only collects distinct codes with 0 in place of an index. Numbering has to wait for
  // the full maps, since a later place can bring a code that sorts before the earlier ones.
  for (const GeonamesPlace& place : places) {
    countries.emplace(place.country_code, 0);
    zones.emplace(place.zone, 0);
    const std::string region = place.country_code + "." + place.admin1_code;
    // A region that neither catalogue knows is left out, and its places are later written with
    // kNone.
    if (!place.admin1_code.empty() && (polish.count(region) != 0 || english.count(region) != 0)) {
      regions.emplace(region, 0);
    }
  }
  std::uint32_t next = 0;
  // Maps iterate in key order, so with DE, FR and PL present PL gets 2, whatever order the places
  // came in.
  for (auto& [code, index] : countries) index = next++;
  next = 0;
  for (auto& [code, index] : regions) index = next++;
  next = 0;
  for (auto& [name, index] : zones) index = next++;
  // Must come before the indexes are written, as put_u16 would cut a larger one without notice.
  if (countries.size() >= kNone || regions.size() >= kNone || zones.size() >= kNone) {
    throw std::length_error("too many countries, regions or zones");
  }

  StringPool pool;
  std::vector<unsigned char> place_records(places.size() * kPlaceSize);
  std::vector<Key> keys;
  for (std::uint32_t index = 0; index < places.size(); ++index) {
    const GeonamesPlace& place = places[index];
    const std::string id = std::to_string(place.geonames_id);
    const std::string polish_name = catalog_text(polish, id);
    const std::string english_name = catalog_text(english, id);
    const std::string region = place.country_code + "." + place.admin1_code;
    const auto found_region = regions.find(region);

    const std::size_t at = index * kPlaceSize;
    put_u32(place_records, at + kPlaceIdAt, place.geonames_id);
    put_u32(place_records, at + kPlaceLatitudeAt, static_cast<std::uint32_t>(place.latitude));
    put_u32(place_records, at + kPlaceLongitudeAt, static_cast<std::uint32_t>(place.longitude));
    put_u32(place_records, at + kPlacePopulationAt, place.population);
    // The Polish name is preferred and the table's own name fills in. When both are the same text,
    // the two fields share one pool offset.
    put_u32(place_records, at + kPlaceNameAt,
            pool.add(polish_name.empty() ? place.name : polish_name));
    put_u32(place_records, at + kPlaceLocalNameAt, pool.add(place.name));
    put_u16(place_records, at + kPlaceRegionAt,
            found_region == regions.end() ? kNone : found_region->second);
    put_u16(place_records, at + kPlaceCountryAt, countries.at(place.country_code));
    put_u16(place_records, at + kPlaceZoneAt, zones.at(place.zone));
    put_u16(place_records, at + kPlaceFlagsAt, 0);

    // The ordinary names first; another name only where it folds to
    // something new for this place.
    std::set<std::string> seen;
    // seen starts empty for each place, so spellings that fold alike give one key, and the first
    // to arrive decides whether it is ordinary or other. A name that folds to nothing or to more
    // than 100 bytes gets no key, but the place record keeps it.
    const auto add_key = [&](const std::string& name, bool other) {
      std::string folded = fold_name(name);
      if (folded.empty() || folded.size() > kLongestKey || !seen.insert(folded).second) return;
      keys.push_back({std::move(folded), other, place.population, index});
    };
    for (const std::string* name : {&place.name, &place.ascii_name, &polish_name, &english_name}) {
      add_key(*name, false);
    }
    for (const std::string& alternate : place.alternate_names) {
      if (is_latin_script(alternate) && !is_code(alternate) && is_printable(alternate)) {
        add_key(alternate, true);
      }
    }
  }
  // The reader refuses keys whose names are out of order, so the records below must be made from
  // the sorted list.
  std::sort(keys.begin(), keys.end(),
            [](const Key& a, const Key& b) { return a.order() < b.order(); });

  std::vector<unsigned char> key_records(keys.size() * kKeySize);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    put_u32(key_records, i * kKeySize + kKeyNameAt, pool.add(keys[i].folded));
    // Flag and place index share one field: place 7 is stored as 7 for an ordinary name and as 7 |
    // kOtherName for another.
    put_u32(key_records, i * kKeySize + kKeyPlaceAt,
            keys[i].place | (keys[i].other ? kOtherName : 0));
  }

  std::vector<unsigned char> region_records(regions.size() * kRegionSize);
  for (const auto& [code, index] : regions) {
    std::string polish_name = catalog_text(polish, code);
    // Polish voivodeships go by their adjective: "mazowieckie".
    if (code.starts_with("PL.") && polish_name.starts_with(kVoivodeship)) {
      polish_name.erase(0, kVoivodeship.size());
    }
    const std::size_t at = index * kRegionSize;
    put_u32(region_records, at + kRegionPolishAt, pool.add(polish_name));
    put_u32(region_records, at + kRegionEnglishAt, pool.add(catalog_text(english, code)));
    // A region code such as "PL.78" starts with its two-letter country. The lookup cannot fail,
    // because the first pass added the country along with the region.
    put_u32(region_records, at + kRegionCountryAt, countries.at(code.substr(0, 2)));
  }

  std::vector<unsigned char> country_records(countries.size() * kCountrySize);
  for (const auto& [code, index] : countries) {
    const std::size_t at = index * kCountrySize;
    // Relies on codes of two characters, which the table reader enforces. The rest of the code
    // field stays zero from the vector's construction, as the reader requires.
    country_records[at] = static_cast<unsigned char>(code[0]);
    country_records[at + 1] = static_cast<unsigned char>(code[1]);
    put_u32(country_records, at + kCountryPolishAt, pool.add(catalog_text(polish, code)));
    put_u32(country_records, at + kCountryEnglishAt, pool.add(catalog_text(english, code)));
  }

  std::vector<unsigned char> zone_records(zones.size() * kZoneSize);
  // The last texts enter the pool here; its size is recorded below and must not change afterwards.
  for (const auto& [name, index] : zones) put_u32(zone_records, index * kZoneSize, pool.add(name));

  // Header, then the sections in their fixed order.
  std::vector<unsigned char> file(kHeaderSize);
  std::copy(std::begin(kMagic), std::end(kMagic), file.begin());
  // The offset is taken before the insert, while the file's size is still the section's start. A
  // count_at of 0 means there is no record count to store, as for the strings, whose size in bytes
  // is written separately.
  const auto section = [&](std::size_t count_at, std::size_t offset_at, std::size_t count,
                           const std::vector<unsigned char>& records) {
    if (count_at != 0) put_u32(file, count_at, static_cast<std::uint32_t>(count));
    put_u32(file, offset_at, static_cast<std::uint32_t>(file.size()));
    file.insert(file.end(), records.begin(), records.end());
  };
  section(kPlaceCountAt, kPlacesAt, places.size(), place_records);
  section(kKeyCountAt, kKeysAt, keys.size(), key_records);
  section(kRegionCountAt, kRegionsAt, regions.size(), region_records);
  section(kCountryCountAt, kCountriesAt, countries.size(), country_records);
  section(kZoneCountAt, kZonesAt, zones.size(), zone_records);
  put_u32(file, kStringsSizeAt, static_cast<std::uint32_t>(pool.bytes().size()));
  section(0, kStringsAt, 0, pool.bytes());
  // Throws rather than return an atlas that the reader would refuse for its size.
  if (file.size() > kLargestFile) throw std::length_error("atlas too large");
  put_u32(file, kVersionAt, kFormatVersion);
  put_u32(file, kFileSizeAt, static_cast<std::uint32_t>(file.size()));
  // Computed after the other header fields are set, while its own field is still zero. The reader
  // computes it with that field filled, so atlas_checksum has to give the same result for both.
  const std::uint64_t checksum = atlas_checksum(file.data(), file.size());
  for (int i = 0; i < 8; ++i)
    file[kChecksumAt + i] = static_cast<unsigned char>(checksum >> (8 * i));
  return file;
}

}  // namespace houses::atlas::build
