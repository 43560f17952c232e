/*
 * Prints the calculator's fixed Polish texts and holds the final screen until a key comes. Each
 * function writes straight to the Console it is given and keeps no state, so the caller alone sets
 * their order.
 */
#include "cuspreport/screens.h"

namespace houses::cuspreport {

void show_introduction(Console& console) {
  console.show(
      "\n\nProgram obliczający wierzchołki domów w systemie"
      "\nzaproponowanym przez Zenona Orlewskiego w 1995 roku.\n\n"
      "\nZe względu na dokładność zastosowanych formuł do obliczania"
      "\nczasu gwiazdowego, nutacji i nachylenia ekliptyki czas "
      "\ngwiazdowy obliczany jest dla XX wieku z błędem mniejszym "
      "\nniż 1 sek. Dlatego wierzchołki domów wyznaczone są z dokładnością"
      "\nnie przekraczającą  +- 0.5' kątowej."
      "\n\n\n");
}

void show_closing_message(Console& console) {
  console.show("\nAby zakończyć program, naciśnij dowolny klawisz.");
  console.show("\n");
  // Keys typed earlier must go before the read, or one of them would answer it at once and the
  // message would not hold the screen.
  console.discard_waiting_keys();
  console.read_key();  // any key, or the end of the input
}

void show_contact(Console& console) {
  console.show(
      "\nOsoby mające pytania i uwagi odnośnie zaproponowanego tutaj systemu"
      "\ndomifikacji, proszone są o kontakt z autorem:"
      "\n\tZenon Orlewski"
      "\n\tul. Przykładowa 1"
      "\n\t00-000 Miejscowość"
      "\n\ttel. dom. (00) 000-00-00"
      "\n");
}

}  // namespace houses::cuspreport
