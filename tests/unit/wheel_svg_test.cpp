// The wheel read back as XML: its cusps, dwady, signs and bodies at their
// longitudes, the angles labelled as in the report, no two texts on top of
// each other however narrow the houses, and the same bytes for the same chart.
#include "drawing/wheel_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/detail/text_box.h"
#include "drawing/detail/wheel_geometry.h"
#include "files/text_stream.h"
#include "svg_document.h"
#include "wheel_charts.h"

namespace houses::wheel_test {
namespace {

using drawing::Wheel;
using drawing::WheelBody;
namespace detail = drawing::detail;

// Directions are worked out again from the coordinates written in the picture, so they are
// compared within a tolerance, not exactly.
constexpr double kTolerance = 0.01;  // degrees
// Degrees in one radian, 180/π.
constexpr double kDegrees = 57.29577951308232;

const ChartCase kEquator = {"equator", 2000, 1, 1, 12.0, 0.0, 0.001};
// East longitudes and north latitudes are positive, so 58°23′ W, 34°36′ S is negative in both.
const ChartCase kBuenosAires = {"buenos_aires",   1985, 7, 9, 11.0, -(58 + 23 / 60.0),
                                -(34 + 36 / 60.0)};
const ChartCase kSouthPolar = {"south_polar", 2010, 12, 21, 3.5, 166.67, -77.85};

// Draws the wheel and parses it back. A fatal assertion is only allowed in a function returning
// void, so a parse failure is recorded with EXPECT and an empty document is returned; the caller's
// own lookups then fail as well.
SvgDocument draw(const Wheel& wheel) {
  std::string errors;
  auto document = parse_svg(drawing::wheel_svg(wheel), errors);
  EXPECT_TRUE(document) << "not well-formed: " << errors;
  return document ? *document : SvgDocument{};
}

// Difference of two directions in degrees, in [0, 180].
double apart(double a, double b) {
  // The remainder is below 360, and anything over 180 is measured the other way round: 359 and 1
  // differ by 358, which becomes 2. Without this, directions on either side of zero would look far
  // apart.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

struct Centre {
  double x, y;
};
Centre centre_of(const SvgDocument& document) {
  // The centre is read from the picture itself, so the direction checks hold wherever the title
  // block pushes the wheel.
  const SvgElement* circle = document.with_id("zodiac-inner");
  if (circle == nullptr) {
    ADD_FAILURE() << "no zodiac-inner circle";
    return {0, 0};
  }
  return {circle->number("cx"), circle->number("cy")};
}

// Direction of a point from the centre, counter-clockwise from the right.
double direction(Centre c, double x, double y) {
  // SVG's y grows downwards, hence c.y - y, which makes the angle run counter-clockwise as seen.
  // atan2 gives -180 to 180, and the negative half is moved up to 180 to 360.
  double a = std::atan2(c.y - y, x - c.x) * kDegrees;
  return a < 0 ? a + 360 : a;
}

// Where the picture must draw a longitude: the ascendant on the left,
// longitudes counter-clockwise.
double expected_direction(double longitude, double ascendant) {
  // The ascendant itself gives 180, the left; a longitude 90 degrees further on gives 270, the
  // bottom. Adding 720 keeps the dividend positive, since fmod keeps the sign of its first
  // argument: longitude 10 with ascendant 350 is 560, hence 200.
  return std::fmod(180 + longitude - ascendant + 720, 360);
}

// Checks a radial line: both ends in the expected direction.
void expect_radial(const SvgElement& line, Centre c, double expected, const std::string& what) {
  // Two ends in the same direction from the centre make the line radial; checking one end alone
  // would let a slanted line pass.
  EXPECT_LE(apart(direction(c, line.number("x1"), line.number("y1")), expected), kTolerance)
      << what << " inner end";
  EXPECT_LE(apart(direction(c, line.number("x2"), line.number("y2")), expected), kTolerance)
      << what << " outer end";
}

// Measures a text with the drawing's own text_box, from the attributes read back out of the
// picture. A missing text-anchor counts as start, which is SVG's default, and a missing
// font-weight as not bold.
detail::Box box_of(const SvgElement& text) {
  const auto anchor = text.attributes.count("text-anchor") ? text.attributes.at("text-anchor") : "";
  const bool bold =
      text.attributes.count("font-weight") && text.attributes.at("font-weight") == "bold";
  return detail::text_box(text.text, text.number("font-size"), bold, text.number("x"),
                          text.number("y"),
                          anchor == "middle" ? detail::Anchor::kMiddle
                          : anchor == "end"  ? detail::Anchor::kEnd
                                             : detail::Anchor::kStart);
}

class WheelOfChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(WheelOfChart, CuspsAndDwadyAtTheirLongitudes) {
  // The chart is a flat array of 144 longitudes: the point for a house and dwada, both counted
  // from 1, is at 12 * (house - 1) + dwada - 1. The first of each twelve is the house's cusp, and
  // element 0 is the ascendant.
  const auto domy = chart_domy(GetParam());
  const SvgDocument doc = draw({domy, {}, kPolishTitle});
  const Centre c = centre_of(doc);

  const auto cusps = doc.with_class("cusp");
  // The count catches surplus lines, which looking up the twelve ids would not notice.
  ASSERT_EQ(cusps.size(), 12u);
  for (int house = 1; house <= 12; ++house) {
    const SvgElement* line = doc.with_id("cusp-" + std::to_string(house));
    ASSERT_NE(line, nullptr) << "cusp " << house;
    EXPECT_EQ(line->name, "line");
    expect_radial(*line, c, expected_direction(domy[12 * (house - 1)], domy[0]),
                  "cusp " + std::to_string(house));
  }
  // The ascendant is on the left, and only the four angles are heavy.
  const SvgElement* ascendant = doc.with_id("cusp-1");
  ASSERT_NE(ascendant, nullptr);
  EXPECT_LE(apart(direction(c, ascendant->number("x2"), ascendant->number("y2")), 180), kTolerance);
  std::vector<std::string> angles;
  for (const SvgElement* e : doc.with_class("angle")) angles.push_back(e->attributes.at("id"));
  // Comparing the whole list checks that no other line is marked as an angle, and also the order
  // in which the four come.
  EXPECT_EQ(angles, (std::vector<std::string>{"cusp-1", "cusp-4", "cusp-7", "cusp-10"}));

  // The first dwada of a house starts on its cusp and still has a tick of its own, so there are 12
  // * 12 ticks and not 132.
  ASSERT_EQ(doc.with_class("dwada").size(), 144u);
  for (int house = 1; house <= 12; ++house) {
    for (int dwada = 1; dwada <= 12; ++dwada) {
      const std::string id = "dwada-" + std::to_string(house) + "-" + std::to_string(dwada);
      const SvgElement* tick = doc.with_id(id);
      ASSERT_NE(tick, nullptr) << id;
      expect_radial(*tick, c, expected_direction(domy[12 * (house - 1) + dwada - 1], domy[0]), id);
    }
  }
}

TEST_P(WheelOfChart, SignsCounterClockwiseFromTheAscendant) {
  const auto domy = chart_domy(GetParam());
  const SvgDocument doc = draw({domy, {}, {}});
  const Centre c = centre_of(doc);
  const char* signs[] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
  for (int j = 0; j < 12; ++j) {
    const SvgElement* name = doc.with_id(std::string("sign-") + signs[j]);
    ASSERT_NE(name, nullptr) << signs[j];
    EXPECT_EQ(name->text, signs[j]);
    // The name is centred on the middle of its sign.
    const detail::Box box = box_of(*name);
    const double a = direction(c, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    // The middle of sign j is at 30 * j + 15, so "Ta" with j = 1 belongs at 45. It is turned by
    // the ascendant like every other longitude.
    EXPECT_LE(apart(a, expected_direction(30.0 * j + 15, domy[0])), kTolerance) << signs[j];
  }
  // Graduation: a boundary every 30 degrees, a long tick every other 10, a
  // short one every other 5.
  EXPECT_EQ(doc.with_class("sign-boundary").size(), 12u);
  // The circle has 36 tens, 12 of them sign boundaries, which leaves 24. Likewise 72 fives less 36
  // tens leave 36 short ticks, so no position is drawn twice.
  EXPECT_EQ(doc.with_class("tick-10").size(), 24u);
  EXPECT_EQ(doc.with_class("tick-5").size(), 36u);
  for (const SvgElement* tick : doc.with_class("sign-boundary")) {
    const double a = direction(c, tick->number("x1"), tick->number("y1"));
    // Inverse of expected_direction: the drawn direction is turned back into a longitude, again
    // with 720 added to keep fmod's result from going negative.
    const double longitude = std::fmod(a - 180 + domy[0] + 720, 360);
    // The ticks carry no sign to look up, so each is compared with the nearest multiple of 30. A
    // longitude of 359.995 rounds to 360, and apart() still finds them 0.005 from each other.
    EXPECT_LE(apart(longitude, 30 * std::round(longitude / 30)), kTolerance) << longitude;
  }
}

TEST_P(WheelOfChart, NoTextOverlapsAnother) {
  const auto domy = chart_domy(GetParam());
  // Bodies crowding the ascendant, the midheaven and both their opposites.
  for (const int cusp : {0, 36, 108, 120}) {
    const std::vector<WheelBody> bodies = crowded_bodies(domy[cusp]);
    const SvgDocument doc = draw({domy, bodies, kPolishTitle});
    const Centre c = centre_of(doc);
    const SvgElement& root = doc.elements.front();
    std::vector<const SvgElement*> texts;
    for (const SvgElement& e : doc.elements) {
      if (e.name == "text") texts.push_back(&e);
    }
    // Title lines, 12 sign names, 12 house numbers, a name and a position for each of the 4
    // angles, and the same two for each body. The exact count matters because a drawing that
    // dropped crowded labels would pass the overlap check.
    ASSERT_EQ(texts.size(), kPolishTitle.size() + 12 + 12 + 2 * 4 + 2 * bodies.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const detail::Box a = box_of(*texts[i]);
      EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= root.number("width") &&
                  a.bottom <= root.number("height"))
          << "\"" << texts[i]->text << "\" leaves the picture";
      // Starting at i + 1 compares each pair once and never a text with itself.
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(detail::overlap(a, box_of(*texts[j])))
            << "\"" << texts[i]->text << "\" and \"" << texts[j]->text
            << "\" overlap, bodies at cusp " << cusp / 12 + 1;
      }
    }
    // Each ring's labels stay in their ring: house numbers inside the inner
    // circle, bodies between the dwada ring and the zodiac, the angles
    // outside the zodiac.
    for (const SvgElement* text : doc.with_class("label")) {
      const detail::Box b = box_of(*text);
      // Distances from the centre are taken at the box's four corners; the starting values are
      // such that the first corner replaces both.
      double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
      for (const double x : {b.left, b.right}) {
        for (const double y : {b.top, b.bottom}) {
          const double r = std::hypot(x - c.x, y - c.y);
          nearest = std::min(nearest, r);
          farthest = std::max(farthest, r);
        }
      }
      const std::string id = text->attributes.at("id");
      // rfind with position 0 can only match at the start, so this tests for a prefix.
      if (id.rfind("house-", 0) == 0) {
        EXPECT_LT(farthest, detail::kInner) << id;
      } else if (id.rfind("body-", 0) == 0) {
        EXPECT_GT(nearest, detail::kDwadaOuter) << id;
        EXPECT_LT(farthest, detail::kZodiacInner) << id;
      } else {
        EXPECT_GT(nearest, detail::kZodiacOuter) << id;
      }
    }
  }
}

// The last argument names each instance after its chart. GoogleTest needs these names unique and
// made of letters, digits and underscores, so a new ChartCase must follow that too.
INSTANTIATE_TEST_SUITE_P(Charts, WheelOfChart,
                         ::testing::Values(kWarsaw, kEquator, kPolar69, kPolar70, kBuenosAires,
                                           kSouthPolar),
                         [](const auto& info) { return info.param.name; });

TEST(Wheel, SvgInPolishWithItsTitleBlock) {
  const auto domy = chart_domy(kWarsaw);
  const SvgDocument doc = draw({domy, {}, kPolishTitle});
  ASSERT_FALSE(doc.elements.empty());
  const SvgElement& root = doc.elements.front();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.ns, "http://www.w3.org/2000/svg");
  EXPECT_EQ(root.attributes.at("version"), "1.1");
  EXPECT_EQ(root.attributes.at("xml:lang"), "pl");
  // With a viewBox equal to the width and height, one user unit is one unit of picture size. That
  // lets the other tests compare text boxes directly with the root's width and height.
  EXPECT_EQ(root.attributes.at("viewBox"),
            "0 0 " + root.attributes.at("width") + " " + root.attributes.at("height"));
  std::vector<std::string> title;
  for (const SvgElement* line : doc.with_class("title")) title.push_back(line->text);
  EXPECT_EQ(title, kPolishTitle);
  // The title block is above the wheel.
  const double top_of_wheel = centre_of(doc).y - detail::kZodiacOuter;
  for (const SvgElement* line : doc.with_class("title")) {
    // y grows downwards, so a smaller value is higher up.
    EXPECT_LT(box_of(*line).bottom, top_of_wheel) << line->text;
  }
}

TEST(Wheel, AnglesLabelledInTheReportsNotation) {
  // The ascendant and the midheaven as the reports in tests/golden give them
  // ("24 Vi  2.6" is 24°Vi02′: the minutes are truncated, as in the report).
  struct Case {
    ChartCase chart;
    const char* ascendant;
    const char* midheaven;
  };
  const Case cases[] = {
      {{"warsaw_1990", 1990, 5, 15, 12.5, 21.0, 52 + 13.75 / 60}, "24°Vi02′", "22°Ge10′"},
      {kEquator, "11°Ar22′", "9°Cp36′"},
      {kPolar69, "29°Cn15′", "2°Aq52′"},
      {kBuenosAires, "15°Cn59′", "6°Ta15′"},
  };
  for (const Case& c : cases) {
    const auto domy = chart_domy(c.chart);
    const SvgDocument doc = draw({domy, {}, {}});
    const SvgElement* asc = doc.with_id("asc-position");
    const SvgElement* mc = doc.with_id("mc-position");
    ASSERT_TRUE(asc != nullptr && mc != nullptr) << c.chart.name;
    EXPECT_EQ(asc->text, c.ascendant) << c.chart.name;
    EXPECT_EQ(mc->text, c.midheaven) << c.chart.name;
    for (const char* name : {"asc", "ic", "dsc", "mc"}) {
      const SvgElement* label = doc.with_id(std::string(name) + "-name");
      ASSERT_NE(label, nullptr) << name;
      std::string upper;
      // Shifts an ASCII lower-case letter to its capital; the names listed above contain nothing
      // else.
      for (const char* p = name; *p; ++p) upper.push_back(static_cast<char>(*p - 'a' + 'A'));
      EXPECT_EQ(label->text, upper);
    }
  }
}

TEST(Wheel, BodiesAtTheirLongitudesWithTheirPositions) {
  const auto domy = chart_domy(kWarsaw);
  // Longitudes outside 0 to 360 are brought into the circle: 400.5 becomes 40.5, or 10°30′ of Ta,
  // and -10.25 becomes 349.75, or 19°45′ of Pi. The last field adds the " R" to the position.
  const std::vector<WheelBody> bodies = {{"Sł", 56.28, false},
                                         {"Ks", std::numeric_limits<double>::quiet_NaN(), false},
                                         {"Me", 400.5, true},
                                         {"Wz", -10.25, true}};
  const SvgDocument doc = draw({domy, bodies, {}});
  const Centre c = centre_of(doc);
  struct Expected {
    const char* id;
    const char* label;
    double longitude;
    const char* position;
  };
  // Ids follow the body's place in the input, counted from 1, and a skipped body leaves a gap:
  // "Me" stays body-3 although only one body is drawn before it. For "Sł", 0.28 of a degree is
  // 16.8 minutes, cut to 16.
  const Expected expected[] = {{"body-1", "Sł", 56.28, "26°Ta16′"},
                               {"body-3", "Me", 40.5, "10°Ta30′ R"},
                               {"body-4", "Wz", 349.75, "19°Pi45′ R"}};
  EXPECT_EQ(doc.with_class("body-mark").size(), 3u);
  EXPECT_EQ(doc.with_id("body-2-mark"), nullptr) << "a body without a longitude is left out";
  for (const Expected& e : expected) {
    const SvgElement* mark = doc.with_id(std::string(e.id) + "-mark");
    const SvgElement* name = doc.with_id(std::string(e.id) + "-name");
    const SvgElement* position = doc.with_id(std::string(e.id) + "-position");
    ASSERT_TRUE(mark && name && position) << e.id;
    expect_radial(*mark, c, expected_direction(e.longitude, domy[0]), e.id);
    EXPECT_EQ(name->text, e.label);
    EXPECT_EQ(position->text, e.position);
  }
}

TEST(Wheel, SameChartSameBytes) {
  const auto domy = chart_domy(kPolar69);
  const std::vector<WheelBody> bodies = crowded_bodies(domy[0]);
  const Wheel wheel{domy, bodies, kPolishTitle};
  const std::string first = drawing::wheel_svg(wheel);
  EXPECT_EQ(drawing::wheel_svg(wheel), first);
  StringSink sink;
  // Writing to a sink and building a string must give identical output.
  EXPECT_TRUE(drawing::write_wheel_svg(wheel, sink));
  EXPECT_EQ(sink.text, first);
  const auto other = chart_domy(kPolar70);
  // Guards against the equalities above holding for output that ignores the chart: only the houses
  // differ here.
  EXPECT_NE(drawing::wheel_svg({other, bodies, kPolishTitle}), first);
}

TEST(Wheel, ALongTitleLineIsSetSmallerToFit) {
  const auto domy = chart_domy(kWarsaw);
  std::string place = "Miejsce:";
  // Twenty times 16 characters after the 8 of "Miejsce:" make a line of 328.
  for (int i = 0; i < 20; ++i) place += " Wola Żółkiewska";
  const std::vector<std::string> title = {place, "krótki wiersz"};
  const SvgDocument doc = draw({domy, {}, title});
  const auto lines = doc.with_class("title");
  ASSERT_EQ(lines.size(), 2u);
  const double width = doc.elements.front().number("width");
  EXPECT_LE(box_of(*lines[0]).right, width);
  EXPECT_LT(lines[0]->number("font-size"), 20);
  // Only the line that is too long shrinks; the short one beside it keeps its size.
  EXPECT_EQ(lines[1]->number("font-size"), 15);
}

TEST(Wheel, AnyTitleGivesWellFormedText) {
  const auto domy = chart_domy(kWarsaw);
  // Markup characters and quotes must come back unchanged after escaping and parsing. The stray
  // \xff becomes U+FFFD, and \x01, which XML 1.0 forbids even when escaped, becomes a space, hence
  // the two spaces before "tu". The cut-off \xC5 is replaced alone, so the space after it
  // survives.
  const std::vector<std::string> title = {"A & B <C> \"D\" 'E'", "zła\xff bajta\x01 tu",
                                          "\xC5 ucięty"};
  const SvgDocument doc = draw({domy, {}, title});
  std::vector<std::string> read;
  for (const SvgElement* line : doc.with_class("title")) read.push_back(line->text);
  EXPECT_EQ(read, (std::vector<std::string>{"A & B <C> \"D\" 'E'", "zła\uFFFD bajta  tu",
                                            "\uFFFD ucięty"}));
}

TEST(Wheel, PointsThatAreNotNumbersAreLeftOut) {
  auto domy = chart_domy(kWarsaw);
  // Element 24 is both cusp 3 and the first dwada of house 3, so this one value removes a line
  // from each class. The infinity goes to element 64, the fifth dwada of house 6, which is no
  // cusp.
  domy[12 * 2] = std::numeric_limits<double>::quiet_NaN();  // cusp 3
  domy[12 * 5 + 4] = std::numeric_limits<double>::infinity();
  // Title and bodies are left empty so that no text of theirs could contain the strings searched
  // for.
  const std::string text = drawing::wheel_svg({domy, {}, {}});
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  std::string errors;
  const auto doc = parse_svg(text, errors);
  ASSERT_TRUE(doc) << errors;
  EXPECT_EQ(doc->with_class("cusp").size(), 11u);
  // 144 less the two points spoiled above; the cusps lose only one.
  EXPECT_EQ(doc->with_class("dwada").size(), 142u);
  EXPECT_EQ(doc->with_id("cusp-3"), nullptr);
  // Houses 2 and 3 have no middle without cusp 3: their numbers go.
  EXPECT_EQ(doc->with_id("house-2"), nullptr);
  EXPECT_EQ(doc->with_id("house-3"), nullptr);
  // House 4 lies between cusps 4 and 5, both still finite, so its number stays: the gap does not
  // spread beyond the two neighbours of cusp 3.
  EXPECT_NE(doc->with_id("house-4"), nullptr);
}

}  // namespace
}  // namespace houses::wheel_test
