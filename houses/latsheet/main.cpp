// latsheet: writes a table of houses, by default "domy_60.txt" for 360
// sidereal times and the northern latitudes 0 to 60 degrees.
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "files/output_file.h"
#include "files/standard_output.h"
#include "latsheet/options.h"
#include "latsheet/table_run.h"
#include "system/diagnostics.h"

namespace {

using namespace houses;

constexpr std::string_view kProgram = "latsheet";

std::string right_aligned(int value, std::size_t width) {
  std::string number = std::to_string(value);
  return std::string(width > number.size() ? width - number.size() : 0, ' ') + number;
}

// The default run shows the sidereal time of each section as it begins;
// other runs also count the sections.
void show_progress(Console& console, bool default_run, int index, int count, std::int16_t ramc) {
  std::string line = "\nOblicza dla czasu gwiazdowego " + right_aligned(ramc, 3) + " stopni";
  if (!default_run) {
    line += " (sekcja " + right_aligned(index + 1, std::to_string(count).size()) + " z " +
            std::to_string(count) + ")";
  }
  console.show(line + ".");
}

int report_file_failure(const OutputFile& file) {
  report_error(kProgram, "błąd zapisu pliku \"" + file.name() +
                             "\": " + system_reason(file.error()) +
                             "; poprzednia zawartość pliku pozostaje bez zmian.");
  return 1;
}

int report_output_failure(const StandardOutput& output) {
  report_error(kProgram, "błąd zapisu na standardowe wyjście: " + system_reason(output.error()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  latsheet::Options options;
  if (auto status = latsheet::read_options(argc, argv, options)) return *status;

  // With the table on standard output, the console shows nothing of its own.
  const bool to_standard_output = options.writes_to_standard_output();
  Console console;
  console.keep_keys_quiet(true);  // keys typed during the run are neither shown nor kept
  if (!to_standard_output) console.clear_screen();

  if (to_standard_output) {
    StandardOutput output;
    const bool written = latsheet::write_table(options, output, nullptr);
    console.keep_keys_quiet(false);
    if (!written) return report_output_failure(output);
    return 0;
  }

  OutputFile file(options.output);
  if (!file.open()) {
    report_error(kProgram, "nie można utworzyć pliku \"" + file.name() +
                               "\": " + system_reason(file.error()));
    return 1;
  }
  const bool default_run = options.is_default();
  const bool written =
      latsheet::write_table(options, file,
                            [&](int index, int count, std::int16_t ramc) {
                              show_progress(console, default_run, index, count, ramc);
                            }) &&
      file.commit();
  console.keep_keys_quiet(false);  // drops the keys typed during the run
  console.show("\n");
  if (!written) return report_file_failure(file);
  return 0;
}
