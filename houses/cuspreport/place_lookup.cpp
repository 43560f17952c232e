/*
 * Turns the text of a place into birth fields, or into a message and an exit status, with one
 * atlas kept for the whole run. place_fields gets that atlas from run_atlas, has look_up_place
 * settle the text to one place or a refusal, then passes the refusal to usage_failure or reports
 * the notes and hands the fields on. run_find_place needs no single answer and lists the matches
 * instead. Both stop with 1 when there is no atlas, open_atlas having already shown why.
 */
#include "cuspreport/place_lookup.h"

#include <optional>
#include <vector>

#include "atlas/atlas.h"
#include "cuspreport/program.h"
#include "cuspreport/standard_streams.h"
#include "data_files/data_location.h"
#include "streams/diagnostics.h"
#include "streams/standard_output.h"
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
  // std::get yields an lvalue here, so without the move the return would ask for a copy of the
  // atlas.
  return std::move(std::get<atlas::Atlas>(opened));
}

// Writes at most kListed lines, then the number left out: 53 candidates give 50 lines and "  ... i
// 3 innych". No candidates give an empty string, which place_fields takes as nothing to list.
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

std::string one_line(const atlas::Place& place) {
  std::string text = place.name;
  if (!place.region.empty()) text += ", " + place.region;
  text += ", " + place.country + " [id " + std::to_string(place.geonames_id) + "]";
  return text;
}

// The note naming the places of the same name passed over for the most
// populous one.
std::string passed_over_note(std::string_view text, const atlas::Place& taken,
                             const std::vector<atlas::Candidate>& others) {
  // With 8 places passed over, the note names 5 and adds " i 3 innych". Nothing here compares
  // populations, so the wording "ten times more" has to agree with the rule by which Atlas::pick
  // fills passed_over.
  constexpr std::size_t kNamed = 5;
  std::string note = "„" + echoed(text) + "”: przyjęto " + one_line(taken) + ", " +
                     std::to_string(taken.population) +
                     " mieszk., co najmniej dziesięć razy więcej niż każda inna miejscowość tej "
                     "nazwy; inne: ";
  for (std::size_t i = 0; i < others.size() && i < kNamed; ++i) {
    note += (i > 0 ? "; " : "") + one_line(others[i].place);
  }
  if (others.size() > kNamed) {
    note += " i " + std::to_string(others.size() - kNamed) + " innych";
  }
  return note + " (inną wskaż, dodając region lub kraj po przecinku albo podając id).";
}

}  // namespace

const atlas::Atlas* run_atlas() {
  // Initialised on the first call only. A failed open is kept too, as an empty optional, so later
  // calls return null without trying again or repeating the message.
  static const std::optional<atlas::Atlas> atlas = open_atlas();
  return atlas ? &*atlas : nullptr;
}

std::variant<PlaceFields, PlaceRefusal> look_up_place(const atlas::Atlas& atlas,
                                                      std::string_view text) {
  atlas::Pick pick = atlas.pick(text);
  const std::string given = "„" + echoed(text) + "”";
  if (const auto* ambiguous = std::get_if<atlas::Ambiguous>(&pick.resolution)) {
    return PlaceRefusal{given + " pasuje do kilku miejscowości (" +
                            std::to_string(ambiguous->candidates.size()) + ")",
                        list_of(ambiguous->candidates)};
  }
  if (const auto* none = std::get_if<atlas::NotFound>(&pick.resolution)) {
    return PlaceRefusal{"w atlasie nie ma miejscowości " + given, list_of(none->suggestions)};
  }
  // std::get throws on any other alternative, so the ambiguous and not-found cases must have
  // returned before this line.
  const atlas::Place& place = std::get<atlas::Place>(pick.resolution);
  PlaceFields fields;
  fields.lon = text::shortest(place.longitude);
  fields.lat = text::shortest(place.latitude);
  fields.zone = place.zone;
  fields.place = BirthPlace{place.name, place.region, place.country, place.geonames_id};
  fields.on_map = PlaceOnMap{place.name, place.local_name, place.country_code, place.zone};
  // This test and the next are independent, so the fields may carry both notes, one or none.
  if (!pick.passed_over.empty()) {
    fields.notes.push_back(passed_over_note(text, place, pick.passed_over));
  }
  if (pick.by_beginning) {
    fields.notes.push_back(given + ": przyjęto " + one_line(place) +
                           ", jedyną miejscowość, której nazwa tak się zaczyna.");
  }
  return fields;
}

std::variant<PlaceFields, int> place_fields(std::string_view text) {
  const atlas::Atlas* atlas = run_atlas();
  if (!atlas) return 1;
  auto found = look_up_place(*atlas, text);
  if (const auto* refusal = std::get_if<PlaceRefusal>(&found)) {
    std::string message = "opcja --place: " + refusal->reason;
    if (!refusal->list.empty()) {
      message += refusal->reason.find("kilku") != std::string::npos
                     ? "; wskaż jedną, dodając region lub kraj po przecinku albo podając jej id:\n"
                     : "; nazwy zaczynające się tak:\n";
      message += refusal->list;
    }
    return usage_failure(message);
  }
  PlaceFields& fields = std::get<PlaceFields>(found);
  for (const std::string& note : fields.notes) report_error(kProgramName, note);
  return std::move(fields);
}

int run_find_place(std::string_view text) {
  const atlas::Atlas* atlas = run_atlas();
  if (!atlas) return 1;
  // Asks for one place more than is shown, so that a 51st match reveals a cut list: 50 lines are
  // printed, then the hint to give a fuller name.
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
  return write_product(kProgramName, list);
}

}  // namespace houses::cuspreport
