#include "cuspreport/place_lookup.h"

#include <optional>
#include <vector>

#include "atlas/atlas.h"
#include "cuspreport/program.h"
#include "cuspreport/standard_streams.h"
#include "data_files/data_location.h"
#include "streams/diagnostics.h"
#include "text/text.h"

namespace houses::cuspreport {
namespace {

constexpr std::size_t kListed = 50;  // places listed at most

// The atlas, or nothing after its message.
std::optional<atlas::Atlas> open_atlas() {
  const auto path = atlas::atlas_path(install::executable_directory());
  auto opened = atlas::Atlas::open(path);
  if (auto* error = std::get_if<atlas::AtlasError>(&opened)) {
    report_error(kProgramName, atlas::describe_atlas_error(*error, path));
    return std::nullopt;
  }
  return std::move(std::get<atlas::Atlas>(opened));
}

std::string list_of(const std::vector<atlas::Candidate>& candidates) {
  std::string list;
  for (std::size_t i = 0; i < candidates.size() && i < kListed; ++i) {
    list += "  " + atlas::describe_place(candidates[i].place) + "\n";
  }
  if (candidates.size() > kListed) {
    list += "  ... i " + std::to_string(candidates.size() - kListed) + " innych\n";
  }
  return list;
}

}  // namespace

std::variant<PlaceFields, int> place_fields(std::string_view text) {
  const std::optional<atlas::Atlas> atlas = open_atlas();
  if (!atlas) return 1;
  const atlas::Resolution found = atlas->resolve(text);
  const std::string given = "„" + echoed(text) + "”";
  if (const auto* ambiguous = std::get_if<atlas::Ambiguous>(&found)) {
    return usage_failure("opcja --place: " + given + " pasuje do kilku miejscowości (" +
                         std::to_string(ambiguous->candidates.size()) +
                         "); wskaż jedną, dodając region lub kraj po przecinku albo podając "
                         "jej id:\n" +
                         list_of(ambiguous->candidates));
  }
  if (const auto* none = std::get_if<atlas::NotFound>(&found)) {
    std::string message = "opcja --place: w atlasie nie ma miejscowości " + given;
    if (!none->suggestions.empty())
      message += "; nazwy zaczynające się tak:\n" + list_of(none->suggestions);
    return usage_failure(message);
  }
  const atlas::Place& place = std::get<atlas::Place>(found);
  PlaceFields fields;
  fields.lon = text::shortest(place.longitude);
  fields.lat = text::shortest(place.latitude);
  fields.zone = place.zone;
  fields.place = Place{place.name, place.region, place.country, place.geonames_id};
  fields.on_map = PlaceOnMap{place.name, place.local_name, place.country_code, place.zone};
  return fields;
}

int run_find_place(std::string_view text) {
  const std::optional<atlas::Atlas> atlas = open_atlas();
  if (!atlas) return 1;
  const std::vector<atlas::Candidate> found = atlas->find(text, kListed + 1);
  if (found.empty()) {
    report_error(kProgramName, "w atlasie nie ma miejscowości „" + echoed(text) + "”");
    return 1;
  }
  std::string list;
  for (std::size_t i = 0; i < found.size() && i < kListed; ++i) {
    list += atlas::describe_place(found[i].place) + "\n";
  }
  if (found.size() > kListed) list += "... (podaj dokładniejszą nazwę)\n";
  return print_to_standard_output(list);
}

}  // namespace houses::cuspreport
