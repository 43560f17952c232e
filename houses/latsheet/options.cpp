/*
 * Turns the command line into an Options value, or into an exit status when the run ends here.
 * CLI11 collects the option values as plain strings; they are then checked one after another, and
 * the first wrong one is reported in Polish with status 2. The default file name is built after
 * the checks of grid and format, since it depends on both. Fields are set as their values pass, so
 * after a refusal `options` may already hold some of the new ones.
 */
#include "latsheet/options.h"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "streams/diagnostics.h"
#include "streams/standard_output.h"

namespace houses::latsheet {
namespace {

constexpr std::string_view kProgram = "latsheet";

// The limits and default names are written out in this text, so a change to kPolarLatitude,
// kLastRamc, the years or default_output() must be made here by hand as well.
constexpr std::string_view kUsage =
    "Użycie: latsheet [OPCJE]\n"
    "Oblicza tablicę domów i zapisuje ją do pliku; bez opcji: RAMC 0-359 stopni,\n"
    "szerokości geograficzne północne od 0 do 60 stopni, nachylenie ekliptyki\n"
    "23.445833 stopnia, plik \"domy_60.txt\" w bieżącym katalogu (istniejący plik\n"
    "zostaje zastąpiony dopiero po zapisaniu całej tablicy).\n"
    "\n"
    "  --lat OD:DO[:KROK]    szerokości w całych stopniach, północne dodatnie,\n"
    "                        od -89 do 89 (domyślnie 0:60:1)\n"
    "  --ramc OD:DO[:KROK]   czasy gwiazdowe RAMC w całych stopniach od 0 do 359\n"
    "                        (domyślnie 0:359:1); OD większe niż DO: przez 0\n"
    "                        (350:10 to 350, ..., 359, 0, ..., 10)\n"
    "  --obliquity STOPNIE   nachylenie ekliptyki w stopniach (domyślnie 23.445833)\n"
    "  --year ROK            średnie nachylenie ekliptyki 1 stycznia roku ROK, 0h UT\n"
    "                        (od -9999 do 9999, rok 0 to 1 p.n.e.)\n"
    "  --format FORMAT       text (domyślnie), csv albo json\n"
    "  -o, --output PLIK     plik wynikowy, \"-\" to standardowe wyjście (domyślnie\n"
    "                        \"domy_60.txt\", \"domy_60.csv\" albo \"domy_60.json\";\n"
    "                        dla innych zakresów nazwa je podaje: \"domy_50_56_2.csv\"\n"
    "                        dla --lat 50:56:2, \"domy_60_ramc_350_10.txt\" dla\n"
    "                        --ramc 350:10)\n"
    "  -h, --help            pokazuje ten opis\n"
    "      --version         pokazuje wersję programu\n";

constexpr std::string_view kRangeForm = "OD:DO[:KROK] w całych stopniach";
// For --lat alone: --ramc may run from a larger number to a smaller one.
constexpr std::string_view kRangeOrder = ", OD nie większe niż DO, KROK co najmniej 1";

// Ties an option's name to the values listed when its own is wrong or missing. option_of()
// compares the name with CLI11's message, so it must keep the spelling given to add_option().
struct Allowed {
  std::string_view option;
  std::string allowed;
};

const Allowed kLat{"--lat", std::string(kRangeForm) + ", od -89 do 89" + std::string(kRangeOrder)};
const Allowed kRamc{"--ramc", std::string(kRangeForm) +
                                  ", od 0 do 359, KROK co najmniej 1 (OD większe niż DO: przez 0)"};
const Allowed kObliquity{"--obliquity",
                         "liczba stopni większa od 0 i mniejsza od 90, z kropką dziesiętną"};
const Allowed kYear{"--year", "rok od -9999 do 9999"};
const Allowed kFormat{"--format", "text, csv albo json"};
const Allowed kOutput{"-o", "nazwa pliku albo \"-\" (standardowe wyjście)"};

int wrong_value(const Allowed& what, std::string_view value) {
  report_error(kProgram, "opcja " + std::string(what.option) + ": " +
                             wrong_value_text(value, "dozwolone: " + std::string(what.allowed)));
  return 2;
}

int unknown_argument(std::string_view argument) {
  report_error(kProgram, "nieznany argument \"" + echoed(argument) + "\"");
  show_on_standard_error(kUsage);
  return 2;
}

// The option a parse error of CLI11 is about: its message starts with the
// option's names and a colon ("--lat: 1 required TEXT missing").
const Allowed* option_of(const CLI::ParseError& error) {
  const std::string_view message = error.what();
  const std::string_view name = message.substr(0, message.find(':'));
  for (const Allowed* what : {&kLat, &kRamc, &kObliquity, &kYear, &kFormat}) {
    if (name == what->option) return what;
  }
  // Searched for as a part of the name, because "--output" contains "-o" as well. So does
  // "--obliquity", which is why the loop above has to come first.
  if (name.find("-o") != std::string_view::npos) return &kOutput;
  return nullptr;
}

}  // namespace

namespace {

// "50_56_2" for 50:56:2, "-60_0" for -60:0 (a step of 1 is left out).
std::string range_name(const DegreeRange& range) {
  std::string name = std::to_string(range.from) + "_" + std::to_string(range.to);
  if (range.step != 1) name += "_" + std::to_string(range.step);
  return name;
}

}  // namespace

std::string default_output(Format format, const Grid& grid) {
  const Grid defaults = default_grid();
  std::string name = "domy_";
  // The default latitudes keep the short "60", where range_name() would give "0_60". The obliquity
  // plays no part in the name.
  name += grid.latitude == defaults.latitude ? "60" : range_name(grid.latitude);
  if (grid.ramc != defaults.ramc) name += "_ramc_" + range_name(grid.ramc);
  switch (format) {
    case Format::kCsv:
      return name + ".csv";
    case Format::kJson:
      return name + ".json";
    case Format::kText:
      break;
  }
  return name + ".txt";
}

bool Options::is_default() const {
  // Grids are compared with their radians included. `--obliquity 23.445833` still counts as the
  // default because it goes through the same obliquity_radians() as default_grid().
  return grid == default_grid() && format == Format::kText && output == "domy_60.txt";
}

std::optional<int> read_options(int argc, char** argv, Options& options) {
  CLI::App app;
  // Removes CLI11's built-in help, so that -h can be an ordinary flag below and show the Polish
  // text.
  app.set_help_flag();
  // Unknown arguments are gathered in remaining() instead of being thrown, and reported below in
  // the program's own words.
  app.allow_extras();
  std::string lat, ramc, obliquity, year, format, output;
  bool help = false, version = false;
  // Without this policy CLI11 refuses a single-valued option that is given twice.
  const auto policy = CLI::MultiOptionPolicy::TakeLast;
  CLI::Option* lat_option = app.add_option("--lat", lat)->multi_option_policy(policy);
  CLI::Option* ramc_option = app.add_option("--ramc", ramc)->multi_option_policy(policy);
  CLI::Option* obliquity_option =
      app.add_option("--obliquity", obliquity)->multi_option_policy(policy);
  CLI::Option* year_option = app.add_option("--year", year)->multi_option_policy(policy);
  CLI::Option* format_option = app.add_option("--format", format)->multi_option_policy(policy);
  CLI::Option* output_option = app.add_option("-o,--output", output)->multi_option_policy(policy);
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (const Allowed* what = option_of(error)) {
      report_error(kProgram, "opcja " + std::string(what->option) +
                                 ": brak wartości; dozwolone: " + what->allowed);
      return 2;
    }
    return unknown_argument(argc > 1 ? argv[1] : "");
  }
  // Comes before the help, so `--help` beside an unknown argument ends with status 2.
  if (!app.remaining().empty()) return unknown_argument(app.remaining().front());
  // The help and the version are the whole product of such a run.
  if (help) return write_product(kProgram, kUsage);
  if (version) return write_product(kProgram, "latsheet " HOUSES_VERSION "\n");

  // The count, not the text, tells whether an option was given, so an empty value is checked and
  // refused instead of passing for an absent one.
  if (lat_option->count() > 0) {
    const auto range = parse_degree_range(lat, -kPolarLatitude, kPolarLatitude);
    if (!range) return wrong_value(kLat, lat);
    options.grid.latitude = *range;
  }
  if (ramc_option->count() > 0) {
    // `true` lets the range pass through 0, as 350:10 does; latitudes have no such wrap.
    const auto range = parse_degree_range(ramc, 0, kLastRamc, true);
    if (!range) return wrong_value(kRamc, ramc);
    options.grid.ramc = *range;
  }
  // Both options set the same two grid fields, so the pair is refused before either value is read.
  if (obliquity_option->count() > 0 && year_option->count() > 0) {
    report_error(kProgram, "opcje --obliquity \"" + echoed(obliquity) + "\" i --year \"" +
                               echoed(year) + "\" wykluczają się; dozwolona jest jedna z nich");
    return 2;
  }
  if (obliquity_option->count() > 0) {
    const auto degrees = parse_obliquity_degrees(obliquity);
    if (!degrees) return wrong_value(kObliquity, obliquity);
    options.grid.obliquity_degrees = *degrees;
    options.grid.E = obliquity_radians(*degrees);
  }
  if (year_option->count() > 0) {
    const auto y = parse_year(year);
    if (!y) return wrong_value(kYear, year);
    const Obliquity of_year = obliquity_of_year(*y);
    // The radians below are taken as the core gives them, not converted back from these rounded
    // degrees, which would lose precision.
    options.grid.obliquity_degrees = of_year.degrees;
    options.grid.E = of_year.E;
  }
  if (format_option->count() > 0) {
    if (format == "text") {
      options.format = Format::kText;
    } else if (format == "csv") {
      options.format = Format::kCsv;
    } else if (format == "json") {
      options.format = Format::kJson;
    } else {
      return wrong_value(kFormat, format);
    }
  }
  // Needs the final grid and format: `--format csv --lat 50:56:2` gives "domy_50_56_2.csv". A
  // value of -o then replaces it.
  options.output = default_output(options.format, options.grid);
  if (output_option->count() > 0) {
    if (output.empty()) return wrong_value(kOutput, output);
    options.output = output;
  }
  return std::nullopt;
}

}  // namespace houses::latsheet
