// Fuzz target: arbitrary bytes as a command line (arguments separated by
// NUL bytes). The option parser must not crash or throw; a chart it accepts
// must have values in their ranges, and its JSON must be well formed with
// the chart's numbers exactly.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/field_values.h"
#include "cuspreport/options.h"
#include "files/text_stream.h"

namespace {

using namespace houses;
using namespace houses::cuspreport;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Takes a record the parser has accepted. The range tests on doubles are negated comparisons, so a
// NaN fails them instead of slipping through.
void check_record(const BirthRecord& birth) {
  if (!(std::fabs(birth.longitude.degrees) <= 180)) fail("longitude out of range");
  if (!(std::fabs(birth.latitude.degrees) < 90)) fail("latitude out of range");
  if (!(std::fabs(birth.utc_offset_hours) <= 14)) fail("offset out of range");
  if (birth.date.year < 1 || birth.date.year > 9999) fail("year out of range");
  // The last valid day depends on the month, the year and the record's calendar, since leap years
  // differ between calendars.
  if (birth.date.day < 1 ||
      birth.date.day > days_in_month(birth.date.year, birth.date.month, birth.calendar)) {
    fail("day that does not exist");
  }
  if (!(birth.G >= 0 && birth.G < 24 && birth.M >= 0 && birth.M < 60 && birth.S >= 0 &&
        birth.S <= 60)) {
    fail("clock time out of range");
  }

  const Chart chart = compute_chart(birth);
  std::string json;
  append_record(json, ChartFormat::kJson, birth, chart, {});
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line can report by name.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) fail("JSON that does not parse");
  // Exact equality is intended: the JSON must carry enough digits for the same double to be read
  // back.
  if (parsed["julian_day"].get<double>() != chart.julian_day) fail("Julian Day not read back");
  for (int i = 0; i < kDwady; ++i) {
    // JSON has no number for infinity or NaN, and asking for a double where there is none would
    // throw, so such points are skipped.
    if (std::isfinite(chart.domy[i]) && parsed["dwady"][i].get<double>() != chart.domy[i]) {
      fail("dwada not read back");
    }
  }
  // The CSV and text forms are only run, to catch crashes; their contents are not compared with
  // anything.
  std::string csv;
  append_records_header(csv, ChartFormat::kCsv, {.dwady = true});
  append_record(csv, ChartFormat::kCsv, birth, chart, {.dwady = true});
  StringSink sink;
  write_chart(sink, ChartFormat::kText, birth, chart, {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first argument stands for the program name, as in a real argv.
  std::vector<std::string> arguments = {"cuspreport"};
  std::string current;
  // The bytes "a", NUL, "b" give the arguments "a" and "b"; two NULs in a row give an empty one.
  // The cap bounds the work per input, and bytes after it are ignored.
  for (std::size_t i = 0; i < size && arguments.size() < 40; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  // The last argument has no NUL after it, so it is added here, even when empty.
  arguments.push_back(current);
  // These pointers borrow from the strings in arguments, which must not change or grow while argv
  // is in use.
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  const auto parsed = parse_options(static_cast<int>(argv.size()), argv.data());
  // A refusal is a valid outcome, provided it tells the user something.
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    if (error->message.empty()) fail("usage error without a message");
    return 0;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.uncertainty && !(*options.uncertainty > 0 && *options.uncertainty <= 720)) {
    fail("uncertainty out of range");
  }
  if (options.uncertainty && !options.time_window) fail("uncertainty without windows");
  if (options.time_window && !options.planets) fail("windows without planets");
  // Options that parse may still hold fields that make no valid record, so this second stage has
  // its own refusal.
  const auto record = birth_record_from(options.birth_fields());
  if (const FieldError* error = std::get_if<FieldError>(&record)) {
    if (error->what.empty()) fail("field error without a message");
    return 0;
  }
  check_record(std::get<BirthRecord>(record));
  return 0;
}
