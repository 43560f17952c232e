#include <array>
#include <cmath>
#include <string>

#include "drawing/detail/position_text.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

// Ends of the dwada ticks, from the ring's inner circle outwards: a house's
// first dwada (its cusp) crosses the ring, its seventh (the middle of the
// house) reaches further than the rest.
constexpr double kCuspTickEnd = kDwadaOuter;
constexpr double kMiddleTickEnd = kDwadaInner + 14;
constexpr double kDwadaTickEnd = kDwadaInner + 9;

constexpr double kCuspWidth = 1.1;
constexpr double kAngleWidth = 2.8;
constexpr double kAngleMark = 6;  // the angles' marks outside the zodiac ring

constexpr double kHouseNumberSize = 15;
constexpr double kAngleNameSize = 14;
constexpr double kAnglePositionSize = 13;

bool is_angle(int house) { return house % 3 == 1; }

struct AngleName {
  int house;
  const char* id;
  const char* name;
};
constexpr std::array<AngleName, 4> kAngles = {
    {{1, "asc", "ASC"}, {4, "ic", "IC"}, {7, "dsc", "DSC"}, {10, "mc", "MC"}}};

}  // namespace

void draw_dwady(std::string& out, const Frame& frame, DwadaPoints domy) {
  out.append("<g id=\"dwady\" stroke=\"#000000\" stroke-width=\"0.7\">\n");
  append_circle(out, "fill=\"none\"", frame.centre, kDwadaOuter);
  append_circle(out, "fill=\"none\"", frame.centre, kDwadaInner);
  for (int house = 1; house <= 12; ++house) {
    for (int dwada = 1; dwada <= 12; ++dwada) {
      const double longitude = domy.start(house, dwada);
      if (!std::isfinite(longitude)) continue;
      const double end = dwada == 1 ? kCuspTickEnd : dwada == 7 ? kMiddleTickEnd : kDwadaTickEnd;
      const double a = frame.angle(longitude);
      append_line(out,
                  "id=\"dwada-" + std::to_string(house) + "-" + std::to_string(dwada) +
                      "\" class=\"dwada\"",
                  on_ray(frame.centre, kDwadaInner, a), on_ray(frame.centre, end, a));
    }
  }
  out.append("</g>\n");
}

void draw_cusps(std::string& out, const Frame& frame, DwadaPoints domy) {
  out.append("<g id=\"cusps\" stroke=\"#000000\" stroke-linecap=\"round\">\n");
  append_circle(out, "id=\"inner-circle\" fill=\"none\" stroke-width=\"1.4\"", frame.centre,
                kInner);
  // The angles last, so that they lie over the others where houses are narrow.
  for (int pass = 0; pass < 2; ++pass) {
    for (int house = 1; house <= 12; ++house) {
      if (is_angle(house) != (pass == 1) || !std::isfinite(domy.cusp(house))) continue;
      std::string attributes = "id=\"cusp-" + std::to_string(house) + "\" class=\"";
      attributes += is_angle(house) ? "cusp angle\" stroke-width=\"" : "cusp\" stroke-width=\"";
      append_number(attributes, is_angle(house) ? kAngleWidth : kCuspWidth);
      attributes += "\"";
      const double a = frame.angle(domy.cusp(house));
      append_line(out, attributes, on_ray(frame.centre, kInner, a),
                  on_ray(frame.centre, kZodiacInner, a));
    }
  }
  out.append("</g>\n");
}

void draw_house_numbers(std::string& out, const Frame& frame, DwadaPoints domy) {
  // Each number in the middle of its house, counted from its cusp in the
  // direction of increasing longitude, inside the inner circle.
  std::vector<RingLabel> labels;
  for (int house = 1; house <= 12; ++house) {
    const double from = domy.cusp(house), to = domy.cusp(house % 12 + 1);
    if (!std::isfinite(from) || !std::isfinite(to)) continue;
    double arc = std::fmod(to - from, 360.0);
    if (arc < 0) arc += 360;
    labels.push_back(
        {frame.angle(from + arc / 2),
         {{"house-" + std::to_string(house), std::to_string(house), kHouseNumberSize, false}}});
  }
  out.append("<g id=\"house-numbers\">\n");
  draw_ring_labels(out, place_ring_labels(labels, frame.centre, kInner, Side::kInside),
                   frame.centre, kInner, Side::kInside, Backing::kNone);
  out.append("</g>\n");
}

void draw_angles(std::string& out, const Frame& frame, DwadaPoints domy) {
  std::vector<RingLabel> labels;
  out.append("<g id=\"angles\">\n");
  out.append("<g stroke=\"#000000\" stroke-width=\"");
  append_number(out, kAngleWidth);
  out.append("\">\n");
  for (const AngleName& angle : kAngles) {
    const double longitude = domy.cusp(angle.house);
    if (!std::isfinite(longitude)) continue;
    const double a = frame.angle(longitude);
    append_line(out, "", on_ray(frame.centre, kZodiacOuter, a),
                on_ray(frame.centre, kZodiacOuter + kAngleMark, a));
    const std::string id = angle.id;
    labels.push_back({a,
                      {{id + "-name", angle.name, kAngleNameSize, true},
                       {id + "-position", position_text(longitude), kAnglePositionSize, false}}});
  }
  out.append("</g>\n");
  const double from = kZodiacOuter + kAngleMark;
  draw_ring_labels(out, place_ring_labels(labels, frame.centre, from, Side::kOutside), frame.centre,
                   from, Side::kOutside, Backing::kNone);
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
