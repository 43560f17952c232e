/*
 * Turns the zone lookup's result structs into Polish text. An error's kind picks one sentence,
 * into which the zone name and, for some kinds, the clock reading and the offsets around the
 * change are set. A found offset becomes a short label built up from its flags. Nothing is kept
 * between calls, and the sentences have no final full stop, so a caller can place them in its own
 * line.
 */
#include "zones/zone_messages.h"

#include <cstdio>

#include "streams/diagnostics.h"
#include "text/text.h"

namespace houses::zones {
namespace {

// Seconds are left out. The layout is fixed because describe_zone_error() cuts the date out of it
// by position.
std::string clock_and_date(const CivilTime& when) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d dnia %04d-%02d-%02d", when.hour, when.minute,
                when.year, when.month, when.day);
  return text;
}

std::string with_summer(double seconds, bool summer) {
  return text::format_utc_offset(seconds) + (summer ? " (czas letni)" : " (czas zimowy)");
}

}  // namespace

std::string describe_zone_error(const ZoneError& error, std::string_view zone_name,
                                const CivilTime& when) {
  const std::string zone = echoed(zone_name);
  switch (error.kind) {
    case ZoneError::Kind::kBadName:
      return "„" + zone + "” nie jest nazwą strefy czasowej (nazwy mają postać Europe/Warsaw)";
    case ZoneError::Kind::kUnknownZone:
      return "nieznana strefa czasowa „" + zone +
             "” (nazwy jak w bazie stref, z wielkimi literami: Europe/Warsaw)";
    case ZoneError::Kind::kOutsideZone:
      return "„" + zone +
             "” nie jest strefą bazy stref (prowadzi poza katalog stref, np. do zegara "
             "tego komputera); podaj strefę po nazwie, np. Europe/Warsaw";
    case ZoneError::Kind::kDamagedZone:
      return "plik strefy czasowej „" + zone +
             "” jest uszkodzony (nie daje się odczytać jego reguł); strefa nie może być użyta";
    case ZoneError::Kind::kNoLocalTime:
      // Only the date is wanted: in "02:30 dnia 1990-03-25" the time takes 5 characters, " dnia "
      // another 6, so the date starts at index 11. Changing the format in clock_and_date() means
      // changing this number.
      return "w strefie " + zone + " baza stref nie podaje czasu miejscowego dnia " +
             clock_and_date(when).substr(11) + " (oznaczenie „-00”: czas nieustalony)";
    case ZoneError::Kind::kNoZoneFiles:
      return "brak plików stref czasowych, strefa „" + zone + "” nie może być użyta";
    case ZoneError::Kind::kSkippedTime:
      return "w strefie " + zone + " nie było godziny " + clock_and_date(when) +
             ": zegary przestawiono z " + text::format_utc_offset(error.offset_before_seconds) +
             " na " + text::format_utc_offset(error.offset_after_seconds);
    case ZoneError::Kind::kRepeatedTime:
      return "w strefie " + zone + " godzina " + clock_and_date(when) +
             " wystąpiła dwa razy: przy " +
             with_summer(error.offset_before_seconds, error.summer_before) + " i przy " +
             with_summer(error.offset_after_seconds, error.summer_after) +
             "; trzeba wskazać, czy obowiązywał czas letni";
    // Leaves the switch for the general sentence below, which doesn't print the out-of-range
    // fields. Having no default label lets a compiler warn when a new kind is not handled.
    case ZoneError::Kind::kInvalidTime:
      break;
  }
  return "data lub godzina poza zakresem w strefie " + zone;
}

std::string describe_zone_offset(const ZoneOffset& offset, std::string_view zone_name) {
  std::string text(zone_name);
  text += ", " + text::format_utc_offset(offset.utc_offset_seconds);
  // Returns before the abbreviation is added, since "LMT" would stand for the database's main
  // city, not the birth place.
  if (offset.place_mean_time) return text + " (czas średni miejscowy miejsca urodzenia)";
  text += " (" + offset.abbreviation;
  if (offset.local_mean_time) text += ", czas średni miejscowy";
  if (offset.summer_time) text += ", czas letni";
  return text + ")";
}

}  // namespace houses::zones
