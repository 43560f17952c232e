#include "drawing/wheel_svg.h"

#include <cmath>

#include "drawing/detail/svg_text.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing {
namespace {

using namespace detail;

constexpr double kWidth = 1040;  // the wheel's square; the title block is above it
constexpr double kMargin = 24;   // left of and above the title block
constexpr double kTitleSize = 20;
constexpr double kTitleLineSize = 15;
constexpr double kTitleLeading = 5;  // between the title block's lines

constexpr const char* kFonts = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";

double title_size(std::size_t line) { return line == 0 ? kTitleSize : kTitleLineSize; }

// The title block's lines, top to bottom; returns the height it takes.
double draw_title(std::string& out, std::span<const std::string> title) {
  double bottom = kMargin;
  out.append("<g id=\"title-block\">\n");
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

std::string wheel_svg(const Wheel& wheel) {
  std::string title_block;
  const double top = draw_title(title_block, wheel.title);
  const double height = top + kWidth;

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out.append("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:lang=\"pl\"");
  out.append(" width=\"");
  append_number(out, kWidth);
  out.append("\" height=\"");
  append_number(out, height);
  out.append("\" viewBox=\"0 0 ");
  append_number(out, kWidth);
  out.push_back(' ');
  append_number(out, height);
  out.append("\" font-family=\"");
  out.append(kFonts);
  out.append("\">\n");
  append_title_element(out, wheel.title);
  out.append("<rect id=\"background\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" ");
  out.append("fill=\"#ffffff\"/>\n");
  out.append(title_block);

  // Without an ascendant the wheel is drawn with 0 degrees Aries on the left.
  const double ascendant = std::isfinite(wheel.domy[0]) ? wheel.domy[0] : 0.0;
  const Frame frame{{kWidth / 2, top + kWidth / 2}, ascendant};
  draw_zodiac(out, frame);
  draw_dwady(out, frame, wheel.domy);
  draw_cusps(out, frame, wheel.domy);
  draw_house_numbers(out, frame, wheel.domy);
  draw_angles(out, frame, wheel.domy);
  draw_bodies(out, frame, wheel.bodies);
  out.append("</svg>\n");
  return out;
}

bool write_wheel_svg(const Wheel& wheel, ByteSink& sink) { return sink.write(wheel_svg(wheel)); }

}  // namespace houses::drawing
