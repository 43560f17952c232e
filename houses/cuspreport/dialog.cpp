#include "cuspreport/dialog.h"

#include <cmath>
#include <string>
#include <string_view>

namespace houses::cuspreport {
namespace {

using ld = long double;

constexpr double kPi = 3.141592653589793;
constexpr double kEquatorLatitude = 1e-07;  // degrees, the smallest latitude computed

bool is_yes(const std::string& key) { return key == "t" || key == "T"; }

// Keys that end the summer-time question: yes, no, and the two other letters
// the question has always taken ("L" summer time, "Z" winter time).
bool is_summer_time_answer(const std::string& key) {
  return key.size() == 1 && std::string_view("TtNnZzLl").find(key[0]) != std::string_view::npos;
}

void write_date_line(TextStream& domy_plik, std::int16_t year, std::int16_t month,
                     std::int16_t day) {
  domy_plik << "\nDzien urodz.    : " << setw(4) << year << "-" << setw(2) << month << "-" << day;
}

void write_time_lines(TextStream& domy_plik, float G, float M, float S, std::int16_t DIF,
                      char lt) {
  domy_plik << "\nGodz. urodz.    : " << setw(2) << G << ":" << M << ":" << setprecision(4) << S;
  domy_plik << "\nStrefa czasowa  : " << DIF;
  // "L" counts as summer time and "Z" as winter time, so the report always
  // says whether the hour was taken off.
  const bool summer = lt == 't' || lt == 'T' || lt == 'l' || lt == 'L';
  domy_plik << (summer ? "\nCzas letni      : Tak " : "\nCzas letni      : Nie ");
}

void write_location_lines(TextStream& domy_plik, float stopnie1, float minuty1, double dl_geogr,
                          float stopnie, float minuty, double szer_geogr) {
  domy_plik << "\nDlugosc geogr.  :" << setw(3) << stopnie1 << ":" << setprecision(5) << minuty1;
  if (dl_geogr > 0) domy_plik << " E";
  if (dl_geogr < 0) domy_plik << " W";
  domy_plik << "\nSzerokosc geogr.: " << setw(2) << stopnie << ":" << setprecision(5) << minuty;
  if (szer_geogr > 0) domy_plik << " N";
  if (szer_geogr < 0) domy_plik << " S";
}

struct DateAndTime {
  std::int16_t year, month, day;
  float G, M, S;
  std::int16_t DIF;
  char lt;
  double hour;
};

// One pass through the date-and-time group; nothing at the end of input.
std::optional<DateAndTime> ask_date_and_time(Console& console, TextStream& domy_plik) {
  DateAndTime t{};
  auto year = console.read_int("\nPodaj rok:  ");
  if (!year) return std::nullopt;
  auto month = console.read_int("Podaj miesiąc: ");
  if (!month) return std::nullopt;
  auto day = console.read_int("Podaj dzień:  ");
  if (!day) return std::nullopt;
  t.year = *year;
  t.month = *month;
  t.day = *day;
  write_date_line(domy_plik, t.year, t.month, t.day);  // on every pass, rejected ones too

  console.show("\nPodaj dokładną godzinę urodzenia: ");
  auto G = console.read_float("\n  Godziny:  ");
  if (!G) return std::nullopt;
  auto M = console.read_float("  Minuty :  ");
  if (!M) return std::nullopt;
  auto S = console.read_float("  Sekundy:  ");
  if (!S) return std::nullopt;
  auto DIF = console.read_int("\nPodaj strefę czasową (1 - czas środkowo-europejski): ");
  if (!DIF) return std::nullopt;
  t.G = *G;
  t.M = *M;
  t.S = *S;
  t.DIF = *DIF;

  console.show("Czy w momencie narodzin obowiązywał czas letni (t/n)?  ");
  for (;;) {
    auto key = console.read_key();
    if (!key) return std::nullopt;
    console.echo_key(*key);
    if (is_summer_time_answer(*key)) {
      t.lt = (*key)[0];
      break;
    }
  }
  t.hour = universal_time(t.G, t.M, t.S, t.DIF, t.lt);
  return t;
}

}  // namespace

void write_header(TextStream& domy_plik) {
  domy_plik << "\nSystem podzialu na domy, zaproponowany przez Zenona Orlewskiego w 1995 roku.\n";
}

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

double universal_time(float G, float M, float S, std::int16_t DIF, char lt) {
  double hour = static_cast<double>((ld{S} / 60.0f + M) / 60.0f + G);
  hour = static_cast<double>(ld{hour} - DIF);
  if (lt == 'L' || lt == 'l' || lt == 't' || lt == 'T') hour = static_cast<double>(ld{hour} - 1);
  return hour;
}

double latitude_radians(float stopnie, float minuty) {
  double szer_geogr = static_cast<double>(ld{minuty} / 60.0f + stopnie);
  if (std::fabs(szer_geogr) < kEquatorLatitude) {
    szer_geogr = std::signbit(szer_geogr) && szer_geogr != 0 ? -kEquatorLatitude : kEquatorLatitude;
  }
  return static_cast<double>(ld{szer_geogr} / 180.0f * kPi);
}

std::optional<BirthData> ask_birth_data(Console& console, TextStream& domy_plik) {
  BirthData birth{};

  std::optional<DateAndTime> t;
  for (;;) {
    t = ask_date_and_time(console, domy_plik);
    if (!t) return std::nullopt;
    console.show("\n\nCzy data i godzina zostały wpisane poprawnie? (t/n): ");
    console.discard_waiting_keys();  // a key typed ahead must not answer this
    auto c = console.read_key();
    if (!c) return std::nullopt;
    console.echo_key(*c);
    if (is_yes(*c)) break;
  }
  write_time_lines(domy_plik, t->G, t->M, t->S, t->DIF, t->lt);
  birth.year = t->year;
  birth.month = t->month;
  birth.day = t->day;
  birth.hour = t->hour;

  float stopnie1, minuty1, stopnie, minuty;
  for (;;) {
    console.show("\n\nPodaj długość geograficzną (wart. wschodnia - dodatnia)");
    auto degrees = console.read_float("\nStopnie: ");
    if (!degrees) return std::nullopt;
    auto minutes = console.read_float("Minuty: ");
    if (!minutes) return std::nullopt;
    stopnie1 = *degrees;
    minuty1 = *minutes;
    birth.dl_geogr = static_cast<double>(ld{minuty1} / 60.0f + stopnie1);

    console.show("Podaj szerokość geograficzną (wart. północna - dodatnia)");
    degrees = console.read_float("\nStopnie: ");
    if (!degrees) return std::nullopt;
    minutes = console.read_float("Minuty: ");
    if (!minutes) return std::nullopt;
    stopnie = *degrees;
    minuty = *minutes;
    birth.szer_geogr = latitude_radians(stopnie, minuty);

    console.show("Czy współrzędne geogr. zostały wpisane poprawnie? (t/n): ");
    auto lt = console.read_key();  // keys typed ahead do answer this one
    if (!lt) return std::nullopt;
    console.echo_key(*lt);
    if (is_yes(*lt)) break;
  }
  write_location_lines(domy_plik, stopnie1, minuty1, birth.dl_geogr, stopnie, minuty,
                       birth.szer_geogr);
  return birth;
}

}  // namespace houses::cuspreport
