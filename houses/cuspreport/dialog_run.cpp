#include "cuspreport/dialog_run.h"

#include <optional>
#include <string>

#include "chart/chart.h"
#include "console/console.h"
#include "cuspreport/dialog.h"
#include "cuspreport/program.h"
#include "cuspreport/screens.h"
#include "files/output_file.h"
#include "streams/diagnostics.h"

namespace houses::cuspreport {
namespace {

int report_failure(const OutputFile& file, std::string_view what) {
  report_error(kProgramName, std::string(what) + " pliku \"" + file.name() +
                                 "\": " + system_reason(file.error()));
  return 1;
}

// The answers ended, or could not be read, before the last question.
int report_unfinished_dialog(const Console& console) {
  const std::string why =
      console.input_error() != 0
          ? "błąd odczytu danych wejściowych: " + system_reason(console.input_error())
          : std::string("dane wejściowe skończyły się przed końcem pytań");
  report_error(kProgramName, why + "; plik \"dwady.txt\" nie został zmieniony.");
  return 1;
}

}  // namespace

int run_dialog() {
  Console console;
  // The file is created before anything is asked, so that a directory that
  // takes no file is known at once.
  OutputFile file("dwady.txt");
  if (!file.open()) return report_failure(file, "nie można utworzyć");

  console.clear_screen();
  show_introduction(console);
  const std::optional<BirthRecord> birth = ask_birth_data(console);
  if (!birth) return report_unfinished_dialog(console);
  console.clear_screen();

  // The report is complete before the closing screen: it is in place even if
  // the user leaves at the last key with Ctrl-C.
  if (!write_chart(file, ChartFormat::kText, *birth, compute_chart(*birth), {}) || !file.commit()) {
    return report_failure(file, "błąd zapisu");
  }

  show_closing_message(console);
  show_contact(console);
  return 0;
}

}  // namespace houses::cuspreport
