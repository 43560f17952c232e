/*
 * Measures a line of texts and glyphs and writes it as SVG. Measuring and drawing take each
 * piece's width from the same helper, so the pieces fill exactly the box that was reserved.
 * Whether the run holds any text decides its height, its baseline and the room round its glyphs.
 */
#include "drawing/detail/label_run.h"

#include <cmath>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/svg_text.h"

namespace houses::drawing::detail {
namespace {

constexpr double kGlyphSide = 0.08;     // room either side of a glyph among texts, em
constexpr double kDigitMiddle = 0.365;  // the middle of a digit above its baseline, em

bool has_text(const Run& run) {
  for (const Piece& piece : run.pieces) {
    if (!piece.glyph) return true;
  }
  return false;
}

// The padding applies to glyphs that share the run with text: at size 12 it adds 2 * 0.08 * 12 =
// 1.92 units to the width.
double piece_width(const Piece& piece, const Run& run, bool among_texts) {
  if (!piece.glyph) return text_width(piece.content, run.size, run.bold);
  return glyph_width(piece.content, run.size) + (among_texts ? 2 * kGlyphSide * run.size : 0);
}

}  // namespace

Run text_run(std::string id, std::string text, double size, bool bold, std::string fill) {
  return {std::move(id), {{false, std::move(text), ""}}, size, bold, std::move(fill)};
}

Run glyph_run(std::string id, std::string glyph, double size, std::string fill) {
  return {std::move(id), {{true, std::move(glyph), ""}}, size, false, std::move(fill)};
}

Size run_size(const Run& run) {
  const bool texts = has_text(run);
  // With text the height is fixed by the font size, and a taller glyph does not raise it; glyphs
  // alone take the tallest.
  Size size{0, texts ? (kAscent + kDescent) * run.size : 0};
  for (const Piece& piece : run.pieces) {
    size.width += piece_width(piece, run, texts);
    if (!texts) size.height = std::fmax(size.height, glyph_height(piece.content, run.size));
  }
  return size;
}

Box run_box(const Run& run, Point middle) {
  const Size size = run_size(run);
  return {middle.x - size.width / 2, middle.y - size.height / 2, middle.x + size.width / 2,
          middle.y + size.height / 2};
}

void append_run(std::string& out, const Run& run, Point middle, std::string_view attributes) {
  const bool texts = has_text(run);
  const Box box = run_box(run, middle);
  // A single piece needs no group and carries the id and attributes itself; a run without pieces
  // writes nothing.
  const bool group = run.pieces.size() > 1;
  if (group) {
    out.append("<g");
    if (!run.id.empty()) out.append(" id=\"" + run.id + "\"");
    if (!attributes.empty()) {
      out.push_back(' ');
      out.append(attributes);
    }
    out.append(">\n");
  }
  const double baseline = texts ? box.top + kAscent * run.size : middle.y;
  double x = box.left;
  for (const Piece& piece : run.pieces) {
    const double width = piece_width(piece, run, texts);
    std::string own = "fill=\"" + (piece.fill.empty() ? run.fill : piece.fill) + "\"";
    if (!group && !attributes.empty()) own = std::string(attributes) + " " + own;
    if (!group && !run.id.empty()) own = "id=\"" + run.id + "\" " + own;
    if (piece.glyph) {
      // y grows downwards, so subtracting lifts the glyph to the digits' middle, 4.38 units above
      // the baseline at size 12.
      const double y = texts ? baseline - kDigitMiddle * run.size : middle.y;
      append_glyph(out, own, piece.content, {x + width / 2, y}, run.size);
    } else {
      append_text(out, own, {x, baseline}, run.size, run.bold, false, piece.content);
    }
    // The step includes a glyph's padding, which centring it in its width has split evenly between
    // both sides.
    x += width;
  }
  if (group) out.append("</g>\n");
}

}  // namespace houses::drawing::detail
