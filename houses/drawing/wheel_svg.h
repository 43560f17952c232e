// The house wheel as an SVG 1.1 picture: the zodiac ring with the signs'
// glyphs, the twelve cusps each with its degree, sign and minutes, the four
// angles at their true places, the 144 dwady as a ring of ticks, the bodies
// in their houses, the aspects between them in the centre and a title block.
//
// The ascendant is drawn on the left (180 degrees from the positive x axis)
// and longitudes increase counter-clockwise. Every body's label (its glyph,
// degrees, sign, minutes and R) stays inside the body's own house: labels
// crowded in a house are spread across it and, where it is too narrow,
// stacked inwards in further rows, and made smaller only when even that
// does not part them. Glyphs are outlines from DejaVu Sans embedded in the
// picture, so that no viewer's fonts can change them; texts are UTF-8 with
// xml:lang="pl", sizes in a viewBox, coordinates from the core's correctly
// rounded functions: the same wheel gives the same bytes everywhere.
//
// For tests and scripts: the root element carries data-centre="X Y" (the
// wheel's centre in picture units), each cusp line data-cusp="N", each
// body's label group data-body="<its JSON name>", each aspect line
// data-aspect="<a>-<b>-<aspect>".
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dwady.h"
#include "files/text_stream.h"

namespace houses::drawing {

// A body drawn on the wheel.
struct WheelBody {
  std::string name;  // its JSON name, which is also its glyph's: "sun", "moon", ... "mean_node"
  double longitude;  // degrees; a body whose longitude is not finite is left out
  bool retrograde;   // drawn with an "R" after its position
  // Its house or dwada may change within the birth time's uncertainty
  // (--uncertainty): drawn with a "?" after its position.
  bool uncertain = false;
};

// An aspect line between two of the bodies.
struct WheelAspect {
  std::string a, b;    // the bodies' names
  std::string aspect;  // "conjunction", "sextile", "square", "trine", "opposition"
};

// The four angles, degrees; one that is not finite is not drawn.
struct WheelAngles {
  double ascendant, midheaven, descendant, imum_coeli;
};

// What the picture shows.
struct Wheel {
  // The house division's 144 points (core/dwady.h). Points that are not
  // finite are not drawn.
  DwadaPoints domy;
  WheelAngles angles;
  std::span<const WheelBody> bodies;     // may be empty
  std::span<const WheelAspect> aspects;  // may be empty
  std::span<const std::string> title;    // title-block lines, UTF-8, top to bottom; the first bold
  bool mono = false;                     // black and white, for a printer
};

// The picture as SVG text (UTF-8, LF line ends).
std::string wheel_svg(const Wheel& wheel);

// Writes the picture to a sink; false when the sink refused the bytes.
bool write_wheel_svg(const Wheel& wheel, ByteSink& sink);

// A table of the printed page: a title, a header row and rows of cells.
struct TableCell {
  std::string text;  // UTF-8
  // A position instead of the text, when finite: degrees, the sign's
  // glyph and minutes, as the wheel writes them.
  double longitude = std::numeric_limits<double>::quiet_NaN();
};
struct PageTable {
  std::string title;
  std::vector<std::string> header;
  std::vector<std::vector<TableCell>> rows;
};

// One A4 page (portrait, in points): the wheel with its title block at the
// top, the tables below it side by side, a table too long for the page's
// foot continued in the next column.
std::string page_svg(const Wheel& wheel, std::span<const PageTable> tables);
constexpr double kPageWidth = 595.28;  // A4, points
constexpr double kPageHeight = 841.89;

// PNG and PDF from the pictures above, through librsvg and cairo: the
// libraries are opened (dlopen) on the first call only, so that runs that
// write no PNG or PDF never load them. Where they cannot be opened (or on a
// system without them: Windows) the result is a Polish message instead.
struct Rendering {
  std::string bytes;  // the file
  std::string error;  // empty when it was made
};
// The wheel as a PNG, scale pixels a picture unit.
Rendering wheel_png(const Wheel& wheel, double scale);
// The page above as a one-page PDF.
Rendering page_pdf(const Wheel& wheel, std::span<const PageTable> tables);

}  // namespace houses::drawing
