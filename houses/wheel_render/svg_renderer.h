// An SVG picture drawn by librsvg on a cairo surface: a PNG at a scale, or a
// one-page PDF.
#pragma once

#include <string>
#include <string_view>

namespace houses::wheel_render {

struct Rendering {
  std::string bytes;  // the file
  std::string error;  // a Polish message; empty when the file was made
};

// A PNG of a picture of the given size (picture units) at scale pixels a
// unit.
Rendering render_png(std::string_view svg, double width, double height, double scale);
// A one-page PDF of a picture the size of the page, in points.
Rendering render_pdf(std::string_view svg, double width, double height);

}  // namespace houses::wheel_render
