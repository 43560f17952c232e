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

// Bytes reserved for the picture's elements: all of them, or those drawn
// between two hand-ons (half the zodiac ring's, the dwady's and the cusps',
// or the labels').
constexpr std::size_t kRingsRoom = 64 * 1024;
constexpr std::size_t kPartRoom = 20 * 1024;
constexpr std::size_t kBodyRoom = 2048;
constexpr std::size_t kAspectRoom = 256;

double title_size(std::size_t line) { return line == 0 ? kTitleSize : kTitleLineSize; }

// The title block's lines, top to bottom; returns the height it takes.
double draw_title(std::string& out, std::span<const std::string> title) {
  // The running lower edge of the block. Each line's baseline is placed below it by the ascent at
  // that line's final size, so a line that was shrunk also takes less height.
  double bottom = kMargin;
  out.append("<g id=\"title-block\" fill=\"#000000\">\n");
  for (std::size_t i = 0; i < title.size(); ++i) {
    // A line too long for the picture is set smaller until it fits.
    double size = title_size(i);
    // The room is 1040 - 2 * 24 = 992 units. A first line that measures 1240 at size 20 is
    // multiplied by 992 / 1240 = 0.8 and set at size 16.
    const double width = text_width(title[i], size, i == 0);
    if (width > kWidth - 2 * kMargin) size *= (kWidth - 2 * kMargin) / width;
    const double baseline = bottom + kAscent * size;
    append_text(out, "class=\"title\"", {kMargin, baseline}, size, i == 0, false, title[i]);
    bottom = baseline + kDescent * size + kTitleLeading;
  }
  out.append("</g>\n");
  // With no title the top margin is given up too and the wheel starts at the picture's edge.
  // Otherwise the height includes the leading after the last line, which separates it from the
  // wheel.
  return title.empty() ? 0 : bottom;
}

// Gives the document its SVG title: the same lines joined by commas, escaped because they are free
// text inside markup. With no lines the element is left out.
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

WheelPicture draw_wheel(const Wheel& wheel, const std::function<void(WheelPicture&)>& pass_on) {
  WheelPicture picture;
  // Room for all of it at once, or for the largest part handed on: the
  // rings take about 50 kB, each body and each aspect line well under the
  // room given.
  picture.content.reserve((pass_on ? kPartRoom : kRingsRoom) + kBodyRoom * wheel.bodies.size() +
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
  const auto hand_on = [&] {
    if (pass_on) pass_on(picture);
  };
  draw_zodiac(out, frame, hand_on);
  hand_on();
  draw_rings(out, frame, wheel.domy, wheel.angles);
  hand_on();
  draw_house_numbers(out, frame, wheel.domy);
  draw_cusp_labels(out, frame, wheel.domy, wheel.angles);
  draw_aspects(out, frame, wheel.bodies, wheel.aspects);
  draw_bodies(out, frame, wheel.bodies, wheel.domy, wheel.angles);
  return picture;
}

// The start tag is left open, so the caller can add attributes of its own and must then close it.
// The displayed size comes as text, apart from the viewBox numbers, so it can differ from the
// picture's units.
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
// element, the title, the outlines of the glyphs used and the white ground.
std::string document_head(const Wheel& wheel, const WheelPicture& picture, const GlyphSet& glyphs) {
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
  append_glyph_definitions(out, glyphs);
  out.append("<rect id=\"background\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" ");
  out.append("fill=\"#ffffff\"/>\n");
  return out;
}

// The glyphs the wheel draws, known before it is drawn: every sign's on the
// zodiac ring (the labels' signs among them), and each body's that is drawn.
GlyphSet wheel_glyphs(const Wheel& wheel) {
  GlyphSet used{};
  const auto use = [&](std::string_view name) {
    if (const GlyphOutline* glyph = find_glyph(name)) {
      used[static_cast<std::size_t>(glyph - kGlyphOutlines.data())] = true;
    }
  };
  for (int j = 0; j < 12; ++j) use(sign_glyph(j));
  for (const WheelBody& body : wheel.bodies) {
    if (std::isfinite(body.longitude)) use(body.name);
  }
  return used;
}

constexpr std::string_view kDocumentEnd = "</svg>\n";

}  // namespace

Document wheel_document(const Wheel& wheel) {
  const WheelPicture picture = draw_wheel(wheel);
  std::string out = document_head(wheel, picture, glyphs_used(picture.content));
  out.reserve(out.size() + picture.content.size() + kDocumentEnd.size());
  out.append(picture.content);
  out.append(kDocumentEnd);
  return {std::move(out), picture.width, picture.height};
}

}  // namespace detail

std::string wheel_svg(const Wheel& wheel) { return wheel_document(wheel).svg; }

Rendering wheel_png(const Wheel& wheel, double scale) {
  // The document is kept in a local because render_png() takes only a view of its text.
  const Document document = wheel_document(wheel);
  return render_png(document.svg, document.width, document.height, scale);
}

Rendering page_pdf(const Wheel& wheel, std::span<const PageTable> tables) {
  // The temporary page text lives until render_pdf() has returned, so the view passed to it stays
  // valid.
  return render_pdf(page_svg(wheel, tables), kPageWidth, kPageHeight);
}

bool write_wheel_svg(const Wheel& wheel, ByteSink& sink) {
  // The picture handed on a part at a time as it is drawn, into memory
  // reused for each part, after the head, whose glyphs are known before.
  bool head = false, written = true;
  const auto pass_on = [&](WheelPicture& drawn) {
    if (!head) {
      head = true;
      written = sink.write(document_head(wheel, drawn, wheel_glyphs(wheel)));
    }
    if (written) written = sink.write(drawn.content);
    drawn.content.clear();
  };
  WheelPicture picture = draw_wheel(wheel, pass_on);
  picture.content.append(kDocumentEnd);
  pass_on(picture);
  return written;
}

}  // namespace houses::drawing
