#include "latsheet/table.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/house_division.h"
#include "core/notation.h"

namespace houses::latsheet {
namespace {

using ld = long double;

constexpr double kPi = 3.141592653589793;
// Added to every whole degree of sidereal time, so that the division never
// meets a multiple of 90 degrees and the heading's truncations give the whole
// hours, minutes and degrees back.
constexpr double kRamcOffset = 1.8e-06;
// Latitude 0 is computed as this many degrees north.
constexpr double kLatitudeZero = 1e-05;

constexpr std::string_view kRuledLine = "   ---------------------------------------------------";

// Table columns: houses 1, 2, 3, 11 and 12.
constexpr int kColumns[] = {0, 1, 2, 10, 11};
constexpr std::size_t kRowLength = 10 + 5 * 9;

void write_section_heading(TextStream& domy_plik, double RAMC, double MC) {
  double x = static_cast<double>(ld{RAMC} * 180.0f / kPi);
  x = static_cast<double>(ld{x} / 15.0f);
  const ClockForm time = clock_form(x);
  const auto dana = static_cast<std::int16_t>(ld{x} * 15.0f);
  domy_plik << "    RAMC " << setw(2) << time.h << " h " << setw(2) << time.m << " m";
  domy_plik << " / " << setw(3) << dana << " st";
  const ZodiacalForm mc = zodiacal_form(MC, Minutes::kRounded);
  domy_plik << "            MC:";
  if (mc.defined) {
    domy_plik << setw(4) << mc.h << sign_spaced(mc.j) << setw(2) << mc.m;
  } else {
    domy_plik << "  -- -- --";
  }
  domy_plik << "\n" << kRuledLine;
  domy_plik << "\n    Szer"
            << "     1    "
            << "    2    "
            << "    3    "
            << "   11    "
            << "   12    ";
  domy_plik << "\n" << kRuledLine << "\n";
}

// A number below 100 right-aligned in a field of two, as the stream writes
// it: the row is laid out in place, 21,960 times per table.
void put_two(char* at, int value) {
  at[0] = value >= 10 ? static_cast<char>('0' + value / 10) : ' ';
  at[1] = static_cast<char>('0' + value % 10);
}

// A row: the latitude and five cells of 9 characters. A sign is written only
// when it differs from the one last written in the same column of the
// section; `znak` holds sign + 1, or 0 for none yet.
void write_row(TextStream& domy_plik, std::int16_t szerokosc, const std::array<double, 12>& domy,
               std::array<std::int16_t, 12>& znak) {
  char row[kRowLength];
  std::memcpy(row, "   ", 3);
  put_two(row + 3, szerokosc);
  std::memcpy(row + 5, "st | ", 5);
  char* cell = row + 10;
  for (int i : kColumns) {
    const ZodiacalForm cusp = zodiacal_form(domy[i], Minutes::kRounded);
    if (!cusp.defined) {
      std::memcpy(cell, "------ | ", 9);
      znak[i] = 0;
    } else {
      put_two(cell, cusp.h);
      if (znak[i] != cusp.j + 1) {
        std::memcpy(cell + 2, sign_bare(cusp.j).data(), 2);
        znak[i] = static_cast<std::int16_t>(cusp.j + 1);
      } else {
        std::memcpy(cell + 2, "  ", 2);
      }
      put_two(cell + 4, cusp.m);
      std::memcpy(cell + 6, " | ", 3);
    }
    cell += 9;
  }
  domy_plik << std::string_view(row, kRowLength) << "\n";
}

void write_section_end(TextStream& domy_plik) {
  domy_plik << kRuledLine << "\n"
            << "\n";
}

}  // namespace

long double table_obliquity() {
  long double E = 23.445833;
  E = E / 180.0f * ld{kPi};
  return E;
}

double table_ramc(std::int16_t ramc) {
  double RAMC = static_cast<double>(ld{static_cast<double>(ramc)} + kRamcOffset);
  return static_cast<double>(ld{RAMC} / 180.0f * kPi);
}

double table_latitude(std::int16_t szerokosc) {
  double szer_geogr = szerokosc;
  if (szer_geogr == 0) szer_geogr = kLatitudeZero;
  return static_cast<double>(ld{szer_geogr} / 180.0f * kPi);
}

void write_section(TextStream& domy_plik, std::int16_t ramc, long double E) {
  std::array<double, 12> domy;
  std::array<std::int16_t, 12> znak{};
  for (std::int16_t szerokosc = 0; szerokosc <= kLastLatitude; ++szerokosc) {
    const Division division = divide_houses(table_ramc(ramc), table_latitude(szerokosc), E,
                                            kHousePoints, kHouseStep, domy);

    // The heading shows the midheaven of the latitude-0 row, so it is written
    // after that row's division, still ahead of the row itself.
    if (szerokosc == 0) write_section_heading(domy_plik, division.RAMC, domy[9]);
    write_row(domy_plik, szerokosc, domy, znak);
  }
  write_section_end(domy_plik);
}

}  // namespace houses::latsheet
