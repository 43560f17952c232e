/*
 * Writes a birth chart as a plain-text report with Polish labels. write_report prints the birth
 * data first, passes the two times and the division's points to write_listing, and adds the
 * planets and the time windows only when the chart holds them. Sections open with their own line
 * break, so they can be written one after another. The one piece of state shared between calls is
 * the house counter that write_listing owns and write_dwada advances, so the dwady must be written
 * in index order from 0.
 */
#include "chart/detail/report_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "chart/detail/window_text.h"
#include "core/angle_units.h"
#include "core/extended.h"
#include "core/notation.h"
#include "text/text.h"

namespace houses {
namespace {

void write_header(TextStream& domy_plik) {
  domy_plik << "\nSystem podzialu na domy, zaproponowany przez Zenona Orlewskiego w 1995 roku.\n";
}

void write_date_line(TextStream& domy_plik, const CalendarDate& date) {
  domy_plik << "\nDzien urodz.    : " << setw(4) << date.year << "-" << setw(2) << date.month << "-"
            << date.day;
}

// The zone as the dialog writes it (whole hours); an offset of hours and
// minutes as "+5:30"; anything finer (a local mean time) in hours, minutes
// and seconds to a tenth, "+1:19:44.8", the zone-name line's text without
// its leading zero. A local mean time says so.
void write_zone(TextStream& domy_plik, const BirthRecord& birth) {
  const double utc_offset_hours = birth.utc_offset_hours;
  const double whole = std::trunc(utc_offset_hours);
  // For 5.5 hours this is 330, and 330 / 60 gives back 5.5, so the short form is used. For
  // 1:19:44.8 it is 80, which does not give the offset back, so the form with seconds is used.
  const double minutes = std::round(std::fabs(utc_offset_hours) * 60);
  // The bound keeps the cast to int in range; an infinite offset equals its own truncation and is
  // stopped only here.
  if (whole == utc_offset_hours && std::fabs(whole) <= std::numeric_limits<std::int16_t>::max()) {
    domy_plik << static_cast<int>(whole);
  } else if (std::fabs(utc_offset_hours) == static_cast<double>(ext{minutes} / 60) &&
             minutes < 60 * 100) {
    domy_plik << text::format_short_utc_offset(utc_offset_hours);
  } else {
    std::string offset = text::format_utc_offset(static_cast<double>(ext{utc_offset_hours} * 3600));
    // "+01:19:44.8" loses the zero after its sign, while "+10:..." has a '1' there and stays
    // whole.
    if (offset.size() > 2 && offset[1] == '0') offset.erase(1, 1);
    domy_plik << offset;
  }
  if (birth.local_mean_time) domy_plik << " (czas sredni miejscowy)";
}

// A coordinate as the dialog writes what it was given: signed degrees, a
// colon, signed minutes ("21:0", "52:13.75", "-58:-23"). One from the atlas
// is written as if typed as whole degrees and minutes to a tenth.
void write_coordinate(TextStream& domy_plik, const GeoCoordinate& coordinate, int width) {
  double stopnie = coordinate.stopnie, minuty = coordinate.minuty;
  if (coordinate.from_atlas && std::isfinite(coordinate.degrees)) {
    // Rounded once, as tenths of a minute, before the split, so the minutes can't come out as 60.
    // -58.38333 gives 35030 tenths: 58 degrees and 230 tenths, written "-58:-23". 20.9999 gives
    // 12600, written "21:0".
    const long long tenths = std::llround(std::fabs(coordinate.degrees) * 600);
    const double sign = coordinate.degrees < 0 ? -1 : 1;
    // Integer division drops the minutes; the sign then goes on both parts, as in typed input.
    stopnie = sign * static_cast<double>(tenths / 600);
    minuty = sign * static_cast<double>(tenths % 600) / 10;
    if (minuty == 0) minuty = 0;  // no "-0" minutes
  }
  domy_plik << setw(width) << stopnie << ":" << setprecision(5) << minuty;
}

// The zone named and the offset from Universal Time it gave, in all.
void write_zone_name(TextStream& domy_plik, const BirthRecord& birth) {
  // birth.utc_offset_hours leaves summer time out, so the hour is added here: 1 with summer time
  // is written as an offset of 7200 seconds.
  const double hours = birth.utc_offset_hours + (birth.summer_time ? 1 : 0);
  domy_plik << "\nNazwa strefy    : " << text::ascii_name(birth.zone) << ", UTC"
            << text::format_utc_offset(hours * 3600);
  // Local mean time is tested first, so a birth with both flags gets only that note.
  if (birth.local_mean_time) {
    domy_plik << " (czas sredni miejscowy miejsca urodzenia)";
  } else if (birth.summer_time) {
    domy_plik << " (z czasem letnim)";
  }
}

void write_time_lines(TextStream& domy_plik, const BirthRecord& birth) {
  domy_plik << "\nGodz. urodz.    : " << setw(2) << birth.G << ":" << birth.M << ":"
            << setprecision(4) << birth.S;
  domy_plik << "\nStrefa czasowa  : ";
  write_zone(domy_plik, birth);
  domy_plik << (birth.summer_time ? "\nCzas letni      : Tak " : "\nCzas letni      : Nie ");
  // The zone's name is optional; the numeric zone above is written either way.
  if (!birth.zone.empty()) write_zone_name(domy_plik, birth);
}

void write_location_lines(TextStream& domy_plik, const BirthRecord& birth, const Chart& chart) {
  domy_plik << "\nDlugosc geogr.  :";
  write_coordinate(domy_plik, birth.longitude, 3);
  // A longitude of exactly 0 gets neither letter, and the same holds for the latitude below.
  if (birth.longitude.degrees > 0) domy_plik << " E";
  if (birth.longitude.degrees < 0) domy_plik << " W";
  domy_plik << "\nSzerokosc geogr.: ";
  write_coordinate(domy_plik, birth.latitude, 2);
  // The letter follows the chart's latitude, while the figures come from the birth record.
  if (chart.szer_geogr > 0) domy_plik << " N";
  if (chart.szer_geogr < 0) domy_plik << " S";
  if (birth.place) {
    const BirthPlace& place = *birth.place;
    domy_plik << "\nMiejscowosc     : " << text::ascii_name(place.name);
    if (!place.region.empty()) domy_plik << ", " << text::ascii_name(place.region);
    domy_plik << ", " << text::ascii_name(place.country) << " (id "
              << std::to_string(place.geonames_id) << ")";
  }
}

void write_clock(TextStream& domy_plik, double hours) {
  const ClockForm t = clock_form(hours);
  if (!t.defined) {
    // The dashes fill the same widths as the figures, 2, 2 and 4, so the line keeps its columns.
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

// Index i counts from 0 through all houses: 0 is house 1, dwada 1, and 143 is house 12, dwada 12.
// The house heading is written only at a house's first dwada; the others are indented to match.
void write_dwada(TextStream& domy_plik, int i, double longitude, std::int16_t& numer) {
  const int zet = i % 12;
  if (zet == 0) {
    const int k = numer + 1;
    domy_plik << "\nDom " << setw(2) << k << ": ";
    // Advanced before the longitude is looked at, so a point that can't be written still leaves
    // the next houses rightly numbered.
    ++numer;
  } else {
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

// The planets' section after the dwady, one line per body:
//   "Slonce    :  26 Ta 18.8     Dom 10   Dwada  5"
//   "Saturn    :  25 Cp 12.8  R  Dom  4   Dwada  8"
// and for a body without a position its dashes and why.
void write_planets(TextStream& domy_plik, const ChartPlanets& planets) {
  domy_plik << "\n\nPlanety (pozycje pozorne, geocentryczne, R - ruch wsteczny):";
  for (int i = 0; i < planets::kBodyCount; ++i) {
    const planets::BodyPosition& body = planets.positions.bodies[i];
    const std::string name = planet_name_ascii(body.body);
    // Names must have at most 10 characters: the subtraction is unsigned, and a longer name would
    // ask for a huge padding.
    domy_plik << "\n" << name << std::string(10 - name.size(), ' ') << ":  ";
    const ZodiacalForm p = zodiacal_form(body.longitude, Minutes::kTruncated);
    // A body needs both an available position and a longitude that can be written in signs;
    // without either, its line ends after the note, with no house.
    if (!body.available() || !p.defined) {
      domy_plik << "-- -- --.-     " << planets::availability_note(body.availability);
      continue;
    }
    domy_plik << setw(2) << p.h << sign_spaced(p.j) << setw(2) << p.m << "." << setw(1) << p.s1;
    domy_plik << (body.retrograde ? "  R  " : "     ");
    // placements runs parallel to positions.bodies. A body can have a longitude and still no
    // house, and then gets dashes for the house and dwada alone.
    if (const auto& placed = planets.placements[i]) {
      domy_plik << "Dom " << setw(2) << placed->house << "   Dwada " << setw(2) << placed->dwada;
    } else {
      domy_plik << "Dom --   Dwada --";
    }
  }
}

}  // namespace

void write_report(TextStream& domy_plik, const BirthRecord& birth, const Chart& chart) {
  write_header(domy_plik);
  // Rejected dates use the same label as the accepted one, which is therefore the last of these
  // lines.
  for (const CalendarDate& rejected : birth.rejected_dates) write_date_line(domy_plik, rejected);
  write_date_line(domy_plik, birth.date);
  if (birth.calendar == Calendar::kJulian) domy_plik << "\nKalendarz       : julianski";
  write_time_lines(domy_plik, birth);
  write_location_lines(domy_plik, birth, chart);
  write_listing(domy_plik, chart.Czas_G, chart.RAMC, chart.domy);
  if (chart.planets) write_planets(domy_plik, *chart.planets);
  if (chart.windows) {
    // This break and the one before the first line leave an empty line above the section.
    domy_plik << "\n";
    for (const std::string& line : window_lines(*chart.windows, true)) {
      domy_plik << "\n" << line;
    }
  }
}

void write_listing(TextStream& domy_plik, double Czas_G, double RAMC, DwadaPoints domy) {
  domy_plik << "\n\nCzas gwiazdowy  : ";
  write_clock(domy_plik, Czas_G);

  // RAMC arrives in radians and Czas_G already in hours; write_clock takes hours, so only RAMC is
  // converted. A quarter circle becomes 6 h.
  RAMC = hours_from_radians(RAMC);
  domy_plik << "\nRA of MC        : ";
  write_clock(domy_plik, RAMC);
  domy_plik << "\n";

  std::int16_t numer = 0;
  // domy must hold all kDwady points, since each index is read without a check.
  for (int i = 0; i < kDwady; ++i) write_dwada(domy_plik, i, domy[i], numer);
}

}  // namespace houses
