// The wheel rendered as a viewer would: rsvg-convert turns it into a PNG
// without a word on standard error, and headless Chromium, where installed,
// takes a screenshot of it; both pictures are read back and must show the
// wheel, the ascendant's line on the left. Chromium also measures every text
// with the fonts it has: no two overlap, and none is wider than the
// picture's own estimate of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/detail/text_box.h"
#include "drawing/wheel_svg.h"
#include "png_pixels.h"
#include "run_program.h"
#include "wheel_charts.h"

namespace houses::testing {
namespace {

using wheel_test::ChartCase;

// The picture's size, as its root element gives it.
double root_size(const std::string& svg, const std::string& attribute) {
  const std::size_t at = svg.find(" " + attribute + "=\"");
  if (at == std::string::npos) return 0;
  return std::stod(svg.substr(at + attribute.size() + 3));
}

struct Drawn {
  std::string svg;
  int width, height;  // whole pixels at one pixel a unit
  std::array<double, 144> domy;
};

Drawn draw_chart(const ChartCase& chart) {
  Drawn drawn;
  drawn.domy = wheel_test::chart_domy(chart);
  const std::vector<drawing::WheelBody> bodies = wheel_test::crowded_bodies(drawn.domy[0] + 3);
  drawn.svg = drawing::wheel_svg({drawn.domy, bodies, wheel_test::kPolishTitle});
  drawn.width = static_cast<int>(std::ceil(root_size(drawn.svg, "width")));
  drawn.height = static_cast<int>(std::ceil(root_size(drawn.svg, "height")));
  return drawn;
}

// What any rendering of a wheel must show: ink on a part of the page, the
// ascendant's heavy line left of the centre and the descendant's right of
// it, and nothing in the middle of the inner circle.
void expect_wheel(const Pixels& pixels, const Drawn& drawn, const std::string& what) {
  const double share = static_cast<double>(pixels.inked_count()) /
                       (static_cast<double>(pixels.width) * pixels.height);
  EXPECT_GT(share, 0.02) << what << ": hardly anything drawn";
  EXPECT_LT(share, 0.5) << what << ": mostly ink";
  const int cx = drawn.width / 2, cy = drawn.height - drawn.width / 2;
  EXPECT_FALSE(pixels.inked(cx, cy)) << what << ": the centre";
  for (const int r : {190, 230, 300}) {
    EXPECT_TRUE(pixels.inked(cx - r, cy)) << what << ": the ascendant's line, " << r << " left";
    EXPECT_TRUE(pixels.inked(cx + r, cy)) << what << ": the descendant's line, " << r << " right";
  }
}

class WheelRendering : public ::testing::TestWithParam<ChartCase> {};

TEST_P(WheelRendering, RsvgConvertWithoutWarnings) {
  const std::string rsvg = find_program("rsvg-convert");
  ASSERT_FALSE(rsvg.empty()) << "rsvg-convert (librsvg2-bin) is not installed";
  TempDir dir;
  const Drawn drawn = draw_chart(GetParam());
  write_file(dir.file("wheel.svg"), drawn.svg);
  const RunResult run =
      run_program(rsvg, {"-o", dir.file("wheel.png"), dir.file("wheel.svg")}, in_dir(dir.path()));
  EXPECT_TRUE(run.exited(0)) << run.err;
  EXPECT_EQ(run.err, "");
  const auto pixels = read_png(dir.file("wheel.png"));
  ASSERT_TRUE(pixels) << "not a PNG";
  EXPECT_EQ(pixels->width, drawn.width);
  EXPECT_EQ(pixels->height, drawn.height);
  expect_wheel(*pixels, drawn, "rsvg-convert");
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

TEST_P(WheelRendering, ChromiumScreenshotIsNotBlank) {
  const std::string chromium = find_program("chromium");
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed: no browser rendering checked";
  TempDir dir;
  const Drawn drawn = draw_chart(GetParam());
  write_file(dir.file("wheel.svg"), drawn.svg);
  std::vector<std::string> args = chromium_arguments(dir);
  args.insert(args.end(),
              {"--hide-scrollbars", "--force-device-scale-factor=1",
               "--window-size=" + std::to_string(drawn.width) + "," + std::to_string(drawn.height),
               "--screenshot=" + dir.file("shot.png"), "file://" + dir.file("wheel.svg")});
  const RunResult run = run_program(chromium, args, in_dir(dir.path()));
  ASSERT_TRUE(run.exited(0)) << run.err;
  const auto pixels = read_png(dir.file("shot.png"));
  ASSERT_TRUE(pixels) << "no screenshot: " << run.err;
  EXPECT_EQ(pixels->width, drawn.width);
  EXPECT_EQ(pixels->height, drawn.height);
  expect_wheel(*pixels, drawn, "chromium");
}

// A page with the picture inline and a script that lists every text's box
// as the browser lays it out: "box x y width height font-size weight text".
std::string measuring_page(const std::string& svg) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" +
         svg.substr(svg.find("<svg")) +
         "<pre id=\"boxes\"></pre><script>\n"
         "const lines = [];\n"
         "for (const t of document.querySelectorAll('svg text')) {\n"
         "  const b = t.getBBox();\n"
         "  lines.push(['box', b.x, b.y, b.width, b.height, t.getAttribute('font-size'),\n"
         "              t.getAttribute('font-weight') || 'normal', t.textContent].join(' '));\n"
         "}\n"
         "document.getElementById('boxes').textContent = lines.join('\\n');\n"
         "</script></body></html>\n";
}

struct MeasuredText {
  double left, top, right, bottom;
  double font_size;
  bool bold;
  std::string text;
};

std::vector<MeasuredText> measured_texts(const std::string& dom) {
  std::vector<MeasuredText> texts;
  std::istringstream lines(dom);
  std::string line;
  while (std::getline(lines, line)) {
    // The script itself says 'box' too, but not followed by numbers.
    const std::size_t at = line.find("box ");
    if (at == std::string::npos) continue;
    std::istringstream fields(line.substr(at + 4));
    double x, y, w, h;
    MeasuredText t;
    std::string weight;
    if (!(fields >> x >> y >> w >> h >> t.font_size >> weight)) continue;
    std::getline(fields >> std::ws, t.text);
    t.left = x;
    t.top = y;
    t.right = x + w;
    t.bottom = y + h;
    t.bold = weight == "bold";
    texts.push_back(t);
  }
  return texts;
}

TEST_P(WheelRendering, ChromiumMeasuresNoOverlappingTexts) {
  const std::string chromium = find_program("chromium");
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed: no texts measured";
  TempDir dir;
  const Drawn drawn = draw_chart(GetParam());
  write_file(dir.file("page.html"), measuring_page(drawn.svg));
  std::vector<std::string> args = chromium_arguments(dir);
  args.insert(args.end(), {"--dump-dom", "file://" + dir.file("page.html")});
  const RunResult run = run_program(chromium, args, in_dir(dir.path()));
  ASSERT_TRUE(run.exited(0)) << run.err;
  const std::vector<MeasuredText> texts = measured_texts(run.out);
  ASSERT_EQ(texts.size(), wheel_test::kPolishTitle.size() + 12 + 12 + 2 * 4 + 2 * 11)
      << run.out.substr(0, 2000);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const MeasuredText& a = texts[i];
    EXPECT_LE(a.right - a.left, drawing::detail::text_width(a.text, a.font_size, a.bold) + 0.01)
        << "\"" << a.text << "\" is wider than estimated";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const MeasuredText& b = texts[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << "\"" << a.text << "\" and \"" << b.text << "\" overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, WheelRendering,
                         ::testing::Values(wheel_test::kWarsaw, wheel_test::kPolar69,
                                           wheel_test::kPolar70),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace houses::testing
