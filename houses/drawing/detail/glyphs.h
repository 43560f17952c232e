// The glyphs on the wheel: outlines from the font, defined once in the
// picture's <defs> and set with <use> wherever they are drawn, so that the
// picture shows them whatever fonts its viewer has.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "drawing/detail/glyph_outlines.h"
#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

// The outline of a name ("aries", "sun", "mean_node", "trine"), or nullptr.
const GlyphOutline* find_glyph(std::string_view name);

// The glyph name of sign j, 0 (Aries) to 11 (Pisces).
std::string_view sign_glyph(int j);

// The size of a glyph drawn at a font size, in picture units.
double glyph_width(std::string_view name, double size);
double glyph_height(std::string_view name, double size);

// A glyph centred on a point at a font size: <use xlink:href="#glyph-NAME"
// transform=.../>, attributes (fill, class) written as given.
void append_glyph(std::string& out, std::string_view attributes, std::string_view name,
                  Point centre, double size);

// Glyphs by their place in the font table (kGlyphOutlines): those a
// picture uses.
using GlyphSet = std::array<bool, std::tuple_size_v<decltype(kGlyphOutlines)>>;
// Those the picture's text refers to.
GlyphSet glyphs_used(std::string_view picture);

// The <defs> element with the outline of every glyph the picture's text
// uses, in the order of the font table; empty when it uses none.
std::string glyph_definitions(std::string_view picture);
// The same appended to `out`, which grows once to hold them.
void append_glyph_definitions(std::string& out, std::string_view picture);
// The same for the glyphs of a set.
void append_glyph_definitions(std::string& out, const GlyphSet& used);

}  // namespace houses::drawing::detail
