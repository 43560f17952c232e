// How much room a line of text takes, estimated without the font: the
// picture names common sans-serif faces but cannot know which one a viewer
// has, so every character is given at least the advance it has in the widest
// of them, and a line's box reaches from the top of its accents to the
// bottom of its descenders.
#pragma once

#include <string_view>

namespace houses::drawing::detail {

// Estimated advance width of a UTF-8 line at a font size (the same units);
// bold letters are wider by kBoldWidening.
double text_width(std::string_view text, double font_size, bool bold);
constexpr double kBoldWidening = 1.12;

// Height of a line's box above and below its baseline, as parts of the font
// size.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.24;

// How a text is anchored at its x coordinate (SVG text-anchor).
enum class Anchor { kStart, kMiddle, kEnd };

struct Box {
  double left, top, right, bottom;
};

// The box of a line written at (x, baseline).
Box text_box(std::string_view text, double font_size, bool bold, double x, double baseline,
             Anchor anchor);

// True when two boxes share more than a line of zero width.
bool overlap(const Box& a, const Box& b);

}  // namespace houses::drawing::detail
