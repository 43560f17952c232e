#include "cuspreport/dialog.h"

#include <string>
#include <string_view>

namespace houses::cuspreport {
namespace {

bool is_yes(const std::string& key) { return key == "t" || key == "T"; }

// Keys that end the summer-time question: yes, no, and the two other letters
// the question has always taken ("L" summer time, "Z" winter time).
bool is_summer_time_answer(const std::string& key) {
  return key.size() == 1 && std::string_view("TtNnZzLl").find(key[0]) != std::string_view::npos;
}

// One pass through the date-and-time group; false at the end of input.
bool ask_date_and_time(Console& console, BirthRecord& birth) {
  auto year = console.read_int("\nPodaj rok:  ");
  if (!year) return false;
  auto month = console.read_int("Podaj miesiąc: ");
  if (!month) return false;
  auto day = console.read_int("Podaj dzień:  ");
  if (!day) return false;
  birth.date = {*year, *month, *day};

  console.show("\nPodaj dokładną godzinę urodzenia: ");
  auto G = console.read_float("\n  Godziny:  ");
  if (!G) return false;
  auto M = console.read_float("  Minuty :  ");
  if (!M) return false;
  auto S = console.read_float("  Sekundy:  ");
  if (!S) return false;
  auto DIF = console.read_int("\nPodaj strefę czasową (1 - czas środkowo-europejski): ");
  if (!DIF) return false;
  birth.G = *G;
  birth.M = *M;
  birth.S = *S;
  birth.utc_offset_hours = *DIF;

  console.show("Czy w momencie narodzin obowiązywał czas letni (t/n)?  ");
  for (;;) {
    auto key = console.read_key();
    if (!key) return false;
    console.echo_key(*key);
    if (is_summer_time_answer(*key)) {
      birth.summer_time = is_summer_time_key((*key)[0]);
      return true;
    }
  }
}

// One pass through the location group; false at the end of input.
bool ask_location(Console& console, BirthRecord& birth) {
  console.show("\n\nPodaj długość geograficzną (wart. wschodnia - dodatnia)");
  auto stopnie = console.read_float("\nStopnie: ");
  if (!stopnie) return false;
  auto minuty = console.read_float("Minuty: ");
  if (!minuty) return false;
  birth.longitude = typed_coordinate(*stopnie, *minuty);

  console.show("Podaj szerokość geograficzną (wart. północna - dodatnia)");
  stopnie = console.read_float("\nStopnie: ");
  if (!stopnie) return false;
  minuty = console.read_float("Minuty: ");
  if (!minuty) return false;
  birth.latitude = typed_coordinate(*stopnie, *minuty);
  return true;
}

}  // namespace

bool is_summer_time_key(char lt) { return lt == 'L' || lt == 'l' || lt == 't' || lt == 'T'; }

std::optional<BirthRecord> ask_birth_data(Console& console) {
  BirthRecord birth;
  for (bool first = true;; first = false) {
    const CalendarDate previous = birth.date;
    if (!first) birth.rejected_dates.push_back(previous);
    if (!ask_date_and_time(console, birth)) return std::nullopt;
    console.show("\n\nCzy data i godzina zostały wpisane poprawnie? (t/n): ");
    console.discard_waiting_keys();  // a key typed ahead must not answer this
    auto c = console.read_key();
    if (!c) return std::nullopt;
    console.echo_key(*c);
    if (is_yes(*c)) break;
  }
  for (;;) {
    if (!ask_location(console, birth)) return std::nullopt;
    console.show("Czy współrzędne geogr. zostały wpisane poprawnie? (t/n): ");
    auto lt = console.read_key();  // keys typed ahead do answer this one
    if (!lt) return std::nullopt;
    console.echo_key(*lt);
    if (is_yes(*lt)) break;
  }
  return birth;
}

}  // namespace houses::cuspreport
