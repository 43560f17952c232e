// latsheet: writes the table of houses "domy_60.txt" for 360 sidereal times
// and the northern latitudes 0 to 60 degrees.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "files/output_file.h"
#include "files/text_stream.h"
#include "latsheet/table.h"
#include "system/diagnostics.h"
#include "system/out_of_memory.h"
#include "system/standard_streams.h"
#include "system/termination.h"

namespace {

using namespace houses;

constexpr ProgramInfo kProgram = {
    "latsheet",
    "Użycie: latsheet [-h | --help | --version]\n"
    "Oblicza tablicę domów dla 360 czasów gwiazdowych (RAMC 0-359 stopni)\n"
    "i szerokości geograficznych północnych od 0 do 60 stopni, i zapisuje ją\n"
    "do pliku \"domy_60.txt\" w bieżącym katalogu (istniejący plik zostaje\n"
    "zastąpiony dopiero po zapisaniu całej tablicy).\n"};

void show_progress(Console& console, std::int16_t ramc) {
  std::string number = std::to_string(ramc);
  console.show("\nOblicza dla czasu gwiazdowego " + std::string(3 - number.size(), ' ') + number +
               " stopni.");
}

int report_write_failure(const OutputFile& file) {
  report_error(kProgram.name, "błąd zapisu pliku \"" + file.name() +
                                  "\": " + system_reason(file.error()) +
                                  "; poprzednia zawartość pliku pozostaje bez zmian.");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything else: a closed standard descriptor would be taken by the
  // first file opened.
  if (!standard_streams::open_closed_ones(kProgram.name)) return 1;
  termination::install_handlers();
  out_of_memory::install_handler(kProgram.name);
  if (auto status = handle_arguments(argc, argv, kProgram)) return *status;

  Console console;
  console.keep_keys_quiet(true);  // keys typed during the run are neither shown nor kept
  console.clear_screen();

  OutputFile file("domy_60.txt");
  if (!file.open()) {
    report_error(kProgram.name, "nie można utworzyć pliku \"" + file.name() +
                                    "\": " + system_reason(file.error()));
    return 1;
  }
  TextStream domy_plik(file);
  const long double E = latsheet::table_obliquity();

  for (std::int16_t ramc = 0; ramc < latsheet::kSections && !domy_plik.failed(); ++ramc) {
    show_progress(console, ramc);
    latsheet::write_section(domy_plik, ramc, E);
  }
  const bool written = domy_plik.flush() && file.commit();
  console.keep_keys_quiet(false);  // drops the keys typed during the run
  console.show("\n");
  if (!written) return report_write_failure(file);
  return 0;
}
