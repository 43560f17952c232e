// The chart as a picture: the house wheel with its dwady (and the bodies,
// when given), under a title block in Polish made from the birth record.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "chart/detail/birth_record.h"
#include "chart/chart.h"
#include "drawing/wheel_svg.h"
#include "files/text_stream.h"

namespace houses {

// The title block's lines, UTF-8:
//   "Anna Kowalska"                        (the chart's name, when it has one)
//   "17 maja 1990, godz. 13:45"            (and "(kalendarz juliański)" for a Julian date)
//   "Strefa Europe/Warsaw, UTC+02:00 (czas letni); czas uniwersalny 11:45"
//   "Warszawa, 21°01′E 52°14′N"           (the place's name only when one was given)
// The offset is the whole of it, summer time included, as the report gives it.
std::vector<std::string> wheel_title(const BirthRecord& birth, const Chart& chart);

// The aspect lines the wheel draws: those between two bodies.
std::vector<drawing::WheelAspect> wheel_aspects(const Chart& chart);

// The chart's wheel as SVG, with its bodies and aspects when it has planets;
// in black and white when mono.
std::string chart_svg(const BirthRecord& birth, const Chart& chart, bool mono = false);

// Writes it; false when the sink refused the bytes.
bool write_chart_svg(ByteSink& sink, const BirthRecord& birth, const Chart& chart,
                     bool mono = false);

// The same wheel as a PNG, two pixels a picture unit (about 2100 pixels
// wide), or a Polish message where it cannot be made.
drawing::Rendering chart_png(const BirthRecord& birth, const Chart& chart, bool mono = false);
constexpr double kPngScale = 2;

// The printed page, one A4 sheet: the wheel and the tables in Polish of
// the cusps (with ASC and MC), of the bodies with their houses and dwady,
// and of the aspects with their orbs and phases; as SVG, and as a PDF.
std::vector<drawing::PageTable> page_tables(const Chart& chart);
std::string chart_page_svg(const BirthRecord& birth, const Chart& chart, bool mono = false);
drawing::Rendering chart_pdf(const BirthRecord& birth, const Chart& chart, bool mono = false);

}  // namespace houses
