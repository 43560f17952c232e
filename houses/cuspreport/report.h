// The report "dwady.txt" after the dialog's echo lines: sidereal time, the
// right ascension of the midheaven and the 144 dwady, and the closing screen.
#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"
#include "files/text_stream.h"

namespace houses::cuspreport {

// Writes the sidereal-time line, the midheaven line and the dwad listing.
//  Czas_G   sidereal time, hours
//  RAMC     radians, as the house division gives it back
//  domy     144 longitudes, entry 12 * (house - 1) + (dwada - 1)
// Positions are written truncated to tenths of a minute. A value the
// notation cannot show (not a number, outside its range) is written as
// dashes of the same width: "--" for hours and minutes, "  --" for seconds,
// "-- -- --.-" for a position.
void write_report(TextStream& domy_plik, double Czas_G, double RAMC, std::span<const double> domy);

// "Press any key": drops the keys typed ahead, waits for one key (the end
// of the input counts as one).
void show_closing_message(Console& console);

// The author's contact block, shown after the key.
void show_contact(Console& console);

}  // namespace houses::cuspreport
