#include "cuspreport/command_line.h"

#include "cuspreport/program.h"
#include "system/diagnostics.h"

namespace houses::cuspreport {
namespace {

constexpr ProgramInfo kProgram = {
    kProgramName,
    "Użycie: cuspreport [-h | --help | --version]\n"
    "Pyta o datę, godzinę, strefę czasową i miejsce urodzenia, a następnie\n"
    "oblicza wierzchołki dwunastu domów i początki ich 144 dwad i zapisuje je\n"
    "do pliku \"dwady.txt\" w bieżącym katalogu (istniejący plik zostaje\n"
    "zastąpiony dopiero po zapisaniu całego raportu).\n"
    "Odpowiedzi można też podać ze skryptu: cuspreport < odpowiedzi.txt\n"};

}  // namespace

int run_command_line(int argc, char** argv) {
  return handle_arguments(argc, argv, kProgram).value_or(0);
}

}  // namespace houses::cuspreport
