// The outlines of the wheel's glyphs, read from the font at build time
// (build/glyph_outlines.py): the twelve signs, the ten bodies and the node,
// and the aspects the font has. Each path is in thousandths of an em, y
// downwards, (0, 0) the middle of its ink box.
#pragma once

#include <array>
#include <string_view>

namespace houses::drawing::detail {

struct GlyphOutline {
  std::string_view name;  // "aries" ... "pisces", the bodies' JSON names, the aspects'
  char32_t character;     // the character it was drawn from
  double width, height;   // of its ink box, thousandths of an em
  std::string_view path;  // SVG path data
};

extern const std::array<GlyphOutline, 28> kGlyphOutlines;

}  // namespace houses::drawing::detail
