/*
 * Builds, measures and writes label runs made of texts and glyphs. Measuring and writing use the
 * same piece widths and the same test for text, so the pieces written side by side fill exactly
 * the box that was measured. A run holding text is set on a baseline, while a run of glyphs alone
 * is centred on the given point.
 */
#include "drawing/detail/label_run.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/svg_text.h"

namespace houses::drawing::detail {
namespace {

constexpr double kGlyphSide = 0.08;     // room either side of a glyph among texts, em
constexpr double kDigitMiddle = 0.365;  // the middle of a digit above its baseline, em

// A text piece counts even when its content is empty; a run without pieces has no text.
bool has_text(const Run& run) {
  for (const Piece& piece : run.pieces) {
    if (!piece.glyph) return true;
  }
  return false;
}

// The padding applies only beside text: at size 13 a glyph gains 2 * 0.08 * 13 = 2.08 units, half
// on each side.
double piece_width(const Piece& piece, double size, bool bold, bool among_texts) {
  if (!piece.glyph) return text_width(piece.content, size, bold);
  return glyph_width(piece.content, size) + (among_texts ? 2 * kGlyphSide * size : 0);
}

}  // namespace

Run text_run(std::string id, std::string text, double size, bool bold, std::string fill) {
  return {std::move(id), {{false, std::move(text), ""}}, size, bold, std::move(fill)};
}

Run glyph_run(std::string id, std::string glyph, double size, std::string fill) {
  return {std::move(id), {{true, std::move(glyph), ""}}, size, false, std::move(fill)};
}

Size run_size(const Run& run) { return run_size(run, run.size); }

// With text the height depends on the font size alone, however tall the glyphs are. Without it the
// tallest glyph decides, and an empty run measures 0 by 0.
Size run_size(const Run& run, double font_size) {
  const bool texts = has_text(run);
  Size size{0, texts ? (kAscent + kDescent) * font_size : 0};
  for (const Piece& piece : run.pieces) {
    size.width += piece_width(piece, font_size, run.bold, texts);
    if (!texts) size.height = std::fmax(size.height, glyph_height(piece.content, font_size));
  }
  return size;
}

Box box_around(Point middle, Size size) {
  return {middle.x - size.width / 2, middle.y - size.height / 2, middle.x + size.width / 2,
          middle.y + size.height / 2};
}

void append_run(std::string& out, const Run& run, Point middle, std::string_view attributes) {
  append_run(out, run, run_size(run), middle, attributes);
}

// The size must be the run's at run.size, since the pieces advance by widths taken at that size;
// another one would shift them off the middle.
void append_run(std::string& out, const Run& run, Size size, Point middle,
                std::string_view attributes) {
  using namespace std::string_view_literals;
  const bool texts = has_text(run);
  const Box box = box_around(middle, size);
  // With several pieces the id and attributes go on the group alone, so the id is not repeated on
  // each piece. A run without pieces writes nothing.
  const bool group = run.pieces.size() > 1;
  if (group) {
    out.append("<g");
    if (!run.id.empty()) {
      out.append(" id=\"");
      out.append(run.id);
      out.push_back('"');
    }
    if (!attributes.empty()) {
      out.push_back(' ');
      out.append(attributes);
    }
    out.append(">\n");
  }
  const double baseline = texts ? box.top + kAscent * run.size : middle.y;
  double x = box.left;
  // A piece's attributes: those of the run when it is a single element,
  // then its colour; on the stack unless they are long.
  std::array<char, 256> short_own;
  std::string long_own;
  for (const Piece& piece : run.pieces) {
    const double width = piece_width(piece, run.size, run.bold, texts);
    const std::string_view id = group || run.id.empty() ? std::string_view() : run.id;
    const std::string_view given = group ? std::string_view() : attributes;
    const std::string_view fill = piece.fill.empty() ? run.fill : piece.fill;
    const std::array<std::string_view, 7> parts = {id.empty() ? ""sv : "id=\""sv,
                                                   id,
                                                   id.empty() ? ""sv : "\" "sv,
                                                   given,
                                                   given.empty() ? ""sv : " "sv,
                                                   "fill=\""sv,
                                                   fill};
    std::size_t length = 1;  // the closing quote
    for (std::string_view part : parts) length += part.size();
    char* p = short_own.data();
    // The buffer is sized to the exact length, as the copies below do no checking. A grouped piece
    // filled "#000000" needs 6 + 7 + 1 = 14 characters.
    if (length > short_own.size()) {
      long_own.resize(length);
      p = long_own.data();
    }
    const char* const start = p;
    for (std::string_view part : parts) p = std::copy(part.begin(), part.end(), p);
    *p++ = '"';
    const std::string_view own(start, length);
    if (piece.glyph) {
      // SVG's y grows downwards, so subtracting lifts the glyph's centre from the baseline to the
      // middle of the digits.
      const double y = texts ? baseline - kDigitMiddle * run.size : middle.y;
      append_glyph(out, own, piece.content, {x + width / 2, y}, run.size);
    } else {
      append_text(out, own, {x, baseline}, run.size, run.bold, false, piece.content);
    }
    // These are the widths run_size added up, so the last piece ends at the box's right edge.
    x += width;
  }
  if (group) out.append("</g>\n");
}

}  // namespace houses::drawing::detail
