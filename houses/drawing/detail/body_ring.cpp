#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "drawing/detail/glyphs.h"
#include "drawing/detail/house_labels.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

constexpr double kGlyphSize = 24;
constexpr double kPositionSize = 13;
constexpr double kSignSize = 14;
constexpr double kVisibleShift = 0.3;  // degrees: a label moved less needs no leader

std::vector<Run> body_lines(const WheelBody& body, const Palette& palette) {
  std::vector<Run> lines;
  lines.reserve(7);  // the glyph, the position's three pieces, R and ?
  lines.push_back(glyph_run("", body.name, kGlyphSize, palette.ink()));
  // The position's pieces one under another: degrees, sign, minutes.
  for (Piece& piece : position_run("", body.longitude, kPositionSize, palette).pieces) {
    if (piece.glyph) {
      lines.push_back(glyph_run("", piece.content, kSignSize, piece.fill));
    } else {
      lines.push_back(text_run("", piece.content, kPositionSize, false, palette.ink()));
    }
  }
  if (body.retrograde) lines.push_back(text_run("", "R", kPositionSize, true, palette.ink()));
  if (body.uncertain) lines.push_back(text_run("", "?", kPositionSize, true, palette.ink()));
  return lines;
}

// The screen angles of the lines across the body ring, in increasing order,
// each once.
std::vector<double> dividing_lines(const Frame& frame, DwadaPoints domy,
                                   const WheelAngles& angles) {
  std::vector<double> lines;
  for (int house = 1; house <= 12; ++house) {
    if (std::isfinite(domy.cusp(house))) lines.push_back(frame.angle(domy.cusp(house)));
  }
  for (double a : {angles.ascendant, angles.midheaven, angles.descendant, angles.imum_coeli}) {
    if (std::isfinite(a)) lines.push_back(frame.angle(a));
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// The arc between the lines on either side of an angle: from the last line
// at or before it to the next line after that.
Sector sector_of(double angle, const std::vector<double>& lines) {
  if (lines.empty()) return {reduced_degrees(angle + 180), reduced_degrees(angle + 180)};
  std::size_t from = lines.size() - 1;  // before the first line: the last one, round the circle
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] <= angle) from = i;
  }
  return {lines[from], lines[(from + 1) % lines.size()]};
}

}  // namespace

void draw_bodies(std::string& out, const Frame& frame, std::span<const WheelBody> bodies,
                 DwadaPoints domy, const WheelAngles& angles) {
  const std::vector<double> lines = dividing_lines(frame, domy, angles);
  // The labels of each arc, in the order of the bodies given.
  std::map<double, std::pair<Sector, std::vector<BodyLabel>>> by_sector;
  for (const WheelBody& body : bodies) {
    if (!std::isfinite(body.longitude) || find_glyph(body.name) == nullptr) continue;
    const double a = frame.angle(reduced_degrees(body.longitude));
    const Sector sector = sector_of(a, lines);
    auto& entry =
        by_sector.try_emplace(sector.from, sector, std::vector<BodyLabel>{}).first->second;
    entry.second.push_back({body.name, a, body_lines(body, frame.palette)});
  }
  std::vector<PlacedColumn> placed;
  for (auto& [from, entry] : by_sector) {
    for (PlacedColumn& column :
         place_in_sector(std::move(entry.second), entry.first, frame.centre)) {
      placed.push_back(std::move(column));
    }
  }
  // In the order of the bodies given, whichever arc they are in.
  std::vector<PlacedColumn> ordered;
  for (const WheelBody& body : bodies) {
    for (PlacedColumn& column : placed) {
      if (column.name == body.name && !column.lines.empty()) ordered.push_back(std::move(column));
    }
  }

  const std::string ink = frame.palette.ink();
  out.append("<g id=\"bodies\">\n<g class=\"body-ticks\" stroke=\"");
  out.append(ink);
  out.append("\" stroke-width=\"1.6\">\n");
  std::string attributes;  // each tick's, in the same room
  for (const PlacedColumn& column : ordered) {
    const Direction wanted = direction(column.wanted);
    attributes.assign("data-tick=\"");
    attributes.append(column.name);
    attributes.push_back('"');
    append_line(out, attributes, on_ray(frame.centre, kBodyTicks, wanted),
                on_ray(frame.centre, kZodiacInner, wanted));
  }
  out.append("</g>\n<g class=\"leaders\" stroke=\"");
  out.append(ink);
  out.append("\" stroke-width=\"0.6\">\n");
  for (const PlacedColumn& column : ordered) {
    double shift = std::fabs(column.angle - column.wanted);
    if (shift > 180) shift = 360 - shift;
    if (shift < kVisibleShift && column.row == 0) continue;
    append_line(out, "", on_ray(frame.centre, kBodyTicks, column.wanted),
                on_ray(frame.centre, column.top + 1, column.angle));
  }
  out.append("</g>\n");
  // The labels on white, so that a leader passing behind one does not cross its letters.
  out.append("<g class=\"backing\" fill=\"#ffffff\" stroke=\"none\">\n");
  for (const PlacedColumn& column : ordered) {
    for (const PlacedLine& line : column.lines) {
      const Box box = line_box(line);
      out.append("<rect");
      append_attribute(out, "x", box.left);
      append_attribute(out, "y", box.top);
      append_attribute(out, "width", box.right - box.left);
      append_attribute(out, "height", box.bottom - box.top);
      out.append("/>\n");
    }
  }
  out.append("</g>\n");
  for (const PlacedColumn& column : ordered) {
    out.append("<g data-body=\"");
    out.append(column.name);
    out.append("\" class=\"body\">\n");
    for (const PlacedLine& line : column.lines) append_run(out, line.run, line.size, line.middle);
    out.append("</g>\n");
  }
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
