// cuspreport: asks for the birth data and writes the cusps of the twelve
// houses and their 144 dwady to "dwady.txt".
#include <array>
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "core/house_division.h"
#include "core/sidereal_time.h"
#include "cuspreport/dialog.h"
#include "cuspreport/dwada_division.h"
#include "cuspreport/report.h"
#include "files/output_file.h"
#include "files/text_stream.h"
#include "system/diagnostics.h"

namespace {

using namespace houses;

constexpr ProgramInfo kProgram = {
    "cuspreport",
    "Użycie: cuspreport [-h | --help | --version]\n"
    "Pyta o datę, godzinę, strefę czasową i miejsce urodzenia, a następnie\n"
    "oblicza wierzchołki dwunastu domów i początki ich 144 dwad i zapisuje je\n"
    "do pliku \"dwady.txt\" w bieżącym katalogu (istniejący plik zostaje\n"
    "zastąpiony dopiero po zapisaniu całego raportu).\n"
    "Odpowiedzi można też podać ze skryptu: cuspreport < odpowiedzi.txt\n"};

int report_failure(const OutputFile& file, std::string_view what) {
  report_error(kProgram.name, std::string(what) + " pliku \"" + file.name() +
                                  "\": " + system_reason(file.error()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto status = handle_arguments(argc, argv, kProgram)) return *status;

  Console console;
  OutputFile file("dwady.txt");
  if (!file.open()) return report_failure(file, "nie można utworzyć");
  TextStream domy_plik(file);
  cuspreport::write_header(domy_plik);
  std::int16_t gregflag = 1;

  // Birth-data dialog.
  console.clear_screen();
  cuspreport::show_introduction(console);
  const std::optional<cuspreport::BirthData> birth = cuspreport::ask_birth_data(console, domy_plik);
  if (!birth) {
    report_error(kProgram.name,
                 "dane wejściowe skończyły się przed końcem pytań; plik \"dwady.txt\" "
                 "nie został zmieniony.");
    return 1;
  }
  console.clear_screen();

  // Sidereal time and the right ascension of the midheaven.
  const SiderealTime sidereal =
      sidereal_time(birth->year, birth->month, birth->day, birth->hour, gregflag, birth->dl_geogr);

  // House division: one point per dwada.
  std::array<double, 2 * cuspreport::kDwadaPoints> domy;
  const Division division = divide_houses(sidereal.RAMC, birth->szer_geogr, sidereal.E,
                                          cuspreport::kDwadaPoints, cuspreport::kDwadaStep, domy);

  // The report is complete before the closing screen: it is in place even if
  // the user leaves at the last key with Ctrl-C.
  cuspreport::write_report(domy_plik, sidereal.Czas_G, division.RAMC, domy);
  if (!domy_plik.flush() || !file.commit()) return report_failure(file, "błąd zapisu");

  cuspreport::show_closing_message(console);
  cuspreport::show_contact(console);
  return 0;
}
