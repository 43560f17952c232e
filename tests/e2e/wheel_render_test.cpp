// The wheel rendered as a viewer would: rsvg-convert turns it into a PNG
// without a word on standard error, and headless Chromium, where installed,
// takes a screenshot of it; both pictures are read back and must show the
// wheel, the ascendant's line on the left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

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

TEST_P(WheelRendering, ChromiumScreenshotIsNotBlank) {
  const std::string chromium = find_program("chromium");
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed: no browser rendering checked";
  TempDir dir;
  const Drawn drawn = draw_chart(GetParam());
  write_file(dir.file("wheel.svg"), drawn.svg);
  std::vector<std::string> args = {
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--hide-scrollbars",
      "--force-device-scale-factor=1",
      "--user-data-dir=" + dir.file("profile"),
      "--window-size=" + std::to_string(drawn.width) + "," + std::to_string(drawn.height),
      "--screenshot=" + dir.file("shot.png")};
  if (geteuid() == 0) args.push_back("--no-sandbox");  // it refuses to run as root otherwise
  args.push_back("file://" + dir.file("wheel.svg"));
  const RunResult run = run_program(chromium, args, in_dir(dir.path()));
  ASSERT_TRUE(run.exited(0)) << run.err;
  const auto pixels = read_png(dir.file("shot.png"));
  ASSERT_TRUE(pixels) << "no screenshot: " << run.err;
  EXPECT_EQ(pixels->width, drawn.width);
  EXPECT_EQ(pixels->height, drawn.height);
  expect_wheel(*pixels, drawn, "chromium");
}

INSTANTIATE_TEST_SUITE_P(Charts, WheelRendering,
                         ::testing::Values(wheel_test::kWarsaw, wheel_test::kPolar69),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace houses::testing
