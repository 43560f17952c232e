// A line of a label: texts and glyphs side by side ("17", "°", the sign's
// glyph, "33′"), measured without the font (text_box) and from the glyphs'
// outlines, and written as <text> and <use> elements.
#pragma once

#include <string>
#include <vector>

#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

struct Piece {
  bool glyph;           // a glyph's name, or UTF-8 text
  std::string content;  //
  std::string fill;     // its colour ("#rrggbb"); empty: the run's
};

struct Run {
  std::string id;  // of the run's group; may be empty
  std::vector<Piece> pieces;
  double size;       // font size, picture units
  bool bold;         // for the texts
  std::string fill;  // colour of pieces without their own
};

// A run of one text or one glyph.
Run text_run(std::string id, std::string text, double size, bool bold, std::string fill);
Run glyph_run(std::string id, std::string glyph, double size, std::string fill);

// The room a run takes: the texts' estimated boxes side by side, the glyphs
// between them centred on the digits' middle; a run of glyphs alone is
// as tall as its glyphs.
struct Size {
  double width, height;
};
Size run_size(const Run& run);
// The same at another font size: the size of a copy of the run with that
// size, without the copy.
Size run_size(const Run& run, double size);

// The box of a size (a run's) with its middle at a point.
Box box_around(Point middle, Size size);

// The run with the middle of its box at a point: a run of several pieces is
// a group, with the run's id and the attributes, a run of one piece a
// single element with them.
void append_run(std::string& out, const Run& run, Point middle, std::string_view attributes = {});
// The same with the run's size taken already (run_size).
void append_run(std::string& out, const Run& run, Size size, Point middle,
                std::string_view attributes = {});

}  // namespace houses::drawing::detail
