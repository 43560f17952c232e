#include "drawing/wheel_svg.h"

#include <cmath>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_parts.h"
#include "drawing/detail/wheel_picture.h"

namespace houses::drawing {
namespace {

using namespace detail;

constexpr double kWidth = 1040;  // the wheel's square; the title block is above it
constexpr double kMargin = 24;   // left of and above the title block
constexpr double kTitleSize = 20;
constexpr double kTitleLineSize = 15;
constexpr double kTitleLeading = 5;  // between the title block's lines

// Bytes reserved for the picture's elements.
constexpr std::size_t kRingsRoom = 64 * 1024;
constexpr std::size_t kBodyRoom = 2048;
constexpr std::size_t kAspectRoom = 256;

double title_size(std::size_t line) { return line == 0 ? kTitleSize : kTitleLineSize; }

// The title block's lines, top to bottom; returns the height it takes.
double draw_title(std::string& out, std::span<const std::string> title) {
  double bottom = kMargin;
  out.append("<g id=\"title-block\" fill=\"#000000\">\n");
  for (std::size_t i = 0; i < title.size(); ++i) {
    // A line too long for the picture is set smaller until it fits.
    double size = title_size(i);
    const double width = text_width(title[i], size, i == 0);
    if (width > kWidth - 2 * kMargin) size *= (kWidth - 2 * kMargin) / width;
    const double baseline = bottom + kAscent * size;
    append_text(out, "class=\"title\"", {kMargin, baseline}, size, i == 0, false, title[i]);
    bottom = baseline + kDescent * size + kTitleLeading;
  }
  out.append("</g>\n");
  return title.empty() ? 0 : bottom;
}

void append_title_element(std::string& out, std::span<const std::string> title) {
  if (title.empty()) return;
  out.append("<title>");
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (i > 0) out.append(", ");
    append_escaped(out, title[i]);
  }
  out.append("</title>\n");
}

}  // namespace

namespace detail {

WheelPicture draw_wheel(const Wheel& wheel) {
  WheelPicture picture;
  // Room for all of it at once: the rings take about 50 kB, each body and
  // each aspect line well under the room given.
  picture.content.reserve(kRingsRoom + kBodyRoom * wheel.bodies.size() +
                          kAspectRoom * wheel.aspects.size());
  const double top = draw_title(picture.content, wheel.title);
  picture.width = kWidth;
  picture.height = top + kWidth;

  // Without an ascendant the wheel is drawn with cusp 1 on the left, and
  // without either with 0 degrees Aries there.
  const double ascendant = std::isfinite(wheel.angles.ascendant) ? wheel.angles.ascendant
                           : std::isfinite(wheel.domy[0])        ? wheel.domy[0]
                                                                 : 0.0;
  const Frame frame{{kWidth / 2, top + kWidth / 2}, ascendant, Palette{wheel.mono}};
  picture.centre = frame.centre;
  std::string& out = picture.content;
  draw_zodiac(out, frame);
  draw_rings(out, frame, wheel.domy, wheel.angles);
  draw_house_numbers(out, frame, wheel.domy);
  draw_cusp_labels(out, frame, wheel.domy, wheel.angles);
  draw_aspects(out, frame, wheel.bodies, wheel.aspects);
  draw_bodies(out, frame, wheel.bodies, wheel.domy, wheel.angles);
  return picture;
}

std::string svg_root(double width, double height, std::string_view width_text,
                     std::string_view height_text) {
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  out.append("xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" xml:lang=\"pl\"");
  out.append(" width=\"");
  out.append(width_text);
  out.append("\" height=\"");
  out.append(height_text);
  out.append("\" viewBox=\"0 0 ");
  append_number(out, width);
  out.push_back(' ');
  append_number(out, height);
  out.append("\" font-family=\"");
  out.append(kFonts);
  out.append("\"");
  return out;
}

namespace {

// What comes before the picture's elements: the declaration, the root
// element, the title, the glyphs' outlines and the white ground.
std::string document_head(const Wheel& wheel, const WheelPicture& picture) {
  std::string width, height;
  append_number(width, picture.width);
  append_number(height, picture.height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out.append(svg_root(picture.width, picture.height, width, height));
  out.append(" data-centre=\"");
  append_number(out, picture.centre.x);
  out.push_back(' ');
  append_number(out, picture.centre.y);
  out.append("\">\n");
  append_title_element(out, wheel.title);
  append_glyph_definitions(out, picture.content);
  out.append("<rect id=\"background\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" ");
  out.append("fill=\"#ffffff\"/>\n");
  return out;
}

constexpr std::string_view kDocumentEnd = "</svg>\n";

}  // namespace

Document wheel_document(const Wheel& wheel) {
  const WheelPicture picture = draw_wheel(wheel);
  std::string out = document_head(wheel, picture);
  out.reserve(out.size() + picture.content.size() + kDocumentEnd.size());
  out.append(picture.content);
  out.append(kDocumentEnd);
  return {std::move(out), picture.width, picture.height};
}

}  // namespace detail

std::string wheel_svg(const Wheel& wheel) { return wheel_document(wheel).svg; }

Rendering wheel_png(const Wheel& wheel, double scale) {
  const Document document = wheel_document(wheel);
  return render_png(document.svg, document.width, document.height, scale);
}

Rendering page_pdf(const Wheel& wheel, std::span<const PageTable> tables) {
  return render_pdf(page_svg(wheel, tables), kPageWidth, kPageHeight);
}

bool write_wheel_svg(const Wheel& wheel, ByteSink& sink) {
  // The head and the picture as they are, without copying them into one.
  WheelPicture picture = draw_wheel(wheel);
  picture.content.append(kDocumentEnd);
  return sink.write(document_head(wheel, picture)) && sink.write(picture.content);
}

}  // namespace houses::drawing
