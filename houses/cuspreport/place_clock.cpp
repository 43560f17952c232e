/*
 * Finds which clock a birth place kept on the birth date and adds remarks about it to the record's
 * notes. Both entry points first ask old_polish_clock about the record's coordinates and clock
 * reading, and fall back to the atlas zone when it gives no answer or names no zone.
 * apply_place_clock puts that zone into the record and then weighs the alternative clocks against
 * it; note_given_zone keeps the record's offset and reports a difference. The coordinates, date
 * and time must therefore be in the record before either is called.
 */
#include "cuspreport/place_clock.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <variant>
#include <vector>

#include "cuspreport/zone_from_database.h"
#include "text/text.h"
#include "zones/old_clocks.h"
#include "zones/zone_messages.h"

namespace houses::cuspreport {
namespace {

constexpr int kDatabaseHistoryFrom = 1970;  // before it a zone's history is its city's

// Capitalises an ASCII first letter only; a text that starts with a letter such as "ż", several
// bytes in UTF-8, keeps it small.
std::string sentence(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out + ".";
}

// Taken as the whole offset, summer time included, because it is compared with record_seconds,
// which adds the summer hour itself.
double total_seconds(const zones::ZoneOffset& offset) { return offset.utc_offset_seconds; }

double record_seconds(const BirthRecord& birth) {
  // The record keeps the zone's hours and the summer hour apart: 1 with summer time gives (1 + 1)
  // * 3600 = 7200 seconds.
  return (birth.utc_offset_hours + (birth.summer_time ? 1 : 0)) * 3600;
}

// The record's seconds are computed from fractional hours, so 5040 s kept as 1.4 h may come back
// slightly off. The tolerance absorbs that, while offsets a whole second apart still differ.
bool same_offset(double a, double b) { return std::fabs(a - b) < 0.05; }

std::string zone_shown(std::string_view zone) {
  if (zone == zones::kLocalMeanTimeZone) return "czas średni miejscowy (LMT)";
  return "strefa " + std::string(zone);
}

// The zone's city as the database names it: "Europe/Kyiv" → "kyiv".
std::string zone_city(std::string_view zone) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  // "America/Argentina/Buenos_Aires" becomes "buenos aires".
  std::string city(zone.substr(zone.rfind('/') + 1));
  for (char& c : city)
    c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return city;
}

std::string folded(std::string_view name) {
  std::string text = text::ascii_name(name);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Before 1970 the database knows only the zone's own city.
void note_city_history(BirthRecord& birth, const PlaceOnMap& place, std::string_view zone) {
  if (birth.date.year >= kDatabaseHistoryFrom || zone == zones::kLocalMeanTimeZone) return;
  // A zone name without a slash names no city to compare with.
  if (zone.find('/') == std::string_view::npos) return;
  const std::string city = zone_city(zone);
  // Either name may match: a place whose local name is "Kyiv" is the city of Europe/Kyiv itself,
  // though its Polish name differs, and needs no warning.
  if (city == folded(place.name) || city == folded(place.local_name)) return;
  birth.notes.push_back("Przed 1970 r. baza stref podaje dla strefy " + std::string(zone) +
                        " dzieje zegarów jej miasta, nie miejscowości " + place.name +
                        ": czas urodzenia warto sprawdzić w źródłach z tego miejsca.");
}

// The offset `zone` ("" for the place's own) gives the record, if it can.
std::optional<double> offset_of(const BirthRecord& birth, const PlaceOnMap& place,
                                std::string_view zone, std::optional<bool> summer) {
  const auto found = zone_offset(birth, zone.empty() ? std::string_view(place.zone) : zone, summer);
  if (const auto* offset = std::get_if<zones::ZoneOffset>(&found)) return total_seconds(*offset);
  // A clock reading that the other zone skipped or repeated, or no such
  // zone file: nothing to compare.
  return std::nullopt;
}

// The coordinates come from the record, not from the atlas entry, so a longitude or latitude given
// by hand decides where the place lies.
zones::MapPlace map_place(const BirthRecord& birth, const PlaceOnMap& place) {
  return {birth.latitude.degrees, birth.longitude.degrees, place.country_code};
}

}  // namespace

std::optional<std::string> apply_place_clock(BirthRecord& birth, const PlaceOnMap& place,
                                             std::optional<bool> summer) {
  const std::optional<zones::OldClock> old =
      zones::old_polish_clock(map_place(birth, place), birth_clock_reading(birth));
  // An old clock may come without a zone of its own; the atlas zone then applies, but the clock's
  // remarks and alternatives below are still used.
  const std::string zone = old && !old->zone.empty() ? old->zone : place.zone;
  // Must precede the rest: record_seconds below reads the offset that this call sets. On a problem
  // the function stops before adding its own notes.
  if (auto problem = apply_zone_name(birth, zone, summer)) return problem;
  // The general warning about years before 1970 is given only when there is no old clock, which
  // would speak for the place itself.
  if (!old) {
    note_city_history(birth, place, zone);
    return std::nullopt;
  }
  if (zone != place.zone) {
    birth.notes.push_back(
        "Zegar miejscowości " + place.name + " w tym dniu: " + std::string(old->state) +
        "; użyto: " + zone_shown(zone) + " zamiast strefy " + place.zone + " z atlasu.");
  }
  if (!old->unsettled.empty()) birth.notes.push_back(sentence(old->unsettled));
  // The other clocks whose offsets differ from the one used, by reason.
  using Reason = zones::OtherClock::Reason;
  const double used = record_seconds(birth);
  // One pass per reason gathers its alternatives into a single note, and the notes follow this
  // order.
  for (const Reason reason : {Reason::unsettled, Reason::change, Reason::border}) {
    std::string list;
    for (const zones::OtherClock& other : old->alternatives) {
      if (other.reason != reason) continue;
      // The caller's summer time answer belongs to the clock in use and is not passed on to the
      // other zone.
      const std::optional<double> seconds = offset_of(birth, place, other.zone, std::nullopt);
      // An alternative with the same offset would give the same chart, so it is left out; a reason
      // left with an empty list adds no note.
      if (!seconds || same_offset(*seconds, used)) continue;
      list += (list.empty() ? "" : ", ") + std::string("UTC") + text::format_utc_offset(*seconds) +
              " (" + zone_shown(other.zone.empty() ? place.zone : other.zone) + ")";
    }
    if (list.empty()) continue;
    const std::string instead = " zamiast użytego UTC" + text::format_utc_offset(used);
    switch (reason) {
      case Reason::unsettled:
        birth.notes.push_back("Inna możliwość w tym okresie: " + list + instead + ".");
        break;
      case Reason::change:
        birth.notes.push_back(
            "Data jest blisko zmiany władzy lub zegara (albo w okresie, gdy zmiana przychodziła "
            "do miejscowości w różnych dniach): możliwy też czas " +
            list + instead + ".");
        break;
      case Reason::border:
        birth.notes.push_back("Miejscowość leży bliżej niż " +
                              std::to_string(static_cast<int>(zones::kBorderAccuracyKm)) +
                              " km (dokładność granic) od ówczesnej granicy; po drugiej stronie: " +
                              list + instead + ".");
        break;
    }
  }
  return std::nullopt;
}

void note_given_zone(BirthRecord& birth, const PlaceOnMap& place, std::string_view given,
                     std::optional<bool> summer) {
  const std::optional<zones::OldClock> old =
      zones::old_polish_clock(map_place(birth, place), birth_clock_reading(birth));
  const std::string zone = old && !old->zone.empty() ? old->zone : place.zone;
  // Here the caller's summer time answer is passed on, unlike for the alternatives in
  // apply_place_clock.
  const std::optional<double> seconds = offset_of(birth, place, zone, summer);
  // With no offset for the place's clock the function ends here, so the history note below is
  // skipped too.
  if (!seconds) return;
  const double used = record_seconds(birth);
  if (!same_offset(*seconds, used)) {
    birth.notes.push_back("Podana strefa " + std::string(given) + " daje UTC" +
                          text::format_utc_offset(used) + ", a zegar miejscowości " + place.name +
                          " w tym dniu to UTC" + text::format_utc_offset(*seconds) + " (" +
                          zone_shown(zone) + (old ? ", " + std::string(old->state) : "") +
                          "); użyto podanej strefy.");
  }
  // This concerns the zone in the record, not the place's own; a record without a zone name has no
  // database history to warn about.
  if (!old && !birth.zone.empty()) note_city_history(birth, place, birth.zone);
}

}  // namespace houses::cuspreport
