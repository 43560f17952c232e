/*
 * Lays out two times and 144 positions as fixed-width Polish text, and shows the console screens
 * that end the session. write_report passes both times to write_clock, then each longitude with
 * its index to write_dwada, which breaks the list into twelve houses of twelve.
 */
#include "cuspreport/report.h"

#include "core/house_division.h"
#include "core/notation.h"

namespace houses::cuspreport {
namespace {

using ld = long double;

constexpr double kPi = 3.141592653589793;

void write_clock(TextStream& domy_plik, double hours) {
  const ClockForm t = clock_form(hours);
  if (!t.defined) {
    domy_plik << "--"
              << " h "
              << "--"
              << " m "
              << "  --"
              << " s ";
    return;
  }
  domy_plik << setw(2) << t.h << " h " << setw(2) << t.m << " m " << setw(4) << t.s << " s ";
}

// numer counts the houses already headed and is raised here, so calls must come in order of i from
// 0: i = 12 finds numer 1 and heads house 2, i = 13 adds only dwada 2.
void write_dwada(TextStream& domy_plik, int i, double longitude, std::int16_t& numer) {
  const int zet = i % 12;
  if (zet == 0) {
    const int k = numer + 1;
    domy_plik << "\nDom " << setw(2) << k << ": ";
    ++numer;
  } else {
    // Eight spaces, the width of the house heading, keep the dwady in one column.
    domy_plik << "\n        ";
  }
  domy_plik << "  Dwada " << setw(2) << zet + 1 << ":  ";
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  if (!p.defined) {
    domy_plik << "-- -- --.-";
    return;
  }
  domy_plik << setw(2) << p.h << sign_spaced(p.j) << setw(2) << p.m << "." << setw(1) << p.s1;
}

}  // namespace

void write_report(TextStream& domy_plik, double Czas_G, double RAMC, std::span<const double> domy) {
  domy_plik << "\n\nCzas gwiazdowy  : ";
  write_clock(domy_plik, Czas_G);

  // A right angle, about 1.5708 radians, comes out as 6 hours.
  RAMC = static_cast<double>(ld{RAMC} * 12.0f / kPi);  // radians to hours
  domy_plik << "\nRA of MC        : ";
  write_clock(domy_plik, RAMC);
  domy_plik << "\n";

  std::int16_t numer = 0;
  // domy must hold at least 144 values, for the loop does not look at its size.
  for (int i = 0; i < 144; ++i) write_dwada(domy_plik, i, domy[i], numer);
}

void show_closing_message(Console& console) {
  console.show("\nAby zakończyć program, naciśnij dowolny klawisz.");
  console.show("\n");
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
