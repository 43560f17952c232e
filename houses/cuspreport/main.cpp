// cuspreport: the cusps of the twelve houses and their 144 dwady. With no
// arguments it asks for the birth data and writes "dwady.txt"; with
// arguments the birth data (or a file of them) come from the command line.
#include "cuspreport/command_line.h"
#include "cuspreport/dialog_run.h"

int main(int argc, char** argv) {
  if (argc <= 1) return houses::cuspreport::run_dialog();
  return houses::cuspreport::run_command_line(argc, argv);
}
