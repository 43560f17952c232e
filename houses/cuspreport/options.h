// The calculator's options: the birth values of one chart (or the file of a
// batch), the output format and file, and what to show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "aspects/aspekty.h"
#include "chart/chart.h"
#include "cuspreport/birth_fields.h"

namespace houses::cuspreport {

// Output formats (the chart's), by the name --format takes.
using Format = ChartFormat;
struct FormatName {
  Format format;
  std::string_view name;
};
constexpr std::array<FormatName, 6> kFormats = {{{Format::kText, "text"},
                                                 {Format::kJson, "json"},
                                                 {Format::kCsv, "csv"},
                                                 {Format::kSvg, "svg"},
                                                 {Format::kPng, "png"},
                                                 {Format::kPdf, "pdf"}}};

// The formats that draw the wheel: one chart only.
constexpr bool is_picture(Format format) {
  return format == Format::kSvg || format == Format::kPng || format == Format::kPdf;
}

struct Options {
  enum class Action { kChart, kBatch, kFindPlace, kHelp, kVersion };
  Action action = Action::kChart;
  // --date, --time, --calendar, --zone, --summer, --lon, --lat as given; in
  // a batch they stand for the columns the file does not have.
  std::array<std::optional<std::string>, kFieldCount> fields;
  std::optional<std::string> batch;       // --batch FILE, "-" standard input
  std::optional<std::string> place;       // --place NAME: longitude, latitude and zone
  std::optional<std::string> find_place;  // --find-place TEXT: list the places
  Format format = Format::kText;          // --format
  std::optional<std::string> output;      // -o FILE, "-" standard output
  bool dwady = false;                     // --dwady: the 144 dwady in CSV too
  bool planets = false;                   // --planets: the Sun, the Moon and the planets too
  bool quiet = false;                     // -q: no summary
  bool mono = false;                      // --mono: the wheel in black and white
  aspects::Orbs orbs;                     // --orbs, or the defaults
  bool time_window = false;               // --time-window: how long each placement holds
  std::optional<double> uncertainty;      // --uncertainty MIN (implies time_window)

  // The birth values given as options, to be checked as a record.
  BirthFields birth_fields() const;
  // What the chart's writers put in: --dwady, --planets, --time-window,
  // --uncertainty, --mono.
  ChartContents contents() const {
    return {dwady, planets, time_window, uncertainty.has_value(), mono};
  }
};

// A usage error: the Polish message (without the program's name).
struct UsageError {
  std::string message;
};

// Parses the arguments (argv[0] is the program). The values of the birth
// fields are only collected here; --format is checked.
std::variant<Options, UsageError> parse_options(int argc, const char* const* argv);

// The option a field is given by ("--date").
std::string option_name(Field field);

// The help text, UTF-8, ending with a line break.
std::string_view help_text();

// The short reminder shown after a usage error.
std::string_view usage_reminder();

}  // namespace houses::cuspreport
