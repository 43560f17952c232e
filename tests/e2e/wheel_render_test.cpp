// Real charts' wheels as a viewer sees them: cuspreport --planets draws
// them, headless Chromium lays them out with the fonts it has and reports
// the box of every text and glyph, and the boxes must show every body's
// label inside the body's house (as the JSON places it), no two boxes on
// top of each other and no astrological character left to a font. The
// aspects are found again from the JSON longitudes; the PNG and the PDF
// come out of the same chart. rsvg-convert renders each SVG without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/detail/text_box.h"
#include "png_pixels.h"
#include "run_program.h"
#include "wheel_checks.h"

namespace houses::testing {
namespace {

using wheel_test::Box;

const std::string kCuspreport = CUSPREPORT_PATH;

struct RealChart {
  std::string name;
  std::vector<std::string> args;
};
void PrintTo(const RealChart& c, std::ostream* os) { *os << c.name; }

const RealChart kCharts[] = {
    {"warsaw_north",
     {"--date", "1990-05-15", "--time", "14:30", "--zone", "Europe/Warsaw", "--lon", "21E01",
      "--lat", "52N14"}},
    {"buenos_aires_south",
     {"--date", "1985-07-09", "--time", "08:00", "--zone", "-3", "--summer", "no", "--lon", "58W23",
      "--lat", "34S36"}},
    {"krakow_winter",
     {"--date", "1962-02-05", "--time", "01:30", "--zone", "1", "--summer", "no", "--lon", "19E56",
      "--lat", "50N04"}},
    {"tromso_high_latitude",
     {"--date", "1965-03-07", "--time", "09:05:30.25", "--zone", "1", "--summer", "no", "--lon",
      "18E57", "--lat", "69N39"}},
};

std::vector<std::string> args_of(const RealChart& chart, std::vector<std::string> more) {
  std::vector<std::string> args = chart.args;
  args.push_back("--planets");
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

nlohmann::json chart_json(const RealChart& chart) {
  const RunResult run = run_program(kCuspreport, args_of(chart, {"--format", "json"}), {});
  EXPECT_TRUE(run.exited(0)) << run.err;
  return nlohmann::json::parse(run.out);
}

std::string chart_svg(const RealChart& chart) {
  const RunResult run = run_program(kCuspreport, args_of(chart, {"--format", "svg"}), {});
  EXPECT_TRUE(run.exited(0)) << run.err;
  return run.out;
}

// A number attribute of the element that starts at `at`.
double attribute(const std::string& svg, std::size_t at, const std::string& name) {
  const std::size_t end = svg.find('>', at);
  const std::size_t found = svg.find(" " + name + "=\"", at);
  if (found == std::string::npos || found > end) {
    ADD_FAILURE() << "no " << name << " at " << svg.substr(at, 80);
    return 0;
  }
  return std::stod(svg.substr(found + name.size() + 3));
}

struct Drawn {
  double cx, cy;                        // data-centre
  std::array<double, 12> cusps;         // directions of the cusp lines as drawn
  std::map<std::string, double> ticks;  // each body's tick, by its name
  std::set<std::string> aspect_lines;   // data-aspect values
  double width, height;
};

// What the SVG's own test hooks say.
Drawn read_hooks(const std::string& svg) {
  Drawn d{};
  const std::size_t root = svg.find("<svg");
  std::istringstream centre(svg.substr(svg.find("data-centre=\"", root) + 13));
  centre >> d.cx >> d.cy;
  d.width = attribute(svg, root, "width");
  d.height = attribute(svg, root, "height");
  d.cusps.fill(std::nan(""));
  for (std::size_t at = svg.find("data-cusp=\""); at != std::string::npos;
       at = svg.find("data-cusp=\"", at + 1)) {
    const std::size_t start = svg.rfind('<', at);
    const int house = std::stoi(svg.substr(at + 11));
    d.cusps[house - 1] =
        wheel_test::direction(d.cx, d.cy, attribute(svg, start, "x2"), attribute(svg, start, "y2"));
  }
  for (std::size_t at = svg.find("data-tick=\""); at != std::string::npos;
       at = svg.find("data-tick=\"", at + 1)) {
    const std::size_t start = svg.rfind('<', at);
    const std::string name = svg.substr(at + 11, svg.find('"', at + 11) - at - 11);
    d.ticks[name] =
        wheel_test::direction(d.cx, d.cy, attribute(svg, start, "x1"), attribute(svg, start, "y1"));
  }
  for (std::size_t at = svg.find("data-aspect=\""); at != std::string::npos;
       at = svg.find("data-aspect=\"", at + 1)) {
    d.aspect_lines.insert(svg.substr(at + 13, svg.find('"', at + 13) - at - 13));
  }
  return d;
}

// Headless Chromium's arguments, with a fresh profile in dir.
std::vector<std::string> chromium_arguments(const TempDir& dir) {
  std::vector<std::string> args = {"--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--user-data-dir=" + dir.file("profile")};
  if (geteuid() == 0) args.push_back("--no-sandbox");  // it refuses to run as root otherwise
  return args;
}

// A page with the picture inline and a script that lists the box of every
// text and glyph as the browser lays them out, in picture units (the
// picture is drawn one unit a pixel): "item TAG BODY x y width height
// font-size weight TEXT", BODY the data-body of its label or "-".
std::string measuring_page(const std::string& svg) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0}</style>"
         "</head><body>" +
         svg.substr(svg.find("<svg")) +
         "<pre id=\"boxes\"></pre><script>\n"
         "const svg = document.querySelector('svg');\n"
         "const s = svg.getBoundingClientRect();\n"
         "const lines = [];\n"
         "for (const t of svg.querySelectorAll('text, use')) {\n"
         "  if (t.closest('defs')) continue;\n"
         "  const b = t.getBoundingClientRect();\n"
         "  const body = t.closest('[data-body]');\n"
         "  lines.push(['item', t.tagName, body ? body.getAttribute('data-body') : '-',\n"
         "              b.left - s.left, b.top - s.top, b.width, b.height,\n"
         "              t.getAttribute('font-size') || 0, t.getAttribute('font-weight') || "
         "'normal',\n"
         "              t.tagName === 'text' ? t.textContent : ''].join(' '));\n"
         "}\n"
         "document.getElementById('boxes').textContent = lines.join('\\n');\n"
         "</script></body></html>\n";
}

struct Measured {
  std::string tag, body, text;
  Box box;
  double font_size;
  bool bold;
};

std::vector<Measured> measure(const std::string& svg) {
  TempDir dir;
  write_file(dir.file("page.html"), measuring_page(svg));
  std::vector<std::string> args = chromium_arguments(dir);
  args.insert(args.end(), {"--dump-dom", "file://" + dir.file("page.html")});
  const RunResult run = run_program(find_program("chromium"), args, in_dir(dir.path()));
  EXPECT_TRUE(run.exited(0)) << run.err;
  std::vector<Measured> items;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    // The script itself says 'item' too, but not followed by a tag name.
    const std::size_t at = line.find("item ");
    if (at == std::string::npos) continue;
    std::istringstream fields(line.substr(at + 5));
    Measured m;
    double x, y, w, h;
    std::string weight;
    if (!(fields >> m.tag >> m.body >> x >> y >> w >> h >> m.font_size >> weight)) continue;
    std::getline(fields >> std::ws, m.text);
    m.box = {x, y, x + w, y + h};
    m.bold = weight == "bold";
    items.push_back(m);
  }
  return items;
}

class RealWheel : public ::testing::TestWithParam<RealChart> {};

TEST_P(RealWheel, EveryLabelInItsHouseAndNoneOverlaps) {
  if (find_program("chromium").empty()) GTEST_SKIP() << "chromium is not installed";
  const nlohmann::json json = chart_json(GetParam());
  const std::string svg = chart_svg(GetParam());
  const Drawn drawn = read_hooks(svg);
  const std::vector<Measured> items = measure(svg);
  ASSERT_GT(items.size(), 100u) << "the page was not measured";

  // The cusp lines where the JSON's cusps are, the ascendant's on the left.
  for (int house = 1; house <= 12; ++house) {
    const double expected = std::fmod(180 + json["cusps"][house - 1].get<double>() -
                                          json["angles"]["ascendant"].get<double>() + 720,
                                      360);
    EXPECT_LT(std::fabs(wheel_test::ahead(expected, drawn.cusps[house - 1] + 1e-3) - 1e-3), 0.01)
        << "cusp " << house;
  }

  std::map<std::string, int> house_of, items_of;
  for (const auto& body : json["planets"]) house_of[body["body"]] = body["house"];
  for (const Measured& m : items) {
    if (m.body == "-") continue;
    ++items_of[m.body];
    ASSERT_TRUE(house_of.count(m.body)) << m.body;
    const wheel_test::Arc arc = wheel_test::house_arc(drawn.cusps, house_of[m.body]);
    EXPECT_TRUE(box_in_arc(m.box, drawn.cx, drawn.cy, arc.from, arc.to))
        << m.body << "'s " << m.tag << " \"" << m.text << "\" leaves house " << house_of[m.body]
        << " (" << arc.from << " to " << arc.to << "), box " << m.box.left << " " << m.box.top
        << " " << m.box.right << " " << m.box.bottom;
    // And its tick, at the body's longitude, is in the same house.
    EXPECT_LE(wheel_test::ahead(arc.from, drawn.ticks.at(m.body)),
              wheel_test::ahead(arc.from, arc.to))
        << m.body;
  }
  // Every body has its glyph, degrees, sign and minutes (and R) drawn.
  for (const auto& body : json["planets"]) {
    EXPECT_EQ(items_of[body["body"]], body["retrograde"].get<bool>() ? 5 : 4) << body["body"];
  }

  for (std::size_t i = 0; i < items.size(); ++i) {
    const Measured& a = items[i];
    EXPECT_FALSE(wheel_test::has_symbol_character(a.text)) << "\"" << a.text << "\" is text";
    if (a.tag == "text") {
      EXPECT_LE(a.box.right - a.box.left,
                drawing::detail::text_width(a.text, a.font_size, a.bold) + 0.01)
          << "\"" << a.text << "\" is wider than estimated";
    }
    EXPECT_TRUE(a.box.left >= 0 && a.box.top >= 0 && a.box.right <= drawn.width &&
                a.box.bottom <= drawn.height)
        << "\"" << a.text << "\" leaves the picture";
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Measured& b = items[j];
      EXPECT_FALSE(wheel_test::boxes_overlap(a.box, b.box))
          << a.tag << " \"" << a.text << "\" (" << a.body << ") and " << b.tag << " \"" << b.text
          << "\" (" << b.body << ") overlap";
    }
  }
}

// The aspects found again from the JSON's longitudes and speeds with the
// default orbs, in the JSON's order; the wheel draws the lines between
// bodies.
TEST_P(RealWheel, AspectsAsFoundFromTheLongitudes) {
  const nlohmann::json json = chart_json(GetParam());
  struct Point {
    std::string name;
    double longitude, speed;
  };
  std::vector<Point> points;
  for (const auto& body : json["planets"]) {
    if (body["body"] == "mean_node") continue;
    points.push_back({body["body"], body["longitude"], body["speed"]});
  }
  points.push_back({"ascendant", json["angles"]["ascendant"], std::nan("")});
  points.push_back({"midheaven", json["angles"]["midheaven"], std::nan("")});
  const char* kinds[] = {"conjunction", "sextile", "square", "trine", "opposition"};
  const double angles[] = {0, 60, 90, 120, 180};
  const double orbs[] = {8, 5, 7, 7, 8};
  std::vector<nlohmann::json> expected;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t k = i + 1; k < points.size(); ++k) {
      if (points[i].name == "ascendant" && points[k].name == "midheaven") continue;
      const double separation =
          std::fabs(std::remainder(points[k].longitude - points[i].longitude, 360.0));
      const bool luminary = i < 2;  // the Sun and the Moon come first
      for (int a = 0; a < 5; ++a) {
        const double orb = std::fabs(separation - angles[a]);
        if (orb > orbs[a] + (luminary ? 2 : 0)) continue;
        nlohmann::json aspect = {
            {"a", points[i].name}, {"b", points[k].name}, {"aspect", kinds[a]}, {"orb", orb}};
        if (std::isnan(points[i].speed + points[k].speed)) {
          aspect["applying"] = nullptr;
        } else {
          // The orb a little later, at the speeds given.
          const double dt = 1e-3;
          const double later =
              std::fabs(std::fabs(std::remainder(points[k].longitude + points[k].speed * dt -
                                                     points[i].longitude - points[i].speed * dt,
                                                 360.0)) -
                        angles[a]);
          aspect["applying"] = later < orb;
        }
        expected.push_back(aspect);
      }
    }
  }
  const auto& found = json["aspects"];
  ASSERT_EQ(found.size(), expected.size()) << found.dump(1);
  std::set<std::string> lines;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].dump());
    EXPECT_EQ(found[i]["a"], expected[i]["a"]);
    EXPECT_EQ(found[i]["b"], expected[i]["b"]);
    EXPECT_EQ(found[i]["aspect"], expected[i]["aspect"]);
    EXPECT_NEAR(found[i]["orb"].get<double>(), expected[i]["orb"].get<double>(), 1e-9);
    EXPECT_NEAR(std::fabs(found[i]["separation"].get<double>() - found[i]["angle"].get<double>()),
                found[i]["orb"].get<double>(), 1e-12);
    EXPECT_EQ(found[i]["applying"], expected[i]["applying"]);
    const std::string a = found[i]["a"], b = found[i]["b"];
    if (a != "ascendant" && a != "midheaven" && b != "ascendant" && b != "midheaven") {
      lines.insert(a + "-" + b + "-" + found[i]["aspect"].get<std::string>());
    }
  }
  EXPECT_EQ(read_hooks(chart_svg(GetParam())).aspect_lines, lines);
}

// rsvg-convert reads the wheel without a word and draws it: ink on a part of
// the page, nothing in the very centre, the ascendant's heavy line on the
// left.
void expect_wheel(const Pixels& pixels, double scale, const Drawn& drawn, const std::string& what) {
  const double share = static_cast<double>(pixels.inked_count()) /
                       (static_cast<double>(pixels.width) * pixels.height);
  EXPECT_GT(share, 0.02) << what << ": hardly anything drawn";
  EXPECT_LT(share, 0.5) << what << ": mostly ink";
  const int cx = static_cast<int>(drawn.cx * scale), cy = static_cast<int>(drawn.cy * scale);
  for (const int r : {170, 230, 300}) {
    EXPECT_TRUE(pixels.inked(cx - static_cast<int>(r * scale), cy))
        << what << ": the ascendant's line, " << r << " left";
  }
}

TEST_P(RealWheel, RsvgConvertWithoutWarnings) {
  const std::string rsvg = find_program("rsvg-convert");
  ASSERT_FALSE(rsvg.empty()) << "rsvg-convert (librsvg2-bin) is not installed";
  TempDir dir;
  const std::string svg = chart_svg(GetParam());
  write_file(dir.file("wheel.svg"), svg);
  const RunResult run =
      run_program(rsvg, {"-o", dir.file("wheel.png"), dir.file("wheel.svg")}, in_dir(dir.path()));
  EXPECT_TRUE(run.exited(0)) << run.err;
  EXPECT_EQ(run.err, "");
  const auto pixels = read_png(dir.file("wheel.png"));
  ASSERT_TRUE(pixels) << "not a PNG";
  const Drawn drawn = read_hooks(svg);
  EXPECT_EQ(pixels->width, static_cast<int>(std::ceil(drawn.width)));
  expect_wheel(*pixels, 1, drawn, "rsvg-convert");
}

INSTANTIATE_TEST_SUITE_P(Charts, RealWheel, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return info.param.name; });

// --format png: the same wheel, twice the size; --format pdf: one A4 page
// whose text names every body and the aspects' table.
TEST(WheelFiles, PngAndPdfOfTheSameChart) {
  TempDir dir;
  const RealChart& chart = kCharts[0];
  RunOptions options = in_dir(dir.path());
#ifdef HOUSES_SANITIZE
  // The renderers' font library (fontconfig) keeps its caches to the end,
  // which LeakSanitizer counts as leaks: these runs check everything else.
  options.with_env("ASAN_OPTIONS=detect_leaks=0");
#endif
  const RunResult png =
      run_program(kCuspreport, args_of(chart, {"--format", "png", "-o", "wheel.png"}), options);
  ASSERT_TRUE(png.exited(0)) << png.err;
  EXPECT_EQ(png.err, "");
  EXPECT_NE(png.out.find("Zapisano plik \"wheel.png\"."), std::string::npos) << png.out;
  const Drawn drawn = read_hooks(chart_svg(chart));
  const auto pixels = read_png(dir.file("wheel.png"));
  ASSERT_TRUE(pixels) << "not a PNG";
  EXPECT_EQ(pixels->width, static_cast<int>(std::ceil(2 * drawn.width)));
  EXPECT_EQ(pixels->height, static_cast<int>(std::ceil(2 * drawn.height)));
  expect_wheel(*pixels, 2, drawn, "--format png");

  const RunResult pdf = run_program(
      kCuspreport, args_of(chart, {"--format", "pdf", "-o", "chart.pdf", "--mono"}), options);
  ASSERT_TRUE(pdf.exited(0)) << pdf.err;
  EXPECT_EQ(read_file(dir.file("chart.pdf")).substr(0, 5), "%PDF-");
  const std::string pdfinfo = find_program("pdfinfo"), pdftotext = find_program("pdftotext");
  ASSERT_FALSE(pdfinfo.empty() || pdftotext.empty()) << "poppler-utils is not installed";
  const RunResult info = run_program(pdfinfo, {dir.file("chart.pdf")}, in_dir(dir.path()));
  ASSERT_TRUE(info.exited(0)) << info.err;
  EXPECT_TRUE(std::regex_search(info.out, std::regex("\nPages: +1\n"))) << info.out;
  EXPECT_TRUE(
      std::regex_search(info.out, std::regex("Page size: +595\\.2[0-9]* x 841\\.8[0-9]* pts")))
      << info.out;
  const RunResult text =
      run_program(pdftotext, {dir.file("chart.pdf"), dir.file("chart.txt")}, in_dir(dir.path()));
  ASSERT_TRUE(text.exited(0)) << text.err;
  const std::string words = read_file(dir.file("chart.txt"));
  for (const char* name :
       {"Słońce", "Księżyc", "Merkury", "Wenus", "Mars", "Jowisz", "Saturn", "Uran", "Neptun",
        "Pluton", "Węzeł śr.", "Wierzchołki domów", "Aspekty", "Dwada", "trygon", "15 maja 1990"}) {
    EXPECT_NE(words.find(name), std::string::npos) << name << " not in the PDF's text";
  }
  EXPECT_FALSE(wheel_test::has_symbol_character(words)) << "a glyph left to a font";
}

}  // namespace
}  // namespace houses::testing
