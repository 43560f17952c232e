// The pieces of SVG text the wheel is made of: numbers in a fixed form,
// escaped character data and the few elements it uses, one a line.
#pragma once

#include <string>
#include <string_view>

#include "drawing/detail/wheel_geometry.h"

namespace houses::drawing::detail {

// A coordinate or length with two decimals ("12.50", "-3.07"); a value that
// rounds to zero is written "0.00", never "-0.00".
void append_number(std::string& out, double value);
// The same number written at `at`, which has room for text::kMaxFixedLength
// characters; the end of it.
char* write_number(char* at, double value);

// Text escaped for character data and for attribute values in double quotes;
// control characters, noncharacters and the marks that reorder text become
// spaces and bytes that are not well-formed UTF-8 become U+FFFD, so that
// the result is always well-formed XML.
void append_escaped(std::string& out, std::string_view text);

// A numeric attribute, with a space before it: ` name="value"`.
void append_attribute(std::string& out, std::string_view name, double value);

// Elements; attributes is written as given, before the geometry (for
// example: id="cusp-1" class="cusp").
void append_line(std::string& out, std::string_view attributes, Point from, Point to);
void append_circle(std::string& out, std::string_view attributes, Point centre, double radius);
// A text centred on its baseline point (text-anchor middle) or, for the
// title block, starting there.
void append_text(std::string& out, std::string_view attributes, Point at, double font_size,
                 bool bold, bool centred, std::string_view text);

}  // namespace houses::drawing::detail
