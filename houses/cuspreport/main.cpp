// cuspreport: the cusps of the twelve houses and their 144 dwady. With no
// arguments it asks for the birth data and writes "dwady.txt"; with
// arguments the birth data (or a file of them) come from the command line.
#include "cuspreport/command_line.h"
#include "cuspreport/dialog_run.h"
#include "cuspreport/program.h"
#include "process/out_of_memory.h"
#include "process/program_arguments.h"
#include "process/termination.h"
#include "streams/standard_descriptors.h"

int main(int argc, char** argv) {
  using namespace houses;
  // Before anything else: a closed standard descriptor would be taken by the
  // first file opened.
  if (!standard_descriptors::open_closed_ones(cuspreport::kProgramName)) return 1;
  termination::install_handlers();
  out_of_memory::install_handler(cuspreport::kProgramName);
  if (argc <= 1) return cuspreport::run_dialog();
  ProgramArguments arguments(argc, argv);  // UTF-8 on every system
  return cuspreport::run_command_line(arguments.argc(), arguments.argv());
}
