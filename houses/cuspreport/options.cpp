/*
 * Turns the command line into an Options value or a Polish usage error. parse_options registers
 * with CLI11 only the options that the arguments name, lets it parse them into local strings, then
 * copies over what was given. After that it settles the format, the settings that imply others,
 * and last the action with its forbidden combinations. Birth values pass through as typed text,
 * unchecked here; birth_fields later gathers them into one record together with the place. The
 * help text and the messages are kept here as well, because CLI11's own English ones are not
 * shown.
 */
#include "cuspreport/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {
namespace {

// The limit of 720 minutes and the list of formats are written out here and again in the messages
// of parse_options, while the checks use kMaxUncertaintyMinutes and kFormats. Nothing ties them
// together, so a change to one has to be carried to the others by hand.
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

std::string in_quotes(std::string_view text) { return "\"" + echoed(text) + "\""; }

// The format a file's extension names (".json", ".JSON"; ".jsonl" for JSON
// Lines), if any.
const FormatName* format_of_extension(std::string_view file) {
  // Both kinds of slash count as separators, and a dot before the last one belongs to a directory:
  // in "charts.d/out" the dot is at 6 and the slash at 8, so the file has no extension. The name
  // "-" has no dot, so standard output never decides the format.
  const std::size_t slash = file.find_last_of("/\\");
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return nullptr;
  }
  std::string extension(file.substr(dot + 1));
  // Only ASCII capitals are lowered, which is enough for the names compared below and does not
  // depend on the locale.
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // These two extensions differ from the names of their formats, so they are translated before the
  // search: "list.JSONL" becomes "jsonl", then "json".
  if (extension == "txt") extension = "text";
  if (extension == "jsonl") extension = "json";
  for (const FormatName& f : kFormats) {
    if (f.name == extension) return &f;
  }
  return nullptr;
}

// The option that CLI11 names at the start of its message ("--lon: ...").
const CLI::Option* option_in_message(const CLI::App& app, std::string_view message) {
  // A message without a colon, or whose start is no registered option, gives null, and the caller
  // falls back to its general message.
  const std::size_t colon = message.find(':');
  if (colon == std::string_view::npos) return nullptr;
  return app.get_option_no_throw(std::string(message.substr(0, colon)));
}

// The Polish message for what CLI11 found wrong with the arguments.
std::string parse_error_message(const CLI::App& app, const CLI::ParseError& error,
                                const std::vector<const CLI::Option*>& options) {
  // The order of the tests matters. Unknown arguments are reported first, and only the first of
  // them. Repetition is tested before ArgumentMismatch because CLI11 may raise that same error for
  // an option given twice, and the user would then be told that a value is missing.
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::vector<std::string> extras = app.remaining();
    return "nieznany argument " + in_quotes(extras.empty() ? "" : extras.front());
  }
  for (const CLI::Option* option : options) {
    if (option->count() > 1) {
      return "opcja " + option->get_name() + " może być podana tylko raz";
    }
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    if (const CLI::Option* option = option_in_message(app, error.what())) {
      return "opcja " + option->get_name() + " wymaga wartości";
    }
  }
  return "nieprawidłowe argumenty";
}

// Minutes of --uncertainty: digits with at most one point among them,
// above 0 and at most the windows' search.
std::optional<double> uncertainty_minutes(const std::string& text) {
  // The loop lets through digits and one point only, so no sign, exponent, decimal comma or word
  // such as "inf" reaches strtod. ".5" gives 0.5 and "5." gives 5, but "." alone fails for want of
  // a digit and "0" fails the test for a positive value.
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

// Whether the arguments name the long option `name` ("--lon", "--lon=21E00"),
// as CLI11 splits them. An option that no argument names takes no part in the
// parse, so only the named ones are registered: each registration compares
// the new option's names with every earlier one's, and most of a run's
// set-up was that comparison.
bool named(int argc, const char* const* argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The name must be the whole argument or be followed by "=". Thus "--time-window" does not
    // name "--time", as the character after the prefix is "-". A misspelt option is never
    // registered, so CLI11 reports it as an unknown argument.
    if (argument.size() >= name.size() && argument.compare(0, name.size(), name) == 0 &&
        (argument.size() == name.size() || argument[name.size()] == '=')) {
      return true;
    }
  }
  return false;
}

// Whether the arguments may name the option of the short `letter` or the long
// `name`: a cluster of short options ("-qo", "-ofile") holds the letter.
bool named(int argc, const char* const* argv, char letter, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The test may say yes too often: "-ochart" holds an "h" and gets --help registered, though
    // CLI11 reads the letters after "o" as the file name. That costs one needless registration,
    // whereas a missed letter would turn a valid option into an unknown argument.
    if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-' &&
        argument.find(letter) != std::string_view::npos) {
      return true;
    }
  }
  return named(argc, argv, name);
}

}  // namespace

BirthFields Options::birth_fields() const {
  BirthFields birth;
  // Fields that were not given keep what BirthFields starts with. The place is added after the
  // loop because parse_options stores it in its own member and never in the array.
  for (int i = 0; i < kFieldCount; ++i) {
    if (fields[i]) birth.values[i] = *fields[i];
  }
  if (place) birth[Field::kPlace] = *place;
  return birth;
}

std::string option_name(Field field) {
  // The enumerator's value is the index, so kFieldNames must stay in the order of Field.
  return "--" + std::string(kFieldNames[static_cast<int>(field)]);
}

std::string_view help_text() { return kHelp; }
std::string_view usage_reminder() { return kReminder; }

std::variant<Options, UsageError> parse_options(int argc, const char* const* argv) {
  Options options;
  CLI::App app;
  app.set_help_flag();  // the help is ours, in Polish
  // With that style on, a value that begins with a slash, such as an absolute path, could be taken
  // for an option.
  app.allow_windows_style_options(false);

  const auto add = [&](const std::string& name, auto& variable) -> CLI::Option* {
    // Null means that no argument names the option, so each later use has to go through given or
    // test the pointer. CLI11 keeps a reference to the variable, which therefore has to outlive
    // the parse.
    return named(argc, argv, name) ? app.add_option(name, variable) : nullptr;
  };
  const auto add_flag = [&](const std::string& name, bool& variable) {
    if (named(argc, argv, name)) app.add_flag(name, variable);
  };
  const auto add_short_flag = [&](char letter, const std::string& name, bool& variable) {
    if (named(argc, argv, letter, name))
      app.add_flag(std::string{'-', letter} + ',' + name, variable);
  };
  // Only options that take a value are collected, for the messages about repeated ones. The
  // pointers belong to app and are valid as long as it is.
  std::vector<const CLI::Option*> valued;
  const auto add_valued = [&](CLI::Option* option) {
    if (option != nullptr) valued.push_back(option);
  };
  // The text lands here first and is copied into the optional fields only if the option was given,
  // so an empty value stays distinct from an absent option.
  std::array<std::string, kFieldCount> field_values;
  std::array<CLI::Option*, kFieldCount> field_options{};
  for (int i = 0; i < kFieldCount; ++i) {
    // CLI11 throws when a name is registered twice, and it would do so outside the try block
    // below.
    if (static_cast<Field>(i) == Field::kPlace) continue;  // --place, below
    field_options[i] = add(option_name(static_cast<Field>(i)), field_values[i]);
    add_valued(field_options[i]);
  }
  std::string format, output, batch;
  CLI::Option* format_option = add("--format", format);
  CLI::Option* output_option =
      named(argc, argv, 'o', "--output") ? app.add_option("-o,--output", output) : nullptr;
  CLI::Option* batch_option = add("--batch", batch);
  std::string uncertainty;
  CLI::Option* uncertainty_option = add("--uncertainty", uncertainty);
  add_valued(uncertainty_option);
  std::string place, find_place, orbs;
  CLI::Option* orbs_option = add("--orbs", orbs);
  CLI::Option* place_option = add("--place", place);
  CLI::Option* find_place_option = add("--find-place", find_place);
  for (CLI::Option* option :
       {format_option, output_option, batch_option, place_option, find_place_option, orbs_option}) {
    add_valued(option);
  }
  bool help = false, version = false;
  add_short_flag('h', "--help", help);
  add_flag("--version", version);
  add_flag("--dwady", options.dwady);
  add_flag("--planets", options.planets);
  add_short_flag('q', "--quiet", options.quiet);
  add_flag("--mono", options.mono);
  add_flag("--time-window", options.time_window);
  // Whether an option was given: one left out was not.
  const auto given = [](const CLI::Option* option) {
    return option != nullptr && option->count() > 0;
  };

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return UsageError{parse_error_message(app, error, valued)};
  }

  for (int i = 0; i < kFieldCount; ++i) {
    if (given(field_options[i])) {
      options.fields[i] = field_values[i];
    }
  }
  if (given(output_option)) {
    // Only the output name is refused when empty; the batch file, the place and the search text go
    // on as typed.
    if (output.empty()) return UsageError{"opcja -o: pusta nazwa pliku"};
    options.output = output;
  }
  if (given(batch_option)) options.batch = batch;
  if (given(place_option)) options.place = place;
  if (given(find_place_option)) options.find_place = find_place;
  if (given(format_option)) {
    const FormatName* known = nullptr;
    for (const FormatName& f : kFormats) {
      // The spelling must match exactly, unlike that of a file extension, which is lowered first.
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
    // "-o list.jsonl" alone selects JSON and also agrees with "--format json", while "--format csv
    // -o list.json" is refused. An extension that names no format, as in "out.dat", is accepted
    // with whatever format is set. The local variable hides the functions called named.
    if (const FormatName* named = format_of_extension(*options.output)) {
      if (!given(format_option)) {
        options.format = named->format;
      } else if (named->format != options.format) {
        return UsageError{"opcja --format " + echoed(format) +
                          " nie zgadza się z rozszerzeniem pliku " + in_quotes(*options.output) +
                          " (" + std::string(named->name) +
                          "); podaj jedno z nich albo oba zgodne"};
      }
    }
  }

  if (given(uncertainty_option)) {
    const std::optional<double> minutes = uncertainty_minutes(uncertainty);
    if (!minutes) {
      return UsageError{"opcja --uncertainty: nieprawidłowa wartość " + in_quotes(uncertainty) +
                        "; dozwolona jest liczba minut większa od 0 i nie większa niż 720 "
                        "(5, 7.5)"};
    }
    options.uncertainty = minutes;
    // Setting the windows here also switches the planets on just below, so "--uncertainty 5" needs
    // neither --time-window nor --planets beside it.
    options.time_window = true;
  }
  // The windows are the bodies' and the angles': they need the planets.
  if (options.time_window) options.planets = true;
  // This has to follow the line that switches the planets on: "--time-window --orbs trine=6" is
  // accepted without --planets only because of that order.
  if (given(orbs_option)) {
    auto parsed = aspects::parse_orbs(orbs);
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
      return UsageError{"opcja --orbs: " + *error};
    }
    if (!options.planets)
      return UsageError{"opcja --orbs wymaga --planets (aspekty są między planetami)"};
    options.orbs = std::get<aspects::Orbs>(parsed);
  }

  // Help wins over version, and both win over the other actions and their conflicts. The checks
  // above have already run, however, so a wrong --format is reported even beside --help. If no
  // branch applies, the action stays as Options sets it.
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
    // The format is final by now, whether it came from --format or from the extension: "--batch
    // in.csv -o out.csv" passes these checks without --format, and "-o out.svg" is refused as a
    // picture.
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
