// Southern sections against northern ones: the cusps at latitude -phi and
// sidereal time RAMC are those at +phi and RAMC + 180 degrees, each moved on
// by 180 degrees. The division's steps keep this everywhere from -89 to 89
// degrees, in the tropics and beyond the polar circles too, to within 3e-11
// degrees, and so does every cell of the text. The one row where the rule
// does not hold is latitude 0, which is computed 1e-05 degrees north in
// both sections (so that its mirror is not itself): there it holds to 1e-05
// degrees, and no cell of the table's rounding shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "latsheet/options.h"
#include "latsheet/section.h"
#include "latsheet/table_run.h"
#include "table_text_reader.h"

namespace houses::latsheet {
namespace {

constexpr int kColumns[] = {0, 1, 2, 10, 11};

// The section that mirrors the section of `ramc`.
int opposite(int ramc) { return (ramc + 180) % 360; }

// Degrees from a to b + 180, the shorter way round.
double mirror_gap(double a, double b) { return std::fabs(std::remainder(a - (b + 180), 360)); }

class Hemispheres : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    grid_ = new Grid(default_grid());
    grid_->latitude = {-kPolarLatitude, kPolarLatitude, 1};
    sections_ = new std::vector<Section>(360);
    for (int ramc = 0; ramc < 360; ++ramc) {
      compute_section(*grid_, static_cast<std::int16_t>(ramc), (*sections_)[ramc]);
    }
  }
  static void TearDownTestSuite() {
    delete sections_;
    delete grid_;
  }
  // Row of latitude `phi` in a section of the -89..89 grid.
  static const Row& row(int ramc, int phi) {
    return (*sections_)[ramc].rows[static_cast<std::size_t>(phi + kPolarLatitude)];
  }
  static Grid* grid_;
  static std::vector<Section>* sections_;
};
Grid* Hemispheres::grid_;
std::vector<Section>* Hemispheres::sections_;

TEST_F(Hemispheres, CuspsOfTheSouthAreTheNorthsTurnedByHalfACircle) {
  double worst = 0;
  for (int ramc = 0; ramc < 360; ++ramc) {
    for (int phi = 1; phi <= kPolarLatitude; ++phi) {
      for (int i = 0; i < 12; ++i) {
        const double gap = mirror_gap(row(ramc, -phi).domy[i], row(opposite(ramc), phi).domy[i]);
        worst = std::max(worst, gap);
        ASSERT_LT(gap, 1e-9) << "ramc " << ramc << " latitude -" << phi << " house " << i + 1;
      }
    }
  }
  EXPECT_GT(worst, 0) << "the two hemispheres are computed, not copied";
}

TEST_F(Hemispheres, LatitudeZeroIsComputedNorthOfTheEquator) {
  double worst = 0;
  for (int ramc = 0; ramc < 360; ++ramc) {
    for (int i = 0; i < 12; ++i) {
      worst = std::max(worst, mirror_gap(row(ramc, 0).domy[i], row(opposite(ramc), 0).domy[i]));
    }
  }
  EXPECT_GT(worst, 1e-6);
  EXPECT_LT(worst, 1e-5);
}

// The text: a southern section, read back, shows in every cell the northern
// cell of the opposite section with the opposite sign; the headings'
// midheavens are opposite too.
TEST_F(Hemispheres, SouthernTextMirrorsTheNorthernText) {
  Options south, north;
  south.grid.latitude = {-kPolarLatitude, -1, 1};
  north.grid.latitude = {1, kPolarLatitude, 1};
  StringSink south_text, north_text;
  ASSERT_TRUE(write_table(south, south_text, nullptr));
  ASSERT_TRUE(write_table(north, north_text, nullptr));
  const std::vector<TextSection> southern = read_table_text(south_text.text);
  const std::vector<TextSection> northern = read_table_text(north_text.text);
  ASSERT_EQ(southern.size(), 360u);
  ASSERT_EQ(northern.size(), 360u);
  auto turned = [](Cell cell) { return Cell{(cell.j + 6) % 12, cell.h, cell.m}; };
  for (int ramc = 0; ramc < 360; ++ramc) {
    const TextSection& s = southern[ramc];
    const TextSection& n = northern[opposite(ramc)];
    ASSERT_EQ(s.ramc, ramc);
    EXPECT_EQ(s.mc, turned(n.mc)) << "ramc " << ramc;
    ASSERT_EQ(s.rows.size(), 89u);
    for (std::size_t k = 0; k < s.rows.size(); ++k) {
      const TextRow& mirrored = n.rows[88 - k];
      ASSERT_EQ(s.rows[k].latitude, -mirrored.latitude);
      for (std::size_t c = 0; c < 5; ++c) {
        ASSERT_EQ(s.rows[k].cells[c], turned(mirrored.cells[c]))
            << "ramc " << ramc << " latitude " << s.rows[k].latitude << " house "
            << kColumns[c] + 1;
      }
    }
  }
}

TEST(SouthernText, RowsAreLabelledWithTheirSign) {
  Options options;
  options.grid.ramc = {21, 21, 1};
  options.grid.latitude = {-10, 10, 5};
  StringSink sink;
  ASSERT_TRUE(write_table(options, sink, nullptr));
  const std::string& text = sink.text;
  for (const char* label :
       {"\r\n  -10st | ", "\r\n   -5st | ", "\r\n    0st | ", "\r\n    5st | ", "\r\n   10st | "}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(text.find("    RAMC  1 h 24 m /  21 st            MC:  22 Ar 42\r\n"), 0u);
  EXPECT_EQ(text.size(), 52u + 4 * 54 + 5 * 55 + 11 * 2) << "11 lines of their own lengths";
}

}  // namespace
}  // namespace houses::latsheet
