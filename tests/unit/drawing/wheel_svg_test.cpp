// The wheel read back as XML: its cusps, angles, dwady, signs and bodies at
// their longitudes, every cusp's and body's position as the report writes
// it, every body's label inside its house and no two texts or glyphs on
// top of each other however narrow the houses, the aspects' lines, colour
// and black and white, and the same bytes for the same chart.
#include "drawing/wheel_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/notation.h"
#include "drawing/detail/glyph_outlines.h"
#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_geometry.h"
#include "files/text_stream.h"
#include "planets/planets.h"
#include "svg_document.h"
#include "wheel_charts.h"
#include "wheel_checks.h"

namespace houses::wheel_test {
namespace {

using drawing::Wheel;
using drawing::WheelAspect;
using drawing::WheelBody;
namespace detail = drawing::detail;

// Draws charts with wheel_svg, reads the text back with parse_svg and measures the elements'
// coordinates. Directions are taken from the centre the picture states and compared with those
// worked out from the chart: domy holds 144 longitudes, twelve to a house, the first of each
// twelve being the cusp. items() turns texts and glyphs into boxes for the checks on overlap and
// place. The WheelOfChart tests run on each of the charts listed at their instantiation. The Wheel
// tests use chosen charts and unusual input: absent bodies, points that are not numbers, odd
// titles and a sink that refuses.
constexpr double kTolerance = 0.01;  // degrees
// Below this width the label tests ask only that a label's middle lies in its house, and let two
// such labels meet.
constexpr double kSliver = 2.5;      // degrees: no label fits a narrower house

const ChartCase kEquator = {"equator", 2000, 1, 1, 12.0, 0.0, 0.001};
// Longitude comes before latitude, in degrees, west and south negative: 58°23′ W is -(58 + 23 /
// 60.0).
const ChartCase kBuenosAires = {"buenos_aires",   1985, 7, 9, 11.0, -(58 + 23 / 60.0),
                                -(34 + 36 / 60.0)};
const ChartCase kSouthPolar = {"south_polar", 2010, 12, 21, 3.5, 166.67, -77.85};
// In the tropics with the midheaven north of the zenith cusp 1 is 6.5
// degrees from the ascendant.
const ChartCase kTropics = {"tropics", 2000, 6, 1, 12.0, 72 + 50 / 60.0, 10.0};

// In the order of the zodiac, which the tests index by: sign j covers the longitudes from 30j to
// 30j + 30. The same words end the ids "sign-" and "#glyph-".
const char* const kSigns[] = {"aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
                              "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

// gtest's ASSERT macros need a void function, so a parse failure is recorded with EXPECT and an
// empty document is returned in place of the parsed one.
SvgDocument draw(const Wheel& wheel) {
  std::string errors;
  auto document = parse_svg(drawing::wheel_svg(wheel), errors);
  EXPECT_TRUE(document) << "not well-formed: " << errors;
  return document ? *document : SvgDocument{};
}

struct Centre {
  double x, y;
};
// The root is the first element, and its data-centre holds x and y separated by a space.
Centre centre_of(const SvgDocument& document) {
  std::istringstream at(document.elements.front().attributes.at("data-centre"));
  Centre c{0, 0};
  at >> c.x >> c.y;
  return c;
}

double direction(Centre c, double x, double y) { return wheel_test::direction(c.x, c.y, x, y); }

// Difference of two directions in degrees, in [0, 180].
double apart(double a, double b) {
  // Measures the shorter way round: 359 and 1 differ by 358, which is over 180, so the answer is
  // 2. Comparisons near zero degrees rely on this.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// Where the picture must draw a longitude: the ascendant on the left,
// longitudes counter-clockwise.
double expected_direction(double longitude, double ascendant) {
  // std::fmod keeps the sign of its argument, and the added 720 keeps that positive. The ascendant
  // itself gives 180, and a longitude 90 degrees further on gives 270.
  return std::fmod(180 + longitude - ascendant + 720, 360);
}

// Checks a radial line: both ends in the expected direction.
void expect_radial(const SvgElement& line, Centre c, double expected, const std::string& what) {
  // One end alone would not do, since a slanting line can also start in the right direction. How
  // far out the ends lie is not checked here.
  EXPECT_LE(apart(direction(c, line.number("x1"), line.number("y1")), expected), kTolerance)
      << what << " inner end";
  EXPECT_LE(apart(direction(c, line.number("x2"), line.number("y2")), expected), kTolerance)
      << what << " outer end";
}

// The pointer leads into the outline table, so there is nothing to free. A name without an outline
// gives null, which items() reports as a failure.
const detail::GlyphOutline* outline(const std::string& name) {
  for (const auto& glyph : detail::kGlyphOutlines) {
    if (glyph.name == name) return &glyph;
  }
  return nullptr;
}

// Every text and glyph the picture shows, with the box the picture's own
// estimates give it (the browser's boxes are checked against the same in
// the end-to-end tests).
struct Item {
  // Points into the document's own elements, so the document must outlive the items and stay
  // unchanged meanwhile.
  const SvgElement* element;
  std::string what;  // the text, or "#glyph-NAME"
  std::string body;  // data-body of its label, "" for the rest
  Box box;
};

std::vector<Item> items(const SvgDocument& doc) {
  std::vector<Item> found;
  for (const SvgElement& e : doc.elements) {
    if (e.name == "text") {
      // A text without text-anchor starts at its x, the SVG default, so anything but "middle" and
      // "end" is measured as a start anchor.
      const auto anchor = e.attributes.count("text-anchor") ? e.attributes.at("text-anchor") : "";
      const bool bold =
          e.attributes.count("font-weight") && e.attributes.at("font-weight") == "bold";
      const detail::Box b =
          detail::text_box(e.text, e.number("font-size"), bold, e.number("x"), e.number("y"),
                           anchor == "middle" ? detail::Anchor::kMiddle
                           : anchor == "end"  ? detail::Anchor::kEnd
                                              : detail::Anchor::kStart);
      found.push_back(
          {&e, e.text, doc.inherited(e, "data-body"), {b.left, b.top, b.right, b.bottom}});
    } else if (e.name == "use") {
      const std::string href = e.attributes.at("xlink:href");
      // Drops the seven characters of "#glyph-": "#glyph-sun" becomes "sun".
      const detail::GlyphOutline* glyph = outline(href.substr(7));
      EXPECT_NE(glyph, nullptr) << href;
      if (glyph == nullptr) continue;
      double x = 0, y = 0, scale = 0;
      // sscanf returns how many numbers it read, so a transform written in another form or order
      // fails here instead of giving a wrong box.
      EXPECT_EQ(std::sscanf(e.attributes.at("transform").c_str(), "translate(%lf %lf) scale(%lf)",
                            &x, &y, &scale),
                3)
          << e.attributes.at("transform");
      // The glyph is centred on its translation, so the box reaches half the scaled size each way:
      // an outline 20 wide at scale 0.5 extends 5 to either side.
      const double w = glyph->width * scale / 2, h = glyph->height * scale / 2;
      found.push_back({&e, href, doc.inherited(e, "data-body"), {x - w, y - h, x + w, y + h}});
    }
  }
  return found;
}

// Distances from the centre of a box's nearest and farthest corners.
std::pair<double, double> reach(const Box& b, Centre c) {
  double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
  for (const double x : {b.left, b.right}) {
    for (const double y : {b.top, b.bottom}) {
      // The farthest point of a box is at a corner, so the corners settle that distance; the
      // nearest may lie on an edge and needs the two steps below.
      nearest = std::min(nearest, std::hypot(x - c.x, y - c.y));
      farthest = std::max(farthest, std::hypot(x - c.x, y - c.y));
    }
  }
  // A box straddling a ray from the centre comes nearer than its corners.
  if (b.left <= c.x && c.x <= b.right)
    nearest = std::min({nearest, std::fabs(b.top - c.y), std::fabs(b.bottom - c.y)});
  // The same for a box level with the centre. One from 10 to 14 across and from -5 to 5 down has
  // its corners at 11.2 or more, yet its left edge comes within 10.
  if (b.top <= c.y && c.y <= b.bottom)
    nearest = std::min({nearest, std::fabs(b.left - c.x), std::fabs(b.right - c.x)});
  return {nearest, farthest};
}

class WheelOfChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(WheelOfChart, CuspsAnglesAndDwadyAtTheirLongitudes) {
  const auto domy = chart_domy(GetParam());
  const auto angles = chart_wheel_angles(GetParam());
  const SvgDocument doc = draw({domy, angles, {}, {}, kPolishTitle});
  const Centre c = centre_of(doc);
  // Every direction is measured from the centre the root states, so the zodiac circle must be
  // drawn round that same point. Otherwise the lines could agree with each other and still be off
  // the wheel.
  const SvgElement* zodiac = doc.with_id("zodiac-inner");
  ASSERT_NE(zodiac, nullptr);
  EXPECT_EQ(zodiac->number("cx"), c.x);
  EXPECT_EQ(zodiac->number("cy"), c.y);

  std::set<std::string> cusps;
  for (const SvgElement& e : doc.elements) {
    if (!e.attributes.count("data-cusp")) continue;
    const std::string n = e.attributes.at("data-cusp");
    // The names are gathered in a set, so a cusp drawn twice does not make up for one that is
    // absent.
    cusps.insert(n);
    EXPECT_EQ(e.name, "line");
    // Cusp n opens its house's run of twelve: cusp 4 is domy[36].
    expect_radial(e, c, expected_direction(domy[12 * (std::stoi(n) - 1)], angles.ascendant),
                  "cusp " + n);
  }
  EXPECT_EQ(cusps.size(), 12u);
  // The true angles: the ascendant on the left.
  const std::pair<const char*, double> expected_angles[] = {{"ascendant", angles.ascendant},
                                                            {"midheaven", angles.midheaven},
                                                            {"descendant", angles.descendant},
                                                            {"imum_coeli", angles.imum_coeli}};
  for (const auto& [name, longitude] : expected_angles) {
    const SvgElement* line = doc.with_id(std::string("angle-") + name);
    ASSERT_NE(line, nullptr) << name;
    EXPECT_EQ(line->attributes.at("data-angle"), name);
    expect_radial(*line, c, expected_direction(longitude, angles.ascendant), name);
  }
  const SvgElement* ascendant = doc.with_id("angle-ascendant");
  // The 180 is written out here and not taken from expected_direction, so a mistake in that helper
  // could not hide an ascendant drawn elsewhere.
  EXPECT_LE(apart(direction(c, ascendant->number("x2"), ascendant->number("y2")), 180), kTolerance);

  ASSERT_EQ(doc.with_class("dwada").size(), 144u);
  for (int house = 1; house <= 12; ++house) {
    for (int dwada = 1; dwada <= 12; ++dwada) {
      // House 2, dwada 3 is domy[12 + 2], that is domy[14]. The first dwada of a house has the
      // longitude of its cusp.
      const std::string id = "dwada-" + std::to_string(house) + "-" + std::to_string(dwada);
      const SvgElement* tick = doc.with_id(id);
      ASSERT_NE(tick, nullptr) << id;
      expect_radial(*tick, c,
                    expected_direction(domy[12 * (house - 1) + dwada - 1], angles.ascendant), id);
    }
  }
}

TEST_P(WheelOfChart, SignGlyphsCounterClockwiseFromTheAscendant) {
  const auto domy = chart_domy(GetParam());
  const auto angles = chart_wheel_angles(GetParam());
  const SvgDocument doc = draw({domy, angles, {}, {}, {}});
  const Centre c = centre_of(doc);
  for (int j = 0; j < 12; ++j) {
    const SvgElement* sign = doc.with_id(std::string("sign-") + kSigns[j]);
    ASSERT_NE(sign, nullptr) << kSigns[j];
    EXPECT_EQ(sign->attributes.at("xlink:href"), std::string("#glyph-") + kSigns[j]);
    double x = 0, y = 0;
    // Only the translation is read. It is the glyph's middle, so its direction is that of the
    // sign's middle.
    ASSERT_EQ(std::sscanf(sign->attributes.at("transform").c_str(), "translate(%lf %lf)", &x, &y),
              2);
    // The middle of sign j is at 30j + 15: for Taurus, j = 1, that is 45 degrees.
    EXPECT_LE(apart(direction(c, x, y), expected_direction(30.0 * j + 15, angles.ascendant)),
              kTolerance)
        << kSigns[j];
  }
  // Graduation: a boundary every 30 degrees, a long tick every other 10, a
  // short one every other 5, a small one every other degree.
  EXPECT_EQ(doc.with_class("sign-boundary").size(), 12u);
  // A place gets one mark, the longest that fits. Of 36 tens 12 are boundaries, which leaves 24;
  // of 72 fives 36 are taken, which leaves 36; of 360 degrees 72 are taken, which leaves 288.
  EXPECT_EQ(doc.with_class("tick-10").size(), 24u);
  EXPECT_EQ(doc.with_class("tick-5").size(), 36u);
  EXPECT_EQ(doc.with_class("tick-1").size(), 288u);
  for (const SvgElement* tick : doc.with_class("sign-boundary")) {
    const double a = direction(c, tick->number("x1"), tick->number("y1"));
    // The reverse of expected_direction: the direction measured is turned back into a longitude,
    // which must be a multiple of 30. One of 359.999 rounds to 360, and apart counts that as a
    // thousandth of a degree.
    const double longitude = std::fmod(a - 180 + angles.ascendant + 720, 360);
    EXPECT_LE(apart(longitude, 30 * std::round(longitude / 30)), kTolerance) << longitude;
  }
}

// Bodies crowding the ascendant, the imum coeli, the descendant and the
// midheaven, half of them across the wheel.
TEST_P(WheelOfChart, EveryLabelInItsHouseAndNoneOnAnother) {
  const auto domy = chart_domy(GetParam());
  const auto angles = chart_wheel_angles(GetParam());
  // The same eleven bodies are moved to each of the four angles in turn, so the labels are crowded
  // at the left, the right, and near the top and bottom, where wide texts meet the houses' sides
  // differently.
  for (const double around :
       {angles.ascendant, angles.imum_coeli, angles.descendant, angles.midheaven}) {
    SCOPED_TRACE("bodies at " + std::to_string(around));
    const std::vector<WheelBody> bodies = crowded_bodies(around);
    const SvgDocument doc = draw({domy, angles, bodies, {}, kPolishTitle});
    const Centre c = centre_of(doc);
    // The houses' edges as directions in the picture, since the boxes are measured in the picture.
    // Element h - 1 is the cusp of house h.
    std::array<double, 12> cusp_directions;
    for (int h = 1; h <= 12; ++h) {
      cusp_directions[h - 1] = expected_direction(domy[12 * (h - 1)], angles.ascendant);
    }
    const std::vector<Item> all = items(doc);
    // Beyond the polar circles a house can be a fraction of a degree, too
    // narrow for even the smallest label: its labels are centred on it and
    // may meet those of the sliver beside it.
    const auto in_sliver = [&](const Item& item) {
      // Sign glyphs, cusp positions, house numbers and titles belong to no body and get no
      // allowance for narrow houses.
      if (item.body.empty()) return false;
      for (const WheelBody& b : bodies) {
        if (b.name != item.body) continue;
        // The body's house is found from its longitude, not from where the label was drawn, so a
        // label set in the wrong house is not excused.
        const Arc arc =
            house_arc(cusp_directions, planets::place_in_houses(b.longitude, domy)->house);
        return ahead(arc.from, arc.to) < kSliver;
      }
      return false;
    };
    std::map<std::string, int> lines_of;
    const SvgElement& root = doc.elements.front();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Item& a = all[i];
      EXPECT_TRUE(a.box.left >= 0 && a.box.top >= 0 && a.box.right <= root.number("width") &&
                  a.box.bottom <= root.number("height"))
          << a.what << " leaves the picture";
      // Starting after i takes each pair once and never sets an item against itself.
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        // Both must be in narrow houses. A label in a narrow house that runs into one in a wide
        // house, or into a cusp's position, is still a failure.
        if (in_sliver(a) && in_sliver(all[j])) continue;
        EXPECT_FALSE(boxes_overlap(a.box, all[j].box))
            << a.what << " (" << a.body << ") and " << all[j].what << " (" << all[j].body
            << ") overlap";
      }
      const auto [nearest, farthest] = reach(a.box, c);
      if (!a.body.empty()) {
        // Counted before the checks on place, so the totals after the loop include labels in
        // narrow houses, which leave this block early.
        ++lines_of[a.body];
        // Between the dwada ring and the zodiac, inside its body's house.
        EXPECT_GT(nearest, detail::kDwadaOuter) << a.body << " " << a.what;
        // The farthest corner must stay inside the zodiac and the nearest point outside the dwada
        // ring, so the whole box fits between them.
        EXPECT_LT(farthest, detail::kZodiacInner) << a.body << " " << a.what;
        double longitude = 0;
        for (const WheelBody& b : bodies) {
          if (b.name == a.body) longitude = b.longitude;
        }
        const auto placed = planets::place_in_houses(longitude, domy);
        ASSERT_TRUE(placed);
        const Arc arc = house_arc(cusp_directions, placed->house);
        if (in_sliver(a)) {
          // Too narrow for any label: centred on the house.
          const double middle =
              direction(c, (a.box.left + a.box.right) / 2, (a.box.top + a.box.bottom) / 2);
          // Both distances are measured from the house's first edge, so the middle lies inside
          // when it comes no later than the second. The 1e-9 allows for rounding.
          EXPECT_LE(ahead(arc.from, middle), ahead(arc.from, arc.to) + 1e-9)
              << a.body << " " << a.what;
          continue;
        }
        // In a house wide enough for it the whole box must lie between the two cusps, not only its
        // middle.
        EXPECT_TRUE(box_in_arc(a.box, c.x, c.y, arc.from, arc.to))
            << a.body << " " << a.what << " leaves house " << placed->house << " (" << arc.from
            << " to " << arc.to << "), box " << a.box.left << " " << a.box.top << " " << a.box.right
            << " " << a.box.bottom << ", centre " << c.x << " " << c.y;
      }
      const std::string id =
          a.element->attributes.count("id") ? a.element->attributes.at("id") : "";
      const std::string group = doc.inherited(*a.element, "id");
      // rfind with position 0 looks only at the start of the id, so this matches the prefix
      // "house-". The house numbers belong between the inner circle and the dwada ring.
      if (group.rfind("house-", 0) == 0) {
        EXPECT_GT(nearest, detail::kInner) << group;
        EXPECT_LT(farthest, detail::kDwadaInner) << group;
      }
      // The cusps' positions and the angles' names and positions stand outside the zodiac ring.
      if (group.rfind("cusp-", 0) == 0 || group.rfind("label-", 0) == 0) {
        EXPECT_GT(nearest, detail::kZodiacOuter) << group;
      }
    }
    // Checked before the loop below, because lines_of[b.name] adds an entry with 0 for a body that
    // has no label.
    EXPECT_EQ(lines_of.size(), bodies.size());
    for (const WheelBody& b : bodies) {
      // A label has four items: the body's glyph, degrees, the sign's glyph and minutes. A
      // retrograde body has an "R" as well.
      EXPECT_EQ(lines_of[b.name], b.retrograde ? 5 : 4) << b.name;
    }
  }
}

// The last argument names each test after its chart. gtest needs these names to be unique and made
// of letters, digits and underscores, so a new chart's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Charts, WheelOfChart,
                         ::testing::Values(kWarsaw, kEquator, kPolar69, kPolar70, kBuenosAires,
                                           kSouthPolar, kTropics),
                         [](const auto& info) { return info.param.name; });

// The texts of a label's group, glyphs as "#glyph-NAME", in order.
std::vector<std::string> group_contents(const SvgDocument& doc, const std::string& attribute,
                                        const std::string& value) {
  std::vector<std::string> contents;
  for (const SvgElement& e : doc.elements) {
    if (e.name != "text" && e.name != "use") continue;
    // The attribute may stand on the group around the text, so the inherited value is compared.
    if (doc.inherited(e, attribute) != value) continue;
    contents.push_back(e.name == "text" ? e.text : e.attributes.at("xlink:href"));
  }
  return contents;
}

// The three items a label should show for a longitude, in drawing order. For 40.5 they are 10°,
// the Taurus glyph and 30′.
std::vector<std::string> position(double longitude) {
  // Minutes are cut off, not rounded: 56.28 is 26.28 degrees into Taurus, and 0.28 of a degree is
  // 16.8 minutes, shown as 16′.
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  std::string minutes = std::to_string(p.m);
  // Minutes have two digits, so 2 becomes "02". Degrees are not padded.
  if (p.m < 10) minutes.insert(0, 1, '0');
  minutes.append("′");
  return {std::to_string(p.h) + "°", std::string("#glyph-") + kSigns[p.j], minutes};
}

TEST(Wheel, EveryCuspsPositionAndTheAnglesNamed) {
  // The report's truncated minutes: "24 Vi  2.6" is 24°, Virgo, 02′.
  EXPECT_EQ(position(174.0433), (std::vector<std::string>{"24°", "#glyph-virgo", "02′"}));
  // position() has just been checked against a written-out answer, because from here on it
  // supplies the expected texts.
  for (const ChartCase& chart : {kWarsaw, kPolar69, kBuenosAires}) {
    SCOPED_TRACE(chart.name);
    const auto domy = chart_domy(chart);
    const auto angles = chart_wheel_angles(chart);
    const SvgDocument doc = draw({domy, angles, {}, {}, {}});
    for (int house = 1; house <= 12; ++house) {
      const std::string id = "cusp-" + std::to_string(house) + "-label";
      EXPECT_EQ(group_contents(doc, "id", id), position(domy[12 * (house - 1)])) << id;
    }
    // Each angle named once: above the cusp it agrees with, or on its own.
    const std::pair<const char*, const char*> names[] = {
        {"ascendant", "ASC"}, {"midheaven", "MC"}, {"descendant", "DSC"}, {"imum_coeli", "IC"}};
    for (const auto& [id, name] : names) {
      // with_id finds the name wherever it was placed, so this holds whether the angle shares a
      // cusp's label or has its own.
      const SvgElement* label = doc.with_id(std::string("label-") + id);
      ASSERT_NE(label, nullptr) << id;
      EXPECT_EQ(label->text, name);
    }
  }
  // Where cusp 1 is far from the ascendant, the ascendant has a label of
  // its own with its own position.
  const auto domy = chart_domy(kTropics);
  const auto angles = chart_wheel_angles(kTropics);
  // A condition of the check below: only where the two lie apart is a separate position expected
  // for the ascendant.
  ASSERT_GT(apart(domy[0], angles.ascendant), 1);
  const SvgDocument doc = draw({domy, angles, {}, {}, {}});
  EXPECT_EQ(group_contents(doc, "id", "label-ascendant-position"), position(angles.ascendant));
}

TEST(Wheel, BodiesAtTheirLongitudesWithTheirPositions) {
  const auto domy = chart_domy(kWarsaw);
  const auto angles = chart_wheel_angles(kWarsaw);
  // Longitudes outside the circle are reduced to it, not dropped: 400.5 is drawn at 40.5 and
  // -10.25 at 349.75. NaN has no place on the wheel, so the moon gets neither a tick nor a label.
  const std::vector<WheelBody> bodies = {{"sun", 56.28, false},
                                         {"moon", std::numeric_limits<double>::quiet_NaN(), false},
                                         {"mercury", 400.5, true},
                                         {"mean_node", -10.25, true}};
  const SvgDocument doc = draw({domy, angles, bodies, {}, {}});
  const Centre c = centre_of(doc);
  struct Expected {
    const char* name;
    double longitude;
    std::vector<std::string> contents;
  };
  const Expected expected[] = {
      {"sun", 56.28, {"#glyph-sun", "26°", "#glyph-taurus", "16′"}},
      {"mercury", 40.5, {"#glyph-mercury", "10°", "#glyph-taurus", "30′", "R"}},
      {"mean_node", 349.75, {"#glyph-mean_node", "19°", "#glyph-pisces", "45′", "R"}}};
  std::vector<std::string> ticks;
  for (const SvgElement& e : doc.elements) {
    // Collected in document order, which must be the order the bodies were given in.
    if (e.attributes.count("data-tick")) ticks.push_back(e.attributes.at("data-tick"));
  }
  EXPECT_EQ(ticks, (std::vector<std::string>{"sun", "mercury", "mean_node"}))
      << "a body without a longitude is left out";
  for (const Expected& e : expected) {
    // The whole list is compared, so the order counts: the body, its degrees, sign and minutes,
    // then "R" when retrograde.
    EXPECT_EQ(group_contents(doc, "data-body", e.name), e.contents) << e.name;
    for (const SvgElement& line : doc.elements) {
      if (line.attributes.count("data-tick") && line.attributes.at("data-tick") == e.name) {
        expect_radial(line, c, expected_direction(e.longitude, angles.ascendant), e.name);
      }
    }
  }
}

TEST(Wheel, AspectLinesBetweenTheBodiesColouredByKind) {
  const auto domy = chart_domy(kWarsaw);
  const auto angles = chart_wheel_angles(kWarsaw);
  const std::vector<WheelBody> bodies = {
      {"sun", 56.28, false}, {"moon", 178.1, false}, {"mars", 146.0, false}, {"venus", 57, false}};
  const std::vector<WheelAspect> aspects = {{"sun", "moon", "trine"},
                                            {"sun", "mars", "square"},
                                            {"sun", "venus", "conjunction"},
                                            {"sun", "pluto", "sextile"}};  // no Pluto: no line
  for (const bool mono : {false, true}) {
    const SvgDocument doc = draw({domy, angles, bodies, aspects, kPolishTitle, mono});
    const Centre c = centre_of(doc);
    std::map<std::string, const SvgElement*> lines;
    for (const SvgElement& e : doc.elements) {
      // The key joins both bodies and the kind, as in "sun-moon-trine", in the order the aspect
      // gave them. The pointers lead into doc, which lasts for this pass of the loop.
      if (e.attributes.count("data-aspect")) lines[e.attributes.at("data-aspect")] = &e;
    }
    // Four aspects are given and three lines expected. The conjunction has one too, though its
    // bodies are less than a degree apart.
    ASSERT_EQ(lines.size(), 3u);
    const SvgElement& trine = *lines.at("sun-moon-trine");
    // The line starts at the aspect's first body and ends at its second, so each end is checked
    // against its own longitude.
    EXPECT_LE(apart(direction(c, trine.number("x1"), trine.number("y1")),
                    expected_direction(56.28, angles.ascendant)),
              kTolerance);
    EXPECT_LE(apart(direction(c, trine.number("x2"), trine.number("y2")),
                    expected_direction(178.1, angles.ascendant)),
              kTolerance);
    // The line ends on the inner circle, so aspects stay clear of the house numbers and the rings.
    EXPECT_NEAR(std::hypot(trine.number("x2") - c.x, trine.number("y2") - c.y), detail::kInner,
                0.01);
    const std::string square = lines.at("sun-mars-square")->attributes.at("stroke");
    const std::string blue = trine.attributes.at("stroke");
    if (mono) {
      // Nothing but black, white and the grey of nothing: kinds by dashes.
      for (const SvgElement& e : doc.elements) {
        for (const char* paint : {"fill", "stroke"}) {
          if (!e.attributes.count(paint)) continue;
          // The paints are compared as text, so black must be written exactly as #000000; "black"
          // or "#000" would fail.
          const std::string v = e.attributes.at(paint);
          EXPECT_TRUE(v == "#000000" || v == "#ffffff" || v == "none") << e.name << " " << v;
        }
      }
      // With one colour left the line pattern has to tell the kinds apart: a trine is dashed, a
      // square solid.
      EXPECT_TRUE(trine.attributes.count("stroke-dasharray"));
      EXPECT_FALSE(lines.at("sun-mars-square")->attributes.count("stroke-dasharray"));
    } else {
      // In colour the two kinds must differ from each other, and the square must not be plain
      // black.
      EXPECT_NE(square, blue);
      EXPECT_NE(square, "#000000");
      // Signs by element: Aries and Leo alike, Aries and Taurus not.
      EXPECT_EQ(doc.with_id("sign-aries")->attributes.at("fill"),
                doc.with_id("sign-leo")->attributes.at("fill"));
      EXPECT_NE(doc.with_id("sign-aries")->attributes.at("fill"),
                doc.with_id("sign-taurus")->attributes.at("fill"));
    }
  }
}

TEST(Wheel, GlyphsAreOutlinesInThePictureNeverCharacters) {
  const auto domy = chart_domy(kWarsaw);
  const auto angles = chart_wheel_angles(kWarsaw);
  const std::vector<WheelBody> bodies = crowded_bodies(angles.midheaven);
  const SvgDocument doc = draw({domy, angles, bodies, {}, kPolishTitle});
  std::set<std::string> defined, used;
  for (const SvgElement& e : doc.elements) {
    if (e.name == "text") {
      EXPECT_FALSE(has_symbol_character(e.text)) << e.text;
    }
    // The root has no parent and a negative index, so parent is tested before it is converted to
    // an unsigned index.
    if (e.name == "path" && doc.inherited(e, "id") != "" && e.parent >= 0 &&
        doc.elements[static_cast<std::size_t>(e.parent)].name == "defs") {
      defined.insert("#" + e.attributes.at("id"));
      // An empty or stub outline would still count as defined, so the path data must have some
      // length.
      EXPECT_GT(e.attributes.at("d").size(), 20u);
    }
    if (e.name == "use") used.insert(e.attributes.at("xlink:href"));
  }
  // Compared both ways: a glyph used but not defined would show nothing, and one defined but not
  // used would only add bytes.
  EXPECT_EQ(defined, used) << "every glyph used defined, and only those";
  // These are sets, so a sign's glyph counts once although the body labels use it again.
  EXPECT_EQ(used.size(), 12u + 11u);  // the signs and the bodies
}

TEST(Wheel, SvgInPolishWithItsTitleBlock) {
  const auto domy = chart_domy(kWarsaw);
  const SvgDocument doc = draw({domy, chart_wheel_angles(kWarsaw), {}, {}, kPolishTitle});
  ASSERT_FALSE(doc.elements.empty());
  const SvgElement& root = doc.elements.front();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.ns, "http://www.w3.org/2000/svg");
  EXPECT_EQ(root.attributes.at("version"), "1.1");
  EXPECT_EQ(root.attributes.at("xml:lang"), "pl");
  // The viewBox covers exactly the stated size, so coordinates are in the picture's own units. The
  // texts are compared, so both must be written in the same number format.
  EXPECT_EQ(root.attributes.at("viewBox"),
            "0 0 " + root.attributes.at("width") + " " + root.attributes.at("height"));
  std::vector<std::string> title;
  for (const SvgElement* line : doc.with_class("title")) title.push_back(line->text);
  EXPECT_EQ(title, kPolishTitle);
  // The title block is above the wheel and its labels.
  double top_of_wheel = centre_of(doc).y;
  // y grows downwards in SVG, so the smallest top is the highest item. The search starts from the
  // centre and passes over the title, which would otherwise be compared with itself.
  for (const Item& item : items(doc)) {
    if (item.element->attributes.count("class") &&
        item.element->attributes.at("class") == "title") {
      continue;
    }
    top_of_wheel = std::min(top_of_wheel, item.box.top);
  }
  for (const Item& item : items(doc)) {
    if (item.element->attributes.count("class") &&
        item.element->attributes.at("class") == "title") {
      // The lower edge of each title line must lie above the highest text or glyph of the wheel.
      EXPECT_LT(item.box.bottom, top_of_wheel) << item.what;
    }
  }
}

// Takes the first `accepted` writes, then refuses every one.
class RefusingSink final : public ByteSink {
 public:
  explicit RefusingSink(int accepted) : accepted_(accepted) {}
  bool write(std::string_view bytes) override {
    // Once the count is 0 it stays there, so every later write is refused too and text keeps only
    // what was accepted.
    if (accepted_ == 0) return false;
    --accepted_;
    text.append(bytes);
    return true;
  }
  std::string text;

 private:
  int accepted_;
};

TEST(Wheel, SameChartSameBytes) {
  const auto domy = chart_domy(kPolar69);
  const auto angles = chart_wheel_angles(kPolar69);
  const std::vector<WheelBody> bodies = crowded_bodies(domy[0]);
  const Wheel wheel{domy, angles, bodies, {}, kPolishTitle};
  const std::string first = drawing::wheel_svg(wheel);
  // A second drawing of the same wheel must match byte for byte, so nothing that changes between
  // calls, such as a clock or a counter, may reach the document.
  EXPECT_EQ(drawing::wheel_svg(wheel), first);
  const auto other = chart_domy(kPolar70);
  // The bodies and the title stay the same here, so the difference has to come from the houses and
  // angles.
  EXPECT_NE(drawing::wheel_svg({other, chart_wheel_angles(kPolar70), bodies, {}, kPolishTitle}),
            first);
}

// The document written to a sink a part at a time, its glyphs' outlines
// chosen before the picture is drawn, is the one drawn whole: with and
// without bodies, with bodies that are not drawn, with points missing, and
// with a title that names glyphs in its text.
TEST(Wheel, WrittenInPartsAsDrawnWhole) {
  auto warsaw = chart_domy(kWarsaw);
  const auto polar = chart_domy(kPolar69);
  auto missing = warsaw;
  // Index 24 is cusp 3, so this wheel lacks a cusp, and below it an angle as well.
  missing[12 * 2] = std::numeric_limits<double>::quiet_NaN();
  auto no_ic = chart_wheel_angles(kWarsaw);
  no_ic.imum_coeli = std::numeric_limits<double>::quiet_NaN();
  const std::vector<WheelBody> crowded = crowded_bodies(polar[0]);
  const std::vector<WheelBody> some = {{"moon", 12.5, false},
                                       {"vesta", 40, false},
                                       {"mars", std::numeric_limits<double>::infinity(), true},
                                       {"mean_node", 200, true, true}};
  const std::vector<WheelAspect> aspects = {{"moon", "mean_node", "trine"}};
  // The title looks like markup and names the sun and Pluto, which this wheel does not draw.
  // Glyphs chosen by searching the text for "#glyph-" would add outlines that nothing uses.
  const std::vector<std::string> naming = {"#glyph-sun\" <use xlink:href=\"#glyph-moon\"/>",
                                           "#glyph-pluto"};
  const Wheel wheels[] = {
      {polar, chart_wheel_angles(kPolar69), crowded, {}, kPolishTitle},
      {warsaw, chart_wheel_angles(kWarsaw), {}, {}, {}},
      {missing, no_ic, some, aspects, naming, true},
  };
  for (const Wheel& wheel : wheels) {
    const std::string whole = drawing::wheel_svg(wheel);
    StringSink sink;
    // The streamed document must equal the whole one exactly, so the outlines chosen beforehand
    // must be those the drawing then uses, in the same order.
    EXPECT_TRUE(drawing::write_wheel_svg(wheel, sink));
    EXPECT_EQ(sink.text, whole);
  }
  // A sink that refuses a part: false, and nothing written after it.
  for (int accepted : {0, 1, 2}) {
    RefusingSink sink(accepted);
    // This also requires the document to take more than two writes: a sink accepting two would
    // otherwise receive everything, and the result would be true.
    EXPECT_FALSE(drawing::write_wheel_svg(wheels[0], sink)) << accepted;
    // What was accepted must be the beginning of the full document, without a gap or a repeated
    // part. With none accepted the text is empty and matches trivially.
    EXPECT_EQ(drawing::wheel_svg(wheels[0]).compare(0, sink.text.size(), sink.text), 0);
  }
}

TEST(Wheel, ALongTitleLineIsSetSmallerToFit) {
  const auto domy = chart_domy(kWarsaw);
  std::string place = "Miejsce:";
  // Twenty times 16 characters after the first word make a line of 328 characters, far too long
  // for the picture at the usual size.
  for (int i = 0; i < 20; ++i) place += " Wola Żółkiewska";
  const std::vector<std::string> title = {place, "krótki wiersz"};
  const SvgDocument doc = draw({domy, chart_wheel_angles(kWarsaw), {}, {}, title});
  const auto lines = doc.with_class("title");
  ASSERT_EQ(lines.size(), 2u);
  const double width = doc.elements.front().number("width");
  const auto all = items(doc);
  // The title comes first in the document, so the first item is its long line.
  EXPECT_LE(all.front().box.right, width);
  EXPECT_LT(lines[0]->number("font-size"), 20);
  // Each line is fitted on its own: the short second line keeps its 15 while the first shrinks.
  EXPECT_EQ(lines[1]->number("font-size"), 15);
}

TEST(Wheel, AnyTitleGivesWellFormedText) {
  const auto domy = chart_domy(kWarsaw);
  // The byte \xff never occurs in UTF-8, \x01 is a character XML 1.0 does not allow, and \xC5
  // begins a two-byte character whose second byte is not there.
  const std::vector<std::string> title = {"A & B <C> \"D\" 'E'", "zła\xff bajta\x01 tu",
                                          "\xC5 ucięty"};
  const SvgDocument doc = draw({domy, chart_wheel_angles(kWarsaw), {}, {}, title});
  std::vector<std::string> read;
  for (const SvgElement* line : doc.with_class("title")) read.push_back(line->text);
  // Markup characters come back unchanged after parsing. A byte that is not UTF-8 becomes U+FFFD
  // and the control character a space, hence two spaces before "tu". The space after the cut
  // character is kept, not swallowed as its second byte.
  EXPECT_EQ(read, (std::vector<std::string>{"A & B <C> \"D\" 'E'", "zła\uFFFD bajta  tu",
                                            "\uFFFD ucięty"}));
}

TEST(Wheel, PointsThatAreNotNumbersAreLeftOut) {
  auto domy = chart_domy(kWarsaw);
  domy[12 * 2] = std::numeric_limits<double>::quiet_NaN();  // cusp 3
  // Index 64 is the fifth dwada of house 6, a point that is not a cusp.
  domy[12 * 5 + 4] = std::numeric_limits<double>::infinity();
  auto angles = chart_wheel_angles(kWarsaw);
  angles.imum_coeli = std::numeric_limits<double>::quiet_NaN();
  const std::string text = drawing::wheel_svg({domy, angles, crowded_bodies(domy[0]), {}, {}});
  // The whole document is searched, names and ids included, so the title is left empty here to
  // keep its words out of the search.
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  std::string errors;
  const auto doc = parse_svg(text, errors);
  ASSERT_TRUE(doc) << errors;
  EXPECT_EQ(doc->with_class("cusp").size(), 11u);
  // Two fewer than 144: the infinite point, and cusp 3, whose value is also the first dwada of its
  // house.
  EXPECT_EQ(doc->with_class("dwada").size(), 142u);
  EXPECT_EQ(doc->with_class("angle").size(), 3u);
  EXPECT_EQ(doc->with_id("cusp-3"), nullptr);
  EXPECT_EQ(doc->with_id("label-imum_coeli"), nullptr);
  // Houses 2 and 3 have no middle without cusp 3: their numbers go.
  EXPECT_EQ(doc->with_id("house-2"), nullptr);
  EXPECT_EQ(doc->with_id("house-3"), nullptr);
  // House 4 lies between cusps 4 and 5, which are both there, so one absent cusp takes away only
  // the numbers on either side of it.
  EXPECT_NE(doc->with_id("house-4"), nullptr);
}

}  // namespace
}  // namespace houses::wheel_test
