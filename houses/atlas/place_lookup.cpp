#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "atlas/atlas.h"
#include "atlas/detail/atlas_data.h"
#include "atlas/detail/name_folding.h"

namespace houses::atlas {
namespace {

using namespace detail;

constexpr std::size_t kSuggestions = 20;  // places named for a text that names none
constexpr double kPerDegree = 1e6;        // the file keeps millionths of a degree
constexpr std::string_view kVoivodeship = "wojewodztwo ";  // folded, as typed before the name

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Place place_of(const AtlasData& data, std::uint32_t index) {
  const unsigned char* record = data.place(index);
  Place place;
  place.geonames_id = read_u32(record + kPlaceIdAt);
  place.name = data.text_at(record + kPlaceNameAt);
  place.local_name = data.text_at(record + kPlaceLocalNameAt);
  place.latitude = static_cast<std::int32_t>(read_u32(record + kPlaceLatitudeAt)) / kPerDegree;
  place.longitude = static_cast<std::int32_t>(read_u32(record + kPlaceLongitudeAt)) / kPerDegree;
  place.population = read_u32(record + kPlacePopulationAt);
  const unsigned char* country = data.country(read_u16(record + kPlaceCountryAt));
  place.country_code = std::string(reinterpret_cast<const char*>(country), 2);
  place.country = data.text_at(country + kCountryPolishAt);
  if (place.country.empty()) place.country = data.text_at(country + kCountryEnglishAt);
  if (place.country.empty()) place.country = place.country_code;
  if (const std::uint16_t region = read_u16(record + kPlaceRegionAt); region != kNone) {
    place.region = data.text_at(data.region(region) + kRegionPolishAt);
    if (place.region.empty()) place.region = data.text_at(data.region(region) + kRegionEnglishAt);
  }
  place.zone =
      data.text(read_u32(data.base + data.zones_at + read_u16(record + kPlaceZoneAt) * kZoneSize));
  return place;
}

// Whether `qualifier` (folded) names the place's region or country.
bool qualifies(const AtlasData& data, std::uint32_t index, std::string_view qualifier) {
  const unsigned char* record = data.place(index);
  const unsigned char* country = data.country(read_u16(record + kPlaceCountryAt));
  const std::string code = fold_name(std::string_view(reinterpret_cast<const char*>(country), 2));
  if (qualifier == code || qualifier == fold_name(data.text_at(country + kCountryPolishAt)) ||
      qualifier == fold_name(data.text_at(country + kCountryEnglishAt))) {
    return true;
  }
  const std::uint16_t region = read_u16(record + kPlaceRegionAt);
  if (region == kNone) return false;
  std::string_view unprefixed = qualifier;
  if (unprefixed.starts_with(kVoivodeship)) unprefixed.remove_prefix(kVoivodeship.size());
  const std::string polish = fold_name(data.text_at(data.region(region) + kRegionPolishAt));
  const std::string english = fold_name(data.text_at(data.region(region) + kRegionEnglishAt));
  return (!polish.empty() && (qualifier == polish || unprefixed == polish)) ||
         (!english.empty() && qualifier == english);
}

struct Hit {
  std::uint32_t place;
  Match match;
  std::uint32_t population;
};

// The first key not below `name` (a binary search).
std::uint32_t first_key_from(const AtlasData& data, std::string_view name) {
  std::uint32_t low = 0, high = data.key_count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (data.text_at(data.key(middle) + kKeyNameAt) < name) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// Every key whose folded name is `name`, or whose ordinary name begins
// with it as whole words: the run of keys from the first not below it.
void collect(const AtlasData& data, std::string_view name, std::vector<Hit>& hits) {
  for (std::uint32_t i = first_key_from(data, name); i < data.key_count; ++i) {
    const std::string_view key = data.text_at(data.key(i) + kKeyNameAt);
    if (!key.starts_with(name)) break;
    const bool other = (read_u32(data.key(i) + kKeyPlaceAt) & kOtherName) != 0;
    Match match;
    if (key.size() == name.size()) {
      match = other ? Match::other_name : Match::name;
    } else if (key[name.size()] == ' ' && !other) {
      match = Match::name_begins;  // only ordinary names: other names begin with too much
    } else {
      continue;  // "krakowiec" does not begin with the word "krakow"
    }
    const std::uint32_t place = read_u32(data.key(i) + kKeyPlaceAt) & ~kOtherName;
    hits.push_back({place, match, read_u32(data.place(place) + kPlacePopulationAt)});
  }
}

// As collect(), for a search as one types: every ordinary name that begins
// with `name`, whole words or not, and the other names equal to it.
void collect_beginnings(const AtlasData& data, std::string_view name, std::vector<Hit>& hits) {
  for (std::uint32_t i = first_key_from(data, name); i < data.key_count; ++i) {
    const std::string_view key = data.text_at(data.key(i) + kKeyNameAt);
    if (!key.starts_with(name)) break;
    const bool other = (read_u32(data.key(i) + kKeyPlaceAt) & kOtherName) != 0;
    const bool whole = key.size() == name.size();
    if (other && !whole) continue;  // other names begin with too much
    const Match match = !whole ? Match::name_begins : other ? Match::other_name : Match::name;
    const std::uint32_t place = read_u32(data.key(i) + kKeyPlaceAt) & ~kOtherName;
    hits.push_back({place, match, read_u32(data.place(place) + kPlacePopulationAt)});
  }
}

// Best match of each place once; then best match first, most populous
// first, lower id first.
void order(std::vector<Hit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.place != b.place ? a.place < b.place : a.match < b.match;
  });
  hits.erase(std::unique(hits.begin(), hits.end(),
                         [](const Hit& a, const Hit& b) { return a.place == b.place; }),
             hits.end());
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.match != b.match) return a.match < b.match;
    if (a.population != b.population) return a.population > b.population;
    return a.place < b.place;
  });
}

std::optional<std::uint32_t> place_with_id(const AtlasData& data, std::string_view digits) {
  std::uint32_t id = 0;
  const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (status != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  std::uint32_t low = 0, high = data.place_count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const std::uint32_t at = read_u32(data.place(middle) + kPlaceIdAt);
    if (at == id) return middle;
    if (at < id) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

using Collector = void (*)(const AtlasData&, std::string_view, std::vector<Hit>&);

// All hits of "name[, qualifier]" or of a place id, ordered.
std::vector<Hit> search(const AtlasData& data, std::string_view text,
                        Collector collect_names = collect) {
  std::vector<Hit> hits;
  text = trim(text);
  if (all_digits(text)) {
    if (const auto place = place_with_id(data, text)) hits.push_back({*place, Match::name, 0});
    return hits;
  }
  const std::size_t comma = text.rfind(',');
  const std::string name = fold_name(text.substr(0, comma));
  const std::string qualifier =
      comma == std::string_view::npos ? std::string() : fold_name(text.substr(comma + 1));
  if (name.empty()) return hits;
  collect_names(data, name, hits);
  if (!qualifier.empty()) {
    std::erase_if(hits, [&](const Hit& hit) { return !qualifies(data, hit.place, qualifier); });
  }
  order(hits);
  return hits;
}

}  // namespace

std::vector<Candidate> Atlas::find(std::string_view text, std::size_t limit) const {
  std::vector<Candidate> found;
  if (!data_) return found;
  for (const Hit& hit : search(*data_, text)) {
    if (found.size() == limit) break;
    found.push_back({place_of(*data_, hit.place), hit.match});
  }
  return found;
}

Resolution Atlas::resolve(std::string_view text) const {
  if (!data_) return NotFound{};
  const std::vector<Hit> hits = search(*data_, text);
  const auto exact = std::find_if(hits.begin(), hits.end(),
                                  [](const Hit& hit) { return hit.match == Match::name_begins; });
  if (exact == hits.begin()) {
    NotFound none;
    for (auto hit = hits.begin(); hit != hits.end() && none.suggestions.size() < kSuggestions;
         ++hit) {
      none.suggestions.push_back({place_of(*data_, hit->place), hit->match});
    }
    return none;
  }
  // The best level of match present decides; a second place at that level
  // makes the text ambiguous. A place found only by one of its other names
  // is not taken while other places' names begin with the text ("Gorzów":
  // a name of Gorzów Śląski, and the beginning of Gorzów Wielkopolski).
  const Match best = hits.front().match;
  const std::size_t at_best = static_cast<std::size_t>(
      std::count_if(hits.begin(), exact, [&](const Hit& hit) { return hit.match == best; }));
  const bool others_begin = exact != hits.end();
  if (at_best == 1 && (best == Match::name || !others_begin)) {
    return place_of(*data_, hits.front().place);
  }
  Ambiguous ambiguous;
  const auto last = best == Match::name ? exact : hits.end();
  for (auto hit = hits.begin(); hit != last; ++hit) {
    ambiguous.candidates.push_back({place_of(*data_, hit->place), hit->match});
  }
  return ambiguous;
}

std::vector<Candidate> Atlas::complete(std::string_view text, std::size_t limit) const {
  std::vector<Candidate> found;
  if (!data_) return found;
  for (const Hit& hit : search(*data_, text, collect_beginnings)) {
    if (found.size() == limit) break;
    found.push_back({place_of(*data_, hit.place), hit.match});
  }
  return found;
}

std::string Atlas::picking_text(const Place& place) const {
  std::vector<std::string> texts = {place.name};
  if (!place.region.empty()) texts.push_back(place.name + ", " + place.region);
  texts.push_back(place.name + ", " + place.country);
  for (const std::string& text : texts) {
    const Pick chosen = pick(text);
    const Place* taken = std::get_if<Place>(&chosen.resolution);
    if (taken && taken->geonames_id == place.geonames_id && chosen.passed_over.empty() &&
        !chosen.by_beginning) {
      return text;
    }
  }
  return std::to_string(place.geonames_id);
}

Pick Atlas::pick(std::string_view text) const {
  Pick pick;
  pick.resolution = resolve(text);
  if (!data_) return pick;
  if (auto* ambiguous = std::get_if<Ambiguous>(&pick.resolution)) {
    // A place of exactly this name (its own or another of its names), ten
    // times as populous as every other candidate, is taken.
    std::vector<Candidate>& candidates = ambiguous->candidates;
    const bool exact = candidates.front().match != Match::name_begins;
    const std::uint32_t first = candidates.front().place.population;
    const bool dominant =
        first > 0 && std::all_of(candidates.begin() + 1, candidates.end(), [&](const Candidate& c) {
          return static_cast<std::uint64_t>(c.place.population) * kTakenForPopulation <= first;
        });
    if (exact && candidates.size() > 1 && dominant) {
      Place taken = std::move(candidates.front().place);
      pick.passed_over.assign(std::make_move_iterator(candidates.begin() + 1),
                              std::make_move_iterator(candidates.end()));
      pick.resolution = std::move(taken);
    }
    return pick;
  }
  if (std::holds_alternative<NotFound>(pick.resolution)) {
    // The beginnings of names, as find() lists them.
    std::vector<Candidate> begun;
    for (const Hit& hit : search(*data_, text)) {
      if (hit.match != Match::name_begins) return pick;  // not a mere beginning
      begun.push_back({place_of(*data_, hit.place), hit.match});
    }
    if (begun.size() == 1) {
      pick.resolution = std::move(begun.front().place);
      pick.by_beginning = true;
    } else if (begun.size() > 1) {
      pick.resolution = Ambiguous{std::move(begun)};
    }
  }
  return pick;
}

}  // namespace houses::atlas
