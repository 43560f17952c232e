// latsheet: writes a table of houses, by default "domy_60.txt" for 360
// sidereal times and the northern latitudes 0 to 60 degrees.
#include <string>

#include "console/console.h"
#include "files/output_file.h"
#include "streams/standard_output.h"
#include "latsheet/options.h"
#include "latsheet/progress_lines.h"
#include "latsheet/table_run.h"
#include "process/available_cores.h"
#include "process/out_of_memory.h"
#include "process/termination.h"
#include "streams/diagnostics.h"
#include "streams/standard_descriptors.h"

namespace {

using namespace houses;

constexpr std::string_view kProgram = "latsheet";

int report_file_failure(const OutputFile& file) {
  report_error(kProgram, "błąd zapisu pliku \"" + echoed(file.name()) +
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
  // Before anything else: a closed standard descriptor would be taken by the
  // first file opened.
  if (!standard_descriptors::open_closed_ones(kProgram)) return 1;
  termination::install_handlers();
  out_of_memory::install_handler(kProgram);
  latsheet::Options options;
  if (auto status = latsheet::read_options(argc, argv, options)) return *status;
  const int threads = available_cores();

  // With the table on standard output, the console shows nothing of its own.
  const bool to_standard_output = options.writes_to_standard_output();
  Console console;
  console.keep_keys_quiet(true);  // keys typed during the run are neither shown nor kept
  if (!to_standard_output) console.clear_screen();

  if (to_standard_output) {
    StandardOutput output;
    const bool written = latsheet::write_table(options, output, nullptr, threads) && output.close();
    console.keep_keys_quiet(false);
    if (!written) return report_output_failure(output);
    return 0;
  }

  OutputFile file(options.output);
  if (!file.open()) {
    report_error(kProgram, "nie można utworzyć pliku \"" + echoed(file.name()) +
                               "\": " + system_reason(file.error()));
    return 1;
  }
  file.write_back_early(latsheet::known_table_size(options.format, options.grid));
  latsheet::ProgressLines progress(console, options.grid, options.is_default());
  bool written = latsheet::write_table(
      options, file, [&](int index) { progress.section_begun(index); }, threads);
  // A console that does not take the progress lines holds the run here, before
  // the file replaces the old one.
  progress.finish();
  written = written && file.commit();
  console.keep_keys_quiet(false);  // drops the keys typed during the run
  console.show("\n");
  if (!written) return report_file_failure(file);
  // Which file was written, except in the default run, whose console stays
  // as it always was.
  if (!options.is_default()) console.show("Zapisano plik \"" + options.output + "\".\n");
  return 0;
}
