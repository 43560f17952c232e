// The wheel's elements without the document around them, for the wheel's
// own SVG and for the printed page that sets it among tables.
#pragma once

#include <functional>
#include <string>

#include "drawing/detail/wheel_geometry.h"
#include "drawing/wheel_svg.h"

namespace houses::drawing::detail {

struct WheelPicture {
  std::string content;   // the title block and the wheel, glyphs by reference
  double width, height;  // picture units
  Point centre;          // of the wheel
};

// The picture; `pass_on`, when given, is called with it now and then while
// it is drawn (its size known by then), to hand on the text drawn so far
// and empty it, so that all of it is never held at once.
WheelPicture draw_wheel(const Wheel& wheel, const std::function<void(WheelPicture&)>& pass_on = {});

constexpr const char* kFonts = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";

// The root element's opening tag with its namespaces, size and fonts
// (extra attributes written at its end), without the closing ">".
std::string svg_root(double width, double height, std::string_view width_text,
                     std::string_view height_text);

// The whole wheel document and its size.
struct Document {
  std::string svg;
  double width, height;
};
Document wheel_document(const Wheel& wheel);

// The renderer (posix/, windows/): a PNG of a picture of the given size
// (picture units) at scale pixels a unit, a one-page PDF of a picture the
// size of the page in points.
Rendering render_png(std::string_view svg, double width, double height, double scale);
Rendering render_pdf(std::string_view svg, double width, double height);

}  // namespace houses::drawing::detail
