/*
 * Appends the wheel's rings, cusp lines, angle lines and their labels to the caller's SVG string
 * as complete groups. Drawing the dwada ticks also yields the directions of the twelve cusps,
 * which the cusp lines then reuse. The label functions build runs of text and glyphs, hand them to
 * a placement step and write the result with the same radius and side. Nothing is kept between
 * calls, and a longitude that is not finite leaves out its tick, line or label.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/notation.h"
#include "drawing/detail/glyphs.h"
#include "drawing/detail/svg_text.h"
#include "drawing/detail/wheel_parts.h"

namespace houses::drawing::detail {
namespace {

// Ends of the dwada ticks, from the ring's inner circle outwards: a house's
// first dwada (its cusp) crosses the ring, its seventh (the middle of the
// house) reaches further than the rest.
constexpr double kCuspTickEnd = kDwadaOuter;
constexpr double kMiddleTickEnd = kDwadaInner + 12;
constexpr double kDwadaTickEnd = kDwadaInner + 7;

constexpr double kCuspWidth = 1.1;
constexpr double kAngleCuspWidth = 1.8;  // cusps 1, 4, 7 and 10
constexpr double kAngleWidth = 2.8;
constexpr double kAngleMark = 8;  // the angles' marks outside the zodiac ring

constexpr double kHouseNumberSize = 12;
constexpr double kAngleNameSize = 14;
constexpr double kCuspPositionSize = 13;

// The pointer to member lets one table drive both the angle lines and the angle labels. The id
// goes into element ids and data-angle, the name is the text shown.
struct AngleName {
  double WheelAngles::*longitude;
  const char* id;  // the JSON name
  const char* name;
};
// When several angles share a cusp's position, this order is the order of their lines in the
// label. The flags in draw_cusp_labels are indexed by it, so their number must follow the table's.
constexpr std::array<AngleName, 4> kAngles = {{{&WheelAngles::ascendant, "ascendant", "ASC"},
                                               {&WheelAngles::imum_coeli, "imum_coeli", "IC"},
                                               {&WheelAngles::descendant, "descendant", "DSC"},
                                               {&WheelAngles::midheaven, "midheaven", "MC"}}};

// 7 becomes "07" and 33 stays as it is. Only a text of one character is padded, so the value is
// expected to be non-negative.
std::string two_digits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// Degrees and minutes as the labels write them, truncated: the same text
// for a cusp and an angle means the same label.
bool same_position(double a, double b) {
  // The comparison is by printed text, not by distance: 10.001 and 10.016 both read 10°00′ and
  // match, while 10.016 and 10.017 fall either side of a minute and do not. An undefined position
  // matches nothing, not even another undefined one.
  const ZodiacalForm x = zodiacal_form(a, Minutes::kTruncated);
  const ZodiacalForm y = zodiacal_form(b, Minutes::kTruncated);
  return x.defined && y.defined && x.h == y.h && x.j == y.j && x.m == y.m;
}

}  // namespace

// The longitude is reduced first, so values outside one turn are accepted. 47.56 gives 17°, the
// sign's glyph and 33′, the remaining 0.6 of a minute being dropped. Only the glyph has a colour
// of its own; the empty fills take the run's ink. An undefined position becomes a single "--"
// piece, which append_run writes without a group.
Run position_run(std::string id, double longitude, double size, const Palette& palette) {
  const ZodiacalForm form = zodiacal_form(reduced_degrees(longitude), Minutes::kTruncated);
  if (!form.defined) return text_run(std::move(id), "--", size, false, palette.ink());
  return {std::move(id),
          {{false, std::to_string(form.h) + "°", ""},
           {true, std::string(sign_glyph(form.j)), palette.element(form.j)},
           {false, two_digits(form.m) + "′", ""}},
          size,
          false,
          palette.ink()};
}

namespace {

// The dwady's ticks; the directions of the cusps (the first dwada of each
// house) kept for the cusps' lines.
std::array<Direction, 12> draw_dwada_ticks(std::string& out, const Frame& frame, DwadaPoints domy) {
  out.append("<g id=\"dwady\" stroke=\"");
  out.append(frame.palette.ink());
  out.append("\" stroke-width=\"0.7\">\n");
  append_circle(out, "fill=\"none\"", frame.centre, kDwadaOuter);
  append_circle(out, "fill=\"none\"", frame.centre, kDwadaInner);
  // All directions are computed in one batch, so the loop below only looks them up by the dwada's
  // index.
  std::array<double, kDwady> angles, radians, sines, cosines;
  for (int k = 0; k < kDwady; ++k) angles[k] = frame.angle(domy[k]);
  directions(angles, radians, sines, cosines);
  // A cusp skipped below keeps a zero direction here, so a caller has to test the cusp's longitude
  // before using its entry.
  std::array<Direction, 12> cusps{};
  // id="dwada-H-D" class="dwada", the numbers written in place.
  char attributes[64] = "id=\"dwada-";
  constexpr std::size_t kNumbers = 10;  // after `id="dwada-`
  for (int house = 1; house <= 12; ++house) {
    for (int dwada = 1; dwada <= 12; ++dwada) {
      const double longitude = domy.start(house, dwada);
      if (!std::isfinite(longitude)) continue;
      const double end = dwada == 1 ? kCuspTickEnd : dwada == 7 ? kMiddleTickEnd : kDwadaTickEnd;
      const int k = DwadaOfHouse{house, dwada}.index();
      const Direction a{cosines[k], sines[k]};
      if (dwada == 1) cusps[static_cast<std::size_t>(house - 1)] = a;
      // Only the part after the prefix is rewritten for each tick. The longest result, for house
      // 12 and dwada 12, is 10 + 2 + 1 + 2 + 15 = 30 characters, which keeps the unchecked copy
      // within the 64. Lengthening the class text uses up that room.
      char* p = std::to_chars(attributes + kNumbers, attributes + sizeof attributes, house).ptr;
      *p++ = '-';
      p = std::to_chars(p, attributes + sizeof attributes, dwada).ptr;
      constexpr std::string_view kClass = "\" class=\"dwada\"";
      p = std::copy(kClass.begin(), kClass.end(), p);
      append_line(out, std::string_view(attributes, static_cast<std::size_t>(p - attributes)),
                  on_ray(frame.centre, kDwadaInner, a), on_ray(frame.centre, end, a));
    }
  }
  out.append("</g>\n");
  return cusps;
}

}  // namespace

void draw_rings(std::string& out, const Frame& frame, DwadaPoints domy, const WheelAngles& angles) {
  // This goes first for two reasons: it supplies the cusps' directions, and SVG paints later
  // elements over earlier ones, so the cusp and angle lines lie above the ticks.
  const std::array<Direction, 12> cusps = draw_dwada_ticks(out, frame, domy);
  const std::string ink = frame.palette.ink();
  out.append("<g id=\"cusps\" stroke=\"");
  out.append(ink);
  out.append("\" stroke-linecap=\"round\">\n");
  append_circle(out, "id=\"inner-circle\" fill=\"none\" stroke-width=\"1.4\"", frame.centre,
                kInner);
  std::string attributes;
  for (int house = 1; house <= 12; ++house) {
    // The entry in cusps was filled only for a finite longitude, so this test guards its use
    // below.
    if (!std::isfinite(domy.cusp(house))) continue;
    char n[4];
    const std::string_view number(n,
                                  static_cast<std::size_t>(std::to_chars(n, n + 4, house).ptr - n));
    attributes.assign("id=\"cusp-");
    attributes.append(number);
    attributes.append("\" data-cusp=\"");
    attributes.append(number);
    attributes.append("\" class=\"cusp\" stroke-width=\"");
    // The remainder is 1 for houses 1, 4, 7 and 10, which get the wider stroke.
    append_number(attributes, house % 3 == 1 ? kAngleCuspWidth : kCuspWidth);
    attributes.push_back('"');
    const Direction a = cusps[static_cast<std::size_t>(house - 1)];
    append_line(out, attributes, on_ray(frame.centre, kInner, a),
                on_ray(frame.centre, kZodiacInner, a));
  }
  out.append("</g>\n");
  // The angles over the cusps, across the whole wheel to their marks outside it.
  out.append("<g id=\"angles\" stroke=\"");
  out.append(ink);
  out.append("\" stroke-width=\"");
  append_number(out, kAngleWidth);
  out.append("\" stroke-linecap=\"butt\">\n");
  // Each line follows the angle's own longitude rather than a cusp's, so an angle that is not on a
  // cusp still gets its line in the right place.
  for (const AngleName& angle : kAngles) {
    const double longitude = angles.*angle.longitude;
    if (!std::isfinite(longitude)) continue;
    const Direction a = direction(frame.angle(longitude));
    attributes.assign("id=\"angle-");
    attributes.append(angle.id);
    attributes.append("\" data-angle=\"");
    attributes.append(angle.id);
    attributes.append("\" class=\"angle\"");
    append_line(out, attributes, on_ray(frame.centre, kInner, a),
                on_ray(frame.centre, kZodiacInner, a));
    // The line is broken at the zodiac ring and resumes outside it. This outer mark has no
    // attributes, because repeating the id would put it in the document twice.
    append_line(out, "", on_ray(frame.centre, kZodiacOuter, a),
                on_ray(frame.centre, kZodiacOuter + kAngleMark, a));
  }
  out.append("</g>\n");
}

void draw_cusp_labels(std::string& out, const Frame& frame, DwadaPoints domy,
                      const WheelAngles& angles) {
  // Every cusp's position outside the zodiac ring; an angle at a cusp's
  // position named above it, an angle elsewhere with a label of its own.
  std::vector<RingLabel> labels;
  labels.reserve(12 + kAngles.size());
  // Set once an angle's name has joined a cusp's label. It keeps a second cusp at the same
  // position from naming the angle again, and tells the later loop which angles still need a
  // label.
  std::array<bool, 4> named{};
  for (int house = 1; house <= 12; ++house) {
    const double longitude = domy.cusp(house);
    if (!std::isfinite(longitude)) continue;
    RingLabel label{frame.angle(longitude), {}};
    for (std::size_t k = 0; k < kAngles.size(); ++k) {
      const double at = angles.*kAngles[k].longitude;
      if (!named[k] && std::isfinite(at) && same_position(at, longitude)) {
        label.lines.push_back(text_run(std::string("label-") + kAngles[k].id, kAngles[k].name,
                                       kAngleNameSize, true, frame.palette.ink()));
        named[k] = true;
      }
    }
    // The position comes after any angle names, and keeps the cusp's id even when the label also
    // names an angle.
    label.lines.push_back(position_run("cusp-" + std::to_string(house) + "-label", longitude,
                                       kCuspPositionSize, frame.palette));
    labels.push_back(std::move(label));
  }
  for (std::size_t k = 0; k < kAngles.size(); ++k) {
    const double at = angles.*kAngles[k].longitude;
    if (named[k] || !std::isfinite(at)) continue;
    const std::string id = kAngles[k].id;
    // The reference is used only until the next label is added, since growing the vector could
    // invalidate it.
    RingLabel& label = labels.emplace_back(RingLabel{frame.angle(at), {}});
    label.lines.reserve(2);
    label.lines.push_back(
        text_run("label-" + id, kAngles[k].name, kAngleNameSize, true, frame.palette.ink()));
    label.lines.push_back(
        position_run("label-" + id + "-position", at, kCuspPositionSize, frame.palette));
  }
  out.append("<g id=\"cusp-labels\">\n");
  const double from = kZodiacOuter + kAngleMark;
  // Placement and drawing must be given the same radius and side, or the labels would be drawn for
  // a ring other than the one they were placed on.
  draw_ring_labels(out, place_ring_labels(std::move(labels), frame.centre, from, Side::kOutside),
                   frame.centre, from, Side::kOutside);
  out.append("</g>\n");
}

void draw_house_numbers(std::string& out, const Frame& frame, DwadaPoints domy) {
  // Each number in the middle of its house, counted from its cusp in the
  // direction of increasing longitude, just inside the dwada ring.
  std::vector<RingLabel> labels;
  labels.reserve(12);
  for (int house = 1; house <= 12; ++house) {
    // The remainder makes house 12 end at cusp 1. Both ends are needed, so one missing cusp drops
    // the numbers of the two houses that meet there.
    const double from = domy.cusp(house), to = domy.cusp(house % 12 + 1);
    if (!std::isfinite(from) || !std::isfinite(to)) continue;
    // fmod keeps the sign of its first operand, so a house across 0° needs a turn added: cusps at
    // 350 and 20 give -330, then 30, and the middle is 365, the same direction as 5. Averaging the
    // two cusps would give 185, on the opposite side.
    double arc = std::fmod(to - from, 360.0);
    if (arc < 0) arc += 360;
    RingLabel& label = labels.emplace_back(RingLabel{frame.angle(from + arc / 2), {}});
    label.lines.push_back(text_run("house-" + std::to_string(house), std::to_string(house),
                                   kHouseNumberSize, false, frame.palette.ink()));
  }
  out.append("<g id=\"house-numbers\">\n");
  const double from = kDwadaInner + 4;
  draw_ring_labels(out, place_ring_labels(std::move(labels), frame.centre, from, Side::kInside),
                   frame.centre, from, Side::kInside);
  out.append("</g>\n");
}

}  // namespace houses::drawing::detail
