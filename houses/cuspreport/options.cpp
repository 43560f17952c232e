#include "cuspreport/options.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "cuspreport/option_scan.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {
namespace {

constexpr std::string_view kHelp =
    "Użycie: cuspreport   (bez argumentów: pytania na konsoli, raport w \"dwady.txt\")\n"
    "   lub: cuspreport --date RRRR-MM-DD --time GG:MM --zone H --summer tak|nie\n"
    "            --lon DŁUGOŚĆ --lat SZEROKOŚĆ [--format text|json|csv|svg|png|pdf]\n"
    "            [-o PLIK]\n"
    "   lub: cuspreport --date RRRR-MM-DD --time GG:MM --place MIEJSCOWOŚĆ [...]\n"
    "   lub: cuspreport --batch PLIK.csv --format json|csv [-o PLIK]\n"
    "   lub: cuspreport --find-place NAZWA\n"
    "Oblicza wierzchołki dwunastu domów i początki ich 144 dwad.\n"
    "  --date RRRR-MM-DD      data urodzenia (także DD.MM.RRRR), rok od 1 do 9999\n"
    "  --time GG:MM[:SS[.s]]  godzina urodzenia według zegara, od 00:00 do 23:59:59\n"
    "  --calendar K           gregorian, julian lub auto (domyślnie: juliański przed\n"
    "                         1582-10-15, gregoriański od tego dnia)\n"
    "  --zone H               strefa czasowa w godzinach na wschód od Greenwich:\n"
    "                         1 (czas środkowoeuropejski), -3, 5.5, +05:30, albo\n"
    "                         nazwa z bazy stref (Europe/Warsaw): przesunięcie\n"
    "                         i czas letni według bazy\n"
    "  --summer tak|nie       czy obowiązywał czas letni (także yes|no); wymagane\n"
    "                         przy strefie podanej liczbą godzin\n"
    "  --lon DŁUGOŚĆ          21E00, 21E00.5, 58W23, 21:00E, 21°00'E, -58.3833\n"
    "  --lat SZEROKOŚĆ        52N13.75, 34S36, 52°13.75'N, -34.6 (liczby także\n"
    "                         z przecinkiem: 52,2167)\n"
    "  --place MIEJSCOWOŚĆ    długość, szerokość i strefa z atlasu: \"Kraków\",\n"
    "                         \"Osiek, świętokrzyskie\", \"Paryż, Francja\" lub id\n"
    "                         z listy; --lon, --lat i --zone mają pierwszeństwo\n"
    "  --find-place NAZWA     lista pasujących miejscowości\n"
    "  --name NAZWA           imię lub nazwa karty (w podsumowaniu, json, csv i kole)\n"
    "  --format F             text (raport, domyślnie), json, csv, svg (koło domów\n"
    "                         z dwadami jako rysunek), png (ten rysunek jako obraz)\n"
    "                         lub pdf (strona A4: koło i tabele; png i pdf w Linuksie)\n"
    "  --mono                 koło czarno-białe, do druku\n"
    "  -o, --output PLIK      plik wyniku, - to standardowe wyjście (domyślnie\n"
    "                         \"dwady.txt\" dla text, standardowe wyjście dla reszty);\n"
    "                         bez --format format daje rozszerzenie (.txt, .json,\n"
    "                         .csv, .svg, .png, .pdf)\n"
    "  --dwady                w csv także 144 dwady\n"
    "  --planets              także Słońce, Księżyc, planety i węzeł średni: ich\n"
    "                         pozycje, domy i dwady (w każdym formacie) oraz aspekty\n"
    "  --orbs LISTA           orby aspektów w stopniach, np. conjunction=8,\n"
    "                         opposition=8,square=7,trine=7,sextile=5,luminaries=2\n"
    "                         (luminaries: dodatek dla Słońca i Księżyca)\n"
    "  --time-window          dla każdego ciała przedział godzin urodzenia, w którym\n"
    "                         jego dom i dwada się nie zmieniają, a dla osi znak\n"
    "                         (do sekundy, do 12 godzin w każdą stronę; z --planets)\n"
    "  --uncertainty MIN      godzina znana z dokładnością ± MIN minut (do 720):\n"
    "                         oznacza niepewne położenia i ich możliwe zamiany\n"
    "  --batch PLIK           karty z pliku CSV (- to standardowe wejście), nagłówek\n"
    "                         z kolumn name,date,time,calendar,zone,summer,lon,lat\n"
    "  -q, --quiet            bez podsumowania na standardowym wyjściu\n"
    "  -h, --help             ten opis;   --version   wersja programu\n"
    "Kod wyjścia: 0 gotowe, 1 błąd zapisu lub odczytu albo błędne wiersze w --batch,\n"
    "2 błędne argumenty (nic nie zostaje zapisane).\n";

constexpr std::string_view kReminder =
    "Użycie: cuspreport [OPCJE]; opis opcji: cuspreport --help\n";

std::string in_quotes(std::string_view text) {
  std::string quoted(1, '"');
  quoted += echoed(text);
  quoted += '"';
  return quoted;
}

// The format a file's extension names (".json", ".JSON"; ".jsonl" for JSON
// Lines), if any.
const FormatName* format_of_extension(std::string_view file) {
  const std::size_t slash = file.find_last_of("/\\");
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return nullptr;
  }
  std::string extension(file.substr(dot + 1));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension == "txt") extension = "text";
  if (extension == "jsonl") extension = "json";
  for (const FormatName& f : kFormats) {
    if (f.name == extension) return &f;
  }
  return nullptr;
}

// Minutes of --uncertainty: digits with at most one point among them,
// above 0 and at most the windows' search.
std::optional<double> uncertainty_minutes(const std::string& text) {
  bool point = false, digit = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit || text.size() > 12) return std::nullopt;
  const double minutes = std::strtod(text.c_str(), nullptr);
  if (!(minutes > 0) || minutes > kMaxUncertaintyMinutes) return std::nullopt;
  return minutes;
}

// The options in the order their errors are told: the birth fields (all
// but --place, the last field), the other options with a value, the flags.
namespace opt {
constexpr std::size_t kUncertainty = kFieldCount - 1, kFormat = kUncertainty + 1,
                      kOutput = kFormat + 1, kBatch = kOutput + 1, kPlace = kBatch + 1,
                      kFindPlace = kPlace + 1, kOrbs = kFindPlace + 1, kHelp = kOrbs + 1,
                      kVersion = kHelp + 1, kDwady = kVersion + 1, kPlanets = kDwady + 1,
                      kQuiet = kPlanets + 1, kMono = kQuiet + 1, kTimeWindow = kMono + 1,
                      kCount = kTimeWindow + 1;
}  // namespace opt
static_assert(static_cast<std::size_t>(Field::kPlace) == kFieldCount - 1);

constexpr std::array<OptionSpec, opt::kCount> table() {
  std::array<OptionSpec, opt::kCount> options{};
  for (std::size_t i = 0; i < opt::kUncertainty; ++i) options[i] = {kFieldNames[i], 0, true};
  options[opt::kUncertainty] = {"uncertainty", 0, true};
  options[opt::kFormat] = {"format", 0, true};
  options[opt::kOutput] = {"output", 'o', true};
  options[opt::kBatch] = {"batch", 0, true};
  options[opt::kPlace] = {kFieldNames[static_cast<int>(Field::kPlace)], 0, true};
  options[opt::kFindPlace] = {"find-place", 0, true};
  options[opt::kOrbs] = {"orbs", 0, true};
  options[opt::kHelp] = {"help", 'h', false};
  options[opt::kVersion] = {"version", 0, false};
  options[opt::kDwady] = {"dwady", 0, false};
  options[opt::kPlanets] = {"planets", 0, false};
  options[opt::kQuiet] = {"quiet", 'q', false};
  options[opt::kMono] = {"mono", 0, false};
  options[opt::kTimeWindow] = {"time-window", 0, false};
  return options;
}
constexpr std::array<OptionSpec, opt::kCount> kOptions = table();

// A flag's value after "=": yes or no as "true", "on", "yes", "enable" and
// "t", "y", "+" have it (or their opposites), or as a whole number at its
// start, read as strtoll reads one, is above 0; nothing for anything else.
std::optional<bool> flag_value(std::string value) {
  if (value.empty()) return true;
  for (char& c : value) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (value.size() == 1) {
    const char c = value[0];
    if (c >= '1' && c <= '9') return true;
    if (c == '0' || c == 'f' || c == 'n' || c == '-') return false;
    if (c == 't' || c == 'y' || c == '+') return true;
    return std::nullopt;
  }
  if (value == "true" || value == "on" || value == "yes" || value == "enable") return true;
  if (value == "false" || value == "off" || value == "no" || value == "disable") return false;
  std::size_t at = value.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) return std::nullopt;
  const bool negative = value[at] == '-';
  if (value[at] == '-' || value[at] == '+') ++at;
  const std::size_t end = value.find_first_not_of("0123456789", at);
  if (end == at) return std::nullopt;
  // Its size does not matter, only whether it is 0 and its sign.
  const bool zero = value.substr(at, end - at).find_first_not_of('0') == std::string::npos;
  return !zero && !negative;
}

}  // namespace

BirthFields Options::birth_fields() const {
  BirthFields birth;
  for (int i = 0; i < kFieldCount; ++i) {
    if (fields[i]) birth.values[i] = *fields[i];
  }
  if (place) birth[Field::kPlace] = *place;
  return birth;
}

std::string option_name(Field field) {
  return "--" + std::string(kFieldNames[static_cast<int>(field)]);
}

std::string_view help_text() { return kHelp; }
std::string_view usage_reminder() { return kReminder; }

std::variant<Options, UsageError> parse_options(int argc, const char* const* argv) {
  Options options;
  const ScannedOptions scanned = scan_options(argc, argv, kOptions);
  const auto& values = scanned.values;
  // An option with a value is given once at most; that is told first.
  for (std::size_t i = 0; i < opt::kHelp; ++i) {
    if (values[i].size() > 1) {
      return UsageError{"opcja --" + std::string(kOptions[i].name) + " może być podana tylko raz"};
    }
  }
  if (scanned.missing_value) {
    return UsageError{"opcja --" + std::string(kOptions[*scanned.missing_value].name) +
                      " wymaga wartości"};
  }
  // A flag named more than once is what it was named last.
  std::array<bool, opt::kCount> flags{};
  for (std::size_t i = opt::kHelp; i < opt::kCount; ++i) {
    if (values[i].empty()) continue;
    const std::optional<bool> value = flag_value(values[i].back());
    if (!value) return UsageError{"nieprawidłowe argumenty"};
    flags[i] = *value;
  }
  // "--" at the end, with no argument after it, ends nothing: it is no
  // error; before an extra argument it is shown as the first of them.
  if (scanned.extras.size() > (scanned.options_ended ? 1u : 0u)) {
    return UsageError{"nieznany argument " + in_quotes(scanned.extras.front())};
  }
  const bool help = flags[opt::kHelp], version = flags[opt::kVersion];
  options.dwady = flags[opt::kDwady];
  options.planets = flags[opt::kPlanets];
  options.quiet = flags[opt::kQuiet];
  options.mono = flags[opt::kMono];
  options.time_window = flags[opt::kTimeWindow];
  // Whether an option was given, and its value.
  const auto given = [&values](std::size_t option) { return !values[option].empty(); };
  const auto value = [&values](std::size_t option) -> const std::string& {
    return values[option].front();
  };

  for (std::size_t i = 0; i < opt::kUncertainty; ++i) {
    if (given(i)) options.fields[i] = value(i);
  }
  const std::string empty;
  const std::string& format = given(opt::kFormat) ? value(opt::kFormat) : empty;
  const std::string& uncertainty = given(opt::kUncertainty) ? value(opt::kUncertainty) : empty;
  const std::string& orbs = given(opt::kOrbs) ? value(opt::kOrbs) : empty;
  if (given(opt::kOutput)) {
    if (value(opt::kOutput).empty()) return UsageError{"opcja -o: pusta nazwa pliku"};
    options.output = value(opt::kOutput);
  }
  if (given(opt::kBatch)) options.batch = value(opt::kBatch);
  if (given(opt::kPlace)) options.place = value(opt::kPlace);
  if (given(opt::kFindPlace)) options.find_place = value(opt::kFindPlace);
  if (given(opt::kFormat)) {
    const FormatName* known = nullptr;
    for (const FormatName& f : kFormats) {
      if (f.name == format) known = &f;
    }
    if (known == nullptr) {
      return UsageError{"opcja --format: " +
                        wrong_value_text(format, "dozwolone: text, json, csv, svg, png lub pdf")};
    }
    options.format = known->format;
  }
  // Without --format the file's extension says it; with it, the two agree.
  if (options.output) {
    if (const FormatName* named = format_of_extension(*options.output)) {
      if (!given(opt::kFormat)) {
        options.format = named->format;
      } else if (named->format != options.format) {
        return UsageError{"opcja --format " + echoed(format) +
                          " nie zgadza się z rozszerzeniem pliku " + in_quotes(*options.output) +
                          " (" + std::string(named->name) +
                          "); podaj jedno z nich albo oba zgodne"};
      }
    }
  }

  if (given(opt::kUncertainty)) {
    const std::optional<double> minutes = uncertainty_minutes(uncertainty);
    if (!minutes) {
      return UsageError{"opcja --uncertainty: nieprawidłowa wartość " + in_quotes(uncertainty) +
                        "; dozwolona jest liczba minut większa od 0 i nie większa niż 720 "
                        "(5, 7.5)"};
    }
    options.uncertainty = minutes;
    options.time_window = true;
  }
  // The windows are the bodies' and the angles': they need the planets.
  if (options.time_window) options.planets = true;
  if (given(opt::kOrbs)) {
    auto parsed = aspects::parse_orbs(orbs);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
      return UsageError{"opcja --orbs: " + *error};
    }
    if (!options.planets)
      return UsageError{"opcja --orbs wymaga --planets (aspekty są między planetami)"};
    options.orbs = std::get<aspects::Orbs>(parsed);
  }

  if (help) {
    options.action = Options::Action::kHelp;
  } else if (version) {
    options.action = Options::Action::kVersion;
  } else if (options.find_place && options.batch) {
    // Two things to do: neither is dropped without a word.
    return UsageError{
        "opcje --find-place i --batch wykluczają się: --find-place tylko wypisuje "
        "miejscowości"};
  } else if (options.find_place) {
    options.action = Options::Action::kFindPlace;
  } else if (options.batch) {
    options.action = Options::Action::kBatch;
    if (options.dwady && options.format == Format::kJson) {
      return UsageError{
          "opcja --dwady dotyczy tylko --format csv (w JSON dwady są w każdej karcie)"};
    }
    if (options.fields[static_cast<int>(Field::kName)]) {
      return UsageError{"opcja --name jest dla jednej karty; w --batch nazwy daje kolumna name"};
    }
    if (options.format == Format::kText) {
      return UsageError{
          "opcja --batch wymaga --format json lub --format csv (raport tekstowy jest dla "
          "jednej karty)"};
    }
    if (is_picture(options.format)) {
      return UsageError{
          "opcja --batch wymaga --format json lub --format csv (koło domów rysuje się dla "
          "jednej karty)"};
    }
  }
  return options;
}

}  // namespace houses::cuspreport
