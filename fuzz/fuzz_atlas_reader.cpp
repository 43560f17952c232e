// Fuzz target: arbitrary bytes as an atlas file. The reader must refuse
// anything it cannot use without crashing, and whatever it accepts must
// answer lookups with places inside their sections: coordinates in range,
// no more candidates than asked for, and each place offered as one types
// picked again by its picking text. Each input is read as it is (so that
// the checksum refuses it) and again with its checksum made right (so that
// the layout checks behind it are reached). Name folding is checked on the
// input's last bytes as a typed name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_format.h"
#include "atlas/detail/name_folding.h"
#include "text/text.h"

namespace {

using namespace houses::atlas;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// UTF-8 without control characters or noncharacters, as every writer needs.
bool printable(std::string_view text) {
  while (!text.empty()) {
    const houses::text::Utf8Character character = houses::text::decode_utf8(text);
    if (!character.valid || houses::text::is_unprintable(character.code)) return false;
    text.remove_prefix(character.length);
  }
  return true;
}

void check_place(const Place& place) {
  if (!(place.latitude > -90 && place.latitude < 90)) fail("a place at a pole or past it");
  for (const std::string* text :
       {&place.name, &place.local_name, &place.region, &place.country, &place.zone}) {
    if (!printable(*text)) fail("a name a writer may not carry");
  }
  if (!(place.longitude >= -180 && place.longitude <= 180)) fail("longitude out of range");
  if (place.country_code.size() != 2) fail("country code not two letters");
  if (describe_place(place).empty()) fail("empty list line");
}

void check_lookups(const Atlas& atlas, std::string_view text) {
  for (const std::string_view query :
       {text, std::string_view("a"), std::string_view("1"), std::string_view("a, b")}) {
    const std::vector<Candidate> found = atlas.find(query, 5);
    if (found.size() > 5) fail("more candidates than the limit");
    for (const Candidate& candidate : found) check_place(candidate.place);
    const std::vector<Candidate> offered = atlas.complete(query, 5);
    if (offered.size() > 5) fail("more places offered than the limit");
    for (const Candidate& candidate : offered) {
      check_place(candidate.place);
      const Pick picked = atlas.pick(atlas.picking_text(candidate.place));
      const auto* place = std::get_if<Place>(&picked.resolution);
      if (place == nullptr || place->geonames_id != candidate.place.geonames_id) {
        fail("the picking text of an offered place picks another");
      }
    }
    const Resolution resolved = atlas.resolve(query);
    if (const auto* place = std::get_if<Place>(&resolved)) check_place(*place);
    if (const auto* ambiguous = std::get_if<Ambiguous>(&resolved)) {
      if (ambiguous->candidates.empty()) {
        fail("ambiguous without candidates");
      }
      for (const Candidate& candidate : ambiguous->candidates) check_place(candidate.place);
    }
  }
}

void check_folding(std::string_view text) {
  const std::string folded = detail::fold_name(text);
  if (detail::fold_name(folded) != folded) fail("folding is not idempotent");
  if (!folded.empty() && (folded.front() == ' ' || folded.back() == ' ')) {
    fail("folded name with a space at an end");
  }
  if (folded.find("  ") != std::string::npos) fail("folded name with two spaces");
}

void read_atlas(const std::vector<unsigned char>& bytes, std::string_view text) {
  const auto opened = Atlas::from_bytes(bytes.data(), bytes.size());
  if (const auto* atlas = std::get_if<Atlas>(&opened)) check_lookups(*atlas, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  const std::size_t tail = size < 32 ? size : 32;
  const std::string_view text(reinterpret_cast<const char*>(data) + size - tail, tail);
  check_folding(text);
  read_atlas(bytes, text);
  if (size >= detail::kChecksumAt + 8) {
    const std::uint64_t checksum = detail::atlas_checksum(bytes.data(), bytes.size());
    for (int i = 0; i < 8; ++i) {
      bytes[detail::kChecksumAt + i] = static_cast<unsigned char>(checksum >> (8 * i));
    }
    read_atlas(bytes, text);
  }
  return 0;
}
