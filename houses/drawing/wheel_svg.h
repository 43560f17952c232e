// The house wheel as an SVG 1.1 picture: the zodiac ring, the twelve cusps
// with the four angles labelled, the 144 dwady as a ring of ticks, the bodies
// at their longitudes and a title block.
//
// The ascendant is drawn on the left (180 degrees from the positive x axis)
// and longitudes increase counter-clockwise. Labels that would collide where
// houses are narrow or bodies stand close together are spread apart along
// their ring, with a leader line back to their true place, and made smaller
// if a ring is full. The picture is black and white, its texts UTF-8 with
// xml:lang="pl", its sizes in a viewBox; the same wheel gives the same bytes.
#pragma once

#include <span>
#include <string>

#include "core/dwady.h"
#include "files/text_stream.h"

namespace houses::drawing {

// A body drawn on the wheel.
struct WheelBody {
  std::string label;  // its abbreviation, UTF-8 ("Sł", "Ks", "Me", ...)
  double longitude;   // degrees; a body whose longitude is not finite is left out
  bool retrograde;    // drawn with an "R" after its position
};

// What the picture shows.
struct Wheel {
  // The house division's 144 points (core/dwady.h). Points that are not
  // finite are not drawn.
  DwadaPoints domy;
  std::span<const WheelBody> bodies;   // may be empty
  std::span<const std::string> title;  // title-block lines, UTF-8, top to bottom
};

// The picture as SVG text (UTF-8, LF line ends).
std::string wheel_svg(const Wheel& wheel);

// Writes the picture to a sink; false when the sink refused the bytes.
bool write_wheel_svg(const Wheel& wheel, ByteSink& sink);

}  // namespace houses::drawing
