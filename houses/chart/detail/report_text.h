// The report "dwady.txt": the header, the echo of the birth data, the
// sidereal time, the right ascension of the midheaven and the 144 dwady.
#pragma once

#include <span>

#include "chart/detail/birth_record.h"
#include "chart/chart.h"
#include "files/text_stream.h"

namespace houses {

// Writes the whole report of a chart to a fresh stream (its precision not
// yet set): the header; a date line for every rejected date and the
// accepted one, with a line saying so when the date counts in the Julian
// calendar; the time, zone and summer-time lines; the longitude and
// latitude lines; then the listing below; then, when the chart has its
// planets, their section: one line per body with its position in the same
// notation, "R" when retrograde, its house and dwada.
void write_report(TextStream& domy_plik, const BirthRecord& birth, const Chart& chart);

// The report from the sidereal-time line on, with the stream's precision at
// 5 as the echo lines leave it:
//  Czas_G   sidereal time, hours
//  RAMC     radians, as the house division gives it back
//  domy     the 144 dwada points (core/dwady.h)
// Positions are written truncated to tenths of a minute. A value the
// notation cannot show (not a number, outside its range) is written as
// dashes of the same width: "--" for hours and minutes, "  --" for seconds,
// "-- -- --.-" for a position.
void write_listing(TextStream& domy_plik, double Czas_G, double RAMC, DwadaPoints domy);

}  // namespace houses
