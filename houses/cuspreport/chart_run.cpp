#include "cuspreport/chart_run.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/destination.h"
#include "cuspreport/place_lookup.h"
#include "cuspreport/program.h"
#include "cuspreport/standard_streams.h"
#include "cuspreport/summary.h"
#include "cuspreport/zone_from_database.h"
#include "files/text_stream.h"
#include "streams/diagnostics.h"
#include "streams/standard_output.h"

namespace houses::cuspreport {
namespace {

// Where a format goes when -o is not given: the report to "dwady.txt", as
// the dialog writes it, the machine-readable forms and the wheel to
// standard output.
std::string default_output(Format format) { return format == Format::kText ? "dwady.txt" : "-"; }

// "brak opcji --time, --lon i --lat (--place MIEJSCOWOŚĆ podaje --zone, --lon
// i --lat)": every option a chart still needs, in one message.
std::string missing_options_message(const std::vector<Field>& missing, bool place_given) {
  std::string text = "brak opcji ";
  bool place_would_give = false, summer = false;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (i > 0) text += i + 1 == missing.size() ? " i " : ", ";
    text += option_name(missing[i]);
    const Field f = missing[i];
    place_would_give =
        place_would_give || f == Field::kZone || f == Field::kLon || f == Field::kLat;
    summer = summer || f == Field::kSummer;
  }
  std::vector<std::string> why;
  if (place_would_give && !place_given)
    why.push_back("--place MIEJSCOWOŚĆ podaje --zone, --lon i --lat");
  if (summer) why.push_back(std::string(kSummerRequired) + ": --summer tak lub --summer nie");
  for (std::size_t i = 0; i < why.size(); ++i) text += (i == 0 ? " (" : "; ") + why[i];
  if (!why.empty()) text += ')';
  return text;
}

// The message for a wrong birth value given as an option.
std::string option_error_message(const FieldError& error) {
  const std::string option = option_name(error.field);
  if (!error.given) return "brak opcji " + option + " (" + error.what + ")";
  return "opcja " + option + ": " + wrong_value_text(*error.given, error.what);
}

}  // namespace

int run_chart(const Options& options) {
  BirthFields fields = options.birth_fields();
  std::optional<PlaceFields> place;
  if (options.place) {
    auto found = place_fields(*options.place);
    if (const int* status = std::get_if<int>(&found)) return *status;
    place = std::move(std::get<PlaceFields>(found));
    // --lon, --lat and --zone given as well override the place's; without
    // --zone the place's clock at the birth's time gives the offset.
    if (!fields[Field::kLon]) fields[Field::kLon] = place->lon;
    if (!fields[Field::kLat]) fields[Field::kLat] = place->lat;
    fields.place = &place->on_map;
  }
  if (const std::vector<Field> missing = missing_fields(fields); !missing.empty()) {
    return usage_failure(missing_options_message(missing, options.place.has_value()));
  }
  auto record = birth_record_from(fields);
  if (const FieldError* error = std::get_if<FieldError>(&record)) {
    return usage_failure(option_error_message(*error));
  }
  BirthRecord& birth = std::get<BirthRecord>(record);
  if (place) {
    birth.place = place->place;
    birth.longitude.from_atlas = !options.fields[static_cast<int>(Field::kLon)];
    birth.latitude.from_atlas = !options.fields[static_cast<int>(Field::kLat)];
    birth.notes.insert(birth.notes.begin(), place->notes.begin(), place->notes.end());
  }

  // Before any computing: a file that cannot be replaced is known at once.
  const std::string output = options.output.value_or(default_output(options.format));
  Destination destination(output);
  if (!destination.open()) {
    report_error(kProgramName,
                 "nie można utworzyć " + destination.shown_name() + ": " + destination.reason());
    return 1;
  }
  Chart chart = compute_chart(birth);
  if (options.planets) add_planets(chart, options.orbs);
  if (options.time_window) add_time_windows(chart, birth_clock(birth), options.uncertainty);
  // A PNG or PDF whose renderer cannot be loaded leaves the file as it was.
  const std::optional<drawing::Rendering> rendering =
      render_chart(options.format, birth, chart, options.mono);
  if (rendering && !rendering->error.empty()) {
    report_error(kProgramName, rendering->error);
    return 1;
  }
  const bool written =
      rendering ? destination.sink().write(rendering->bytes)
                : write_chart(destination.sink(), options.format, birth, chart, options.contents());
  if (!written || !destination.commit()) {
    report_error(kProgramName,
                 "błąd zapisu " + destination.shown_name() + ": " + destination.reason());
    return 1;
  }
  if (!options.quiet && !destination.is_standard_output()) {
    return write_product(kProgramName, chart_summary(chart, output, birth.name.value_or("")));
  }
  return 0;
}

}  // namespace houses::cuspreport
