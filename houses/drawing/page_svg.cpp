#include <algorithm>
#include <cmath>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/label_run.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_parts.h"
#include "drawing/detail/wheel_picture.h"
#include "drawing/wheel_svg.h"

namespace houses::drawing {
namespace {

using namespace detail;

constexpr double kMargin = 36;       // half an inch round the page
constexpr double kWheelWidth = 440;  // points
constexpr double kGap = 12;          // between the wheel and the tables, and between columns
constexpr int kColumns = 3;
constexpr double kRow = 9.5;          // a row's height at full size
constexpr double kFontPerRow = 0.78;  // font size for a row height
constexpr double kCellPadding = 6;    // between cells

struct Cursor {
  int column = 0;
  double y = 0;
};

double cell_width(const TableCell& cell, double size, const Palette& palette) {
  if (std::isfinite(cell.longitude))
    return run_size(position_run("", cell.longitude, size, palette)).width;
  return text_width(cell.text, size, false);
}

}  // namespace

std::string page_svg(const Wheel& wheel, std::span<const PageTable> tables) {
  const WheelPicture picture = draw_wheel(wheel);
  const Palette palette{wheel.mono};
  const double wheel_height = kWheelWidth * picture.height / picture.width;
  const double wheel_x = (kPageWidth - kWheelWidth) / 2;
  const double tables_top = kMargin + wheel_height + kGap;
  const double column_width = (kPageWidth - 2 * kMargin - (kColumns - 1) * kGap) / kColumns;
  const double bottom = kPageHeight - kMargin;

  // Rows all the tables take (a title, a header and their rows each); the
  // rows are made lower, and their letters smaller, until all fit.
  std::size_t rows = 0;
  for (const PageTable& table : tables) rows += table.rows.size() + 2;
  const std::size_t per_column = static_cast<std::size_t>(std::floor((bottom - tables_top) / kRow));
  double row = kRow;
  // A table's first rows never sit alone at a column's foot, which can cost
  // two rows a column.
  if (rows + 2 * kColumns > per_column * kColumns) {
    row = (bottom - tables_top) * kColumns / static_cast<double>(rows + 2 * kColumns);
  }
  const double size = row * kFontPerRow;

  std::string content;
  content.append("<svg id=\"page-wheel\"");
  append_attribute(content, "x", wheel_x);
  append_attribute(content, "y", kMargin);
  append_attribute(content, "width", kWheelWidth);
  append_attribute(content, "height", wheel_height);
  content.append(" viewBox=\"0 0 ");
  append_number(content, picture.width);
  content.push_back(' ');
  append_number(content, picture.height);
  content.append("\">\n");
  content.append(picture.content);
  content.append("</svg>\n");

  Cursor at{0, tables_top};
  const auto column_x = [&](int column) { return kMargin + column * (column_width + kGap); };
  const auto next_column = [&] {
    ++at.column;
    at.y = tables_top;
  };
  for (const PageTable& table : tables) {
    // The columns' widths from their widest cells; what is left over goes
    // to the last one.
    std::vector<double> widths(table.header.size(), 0);
    for (std::size_t c = 0; c < table.header.size(); ++c) {
      widths[c] = text_width(table.header[c], size, true);
    }
    for (const auto& cells : table.rows) {
      for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
        widths[c] = std::fmax(widths[c], cell_width(cells[c], size, palette));
      }
    }
    if (at.y + 3 * row > bottom) next_column();
    content.append("<g class=\"table\">\n");
    const auto header = [&](bool continued) {
      append_text(content, "class=\"table-title\" fill=\"#000000\"",
                  {column_x(at.column), at.y + row * 0.8}, size * 1.1, true, false,
                  continued ? table.title + " (cd.)" : table.title);
      at.y += row;
      double x = column_x(at.column);
      for (std::size_t c = 0; c < table.header.size(); ++c) {
        append_text(content, "fill=\"#000000\"", {x, at.y + row * 0.8}, size, true, false,
                    table.header[c]);
        x += widths[c] + kCellPadding;
      }
      at.y += row;
    };
    header(false);
    for (const auto& cells : table.rows) {
      if (at.y + row > bottom) {
        next_column();
        header(true);
      }
      double x = column_x(at.column);
      for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
        const TableCell& cell = cells[c];
        if (std::isfinite(cell.longitude)) {
          const Run run = position_run("", cell.longitude, size, palette);
          const Size s = run_size(run);
          // The run's box from its middle: its baseline where the texts' is.
          append_run(content, run,
                     {x + s.width / 2, at.y + row * 0.8 - kAscent * size + s.height / 2});
        } else {
          append_text(content, "fill=\"#000000\"", {x, at.y + row * 0.8}, size, false, false,
                      cell.text);
        }
        x += widths[c] + kCellPadding;
      }
      at.y += row;
    }
    content.append("</g>\n");
    at.y += row / 2;
  }

  std::string width, height;
  append_number(width, kPageWidth);
  append_number(height, kPageHeight);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out.append(svg_root(kPageWidth, kPageHeight, width + "pt", height + "pt"));
  out.append(">\n");
  append_glyph_definitions(out, content);
  out.append("<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
  out.append(content);
  out.append("</svg>\n");
  return out;
}

}  // namespace houses::drawing
