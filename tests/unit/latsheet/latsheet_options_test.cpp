// latsheet's options: the forms each option takes and the grid, format and
// file they give; values that are refused.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "ext_testing.h"
#include "latsheet/option_values.h"
#include "latsheet/options.h"

namespace houses::latsheet {
namespace {

// Runs command lines through read_options and checks the resulting Options or exit status, then
// tests parse_degree_range and DegreeRange directly. read puts the program name first and ends
// argv with a null pointer, as main would receive it. Its argv points into its own copy of the
// arguments, which is complete before the pointers are taken, since a later insertion could move
// the strings. An empty result means the options were accepted and the run may go on; a number is
// the status to exit with.
std::optional<int> read(std::vector<std::string> args, Options& options) {
  args.insert(args.begin(), "latsheet");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return read_options(static_cast<int>(args.size()), argv.data(), options);
}

TEST(LatsheetOptions, FormsGiveTheirGrids) {
  struct Case {
    std::vector<std::string> args;
    DegreeRange ramc, latitude;
    Format format;
    std::string output;
  };
  const DegreeRange all_ramc{0, 359, 1}, rows{0, 60, 1};
  // Without -o the file name is made from the ranges: a step of 1 is left out, and RAMC appears
  // only when it is not the full circle. So 50:56:2 gives domy_50_56_2 and 40:70 gives domy_40_70.
  // The format sets the extension, "-" is kept as the output name, and a repeated option takes its
  // last value.
  const Case cases[] = {
      {{}, all_ramc, rows, Format::kText, "domy_60.txt"},
      {{"--lat", "-60:0"}, all_ramc, {-60, 0, 1}, Format::kText, "domy_-60_0.txt"},
      {{"--lat=40:70"}, all_ramc, {40, 70, 1}, Format::kText, "domy_40_70.txt"},
      {{"--lat", "50:56:2"}, all_ramc, {50, 56, 2}, Format::kText, "domy_50_56_2.txt"},
      {{"--lat", "-89:89:89"}, all_ramc, {-89, 89, 89}, Format::kText, "domy_-89_89_89.txt"},
      {{"--lat", "+5:+5"}, all_ramc, {5, 5, 1}, Format::kText, "domy_5_5.txt"},
      {{"--ramc", "0:345:15"}, {0, 345, 15}, rows, Format::kText, "domy_60_ramc_0_345_15.txt"},
      {{"--ramc", "359:359"}, {359, 359, 1}, rows, Format::kText, "domy_60_ramc_359_359.txt"},
      {{"--format", "csv"}, all_ramc, rows, Format::kCsv, "domy_60.csv"},
      {{"--format=json", "-o", "t.json"}, all_ramc, rows, Format::kJson, "t.json"},
      {{"-o-", "--format", "text"}, all_ramc, rows, Format::kText, "-"},
      {{"--output", "x.txt", "--lat", "1:2", "--lat", "3:4"},
       all_ramc,
       {3, 4, 1},
       Format::kText,
       "x.txt"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += arg + " ";
    SCOPED_TRACE(line);
    Options options;
    ASSERT_EQ(read(c.args, options), std::nullopt);
    EXPECT_EQ(options.grid.ramc, c.ramc);
    EXPECT_EQ(options.grid.latitude, c.latitude);
    EXPECT_EQ(options.format, c.format);
    EXPECT_EQ(options.output, c.output);
    EXPECT_EQ(options.grid.obliquity_degrees, 23.445833);
    // A changed format or output also makes the options differ from the default, not just a
    // changed grid.
    EXPECT_EQ(options.is_default(), c.args.empty());
  }
}

TEST(LatsheetOptions, ObliquityGivenOrOfAYear) {
  Options fixed;
  ASSERT_EQ(read({"--obliquity", "23.445833"}, fixed), std::nullopt);
  EXPECT_EQ(fixed.grid.E, default_grid().E) << "the default obliquity restated";
  EXPECT_TRUE(fixed.is_default());

  Options given;
  ASSERT_EQ(read({"--obliquity", "23.5"}, given), std::nullopt);
  EXPECT_EQ(given.grid.obliquity_degrees, 23.5);
  // The comparison is exact, so this must do the same operations in the same order and in the same
  // type as the code under test.
  EXPECT_EQ(given.grid.E, ext{23.5} / 180 * ext(std::numbers::pi));
  EXPECT_FALSE(given.is_default());

  // The mean obliquity of J2000 is 84381.448 seconds of arc; 1 January 0h
  // of 2000 lies half a day before it (T = -1.37e-05 centuries).
  Options year2000;
  ASSERT_EQ(read({"--year", "2000"}, year2000), std::nullopt);
  // The half day shifts the result by about 1.8e-07 degrees, far more than the tolerance of 1e-12,
  // so taking the year to start at noon would fail.
  const double T = -0.5 / 36525;
  EXPECT_NEAR(year2000.grid.obliquity_degrees, (84381.448 - 46.815 * T) / 3600, 1e-12);
  EXPECT_EQ(year2000.grid.E, obliquity_of_year(2000).E);
  EXPECT_NEAR(static_cast<double>(year2000.grid.E),
              year2000.grid.obliquity_degrees / 180 * std::numbers::pi, 1e-15);

  // A century earlier the obliquity was larger by about 46.8 seconds of arc.
  Options year1900;
  ASSERT_EQ(read({"--year", "1900"}, year1900), std::nullopt);
  // The two dates are 36524 days apart, one short of a Julian century because 1900 was not a leap
  // year. That changes the difference by about 0.0013 seconds, well within 0.01.
  EXPECT_NEAR((year1900.grid.obliquity_degrees - year2000.grid.obliquity_degrees) * 3600, 46.815,
              0.01);
}

TEST(LatsheetOptions, HelpVersionAndRefusedValuesGiveAStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Status 0 ends the run after help or version; 2 refuses the command line. --obliquity and
  // --year exclude each other, even when each value is valid alone.
  const Case cases[] = {
      {{"--help"}, 0},
      {{"--version"}, 0},
      {{"--lat", "90:90"}, 2},
      {{"--lat", "-90:0"}, 2},
      {{"--lat", "10:5"}, 2},
      {{"--lat", "10"}, 2},
      {{"--lat", "1:5:0"}, 2},
      {{"--lat", "1:5:-1"}, 2},
      {{"--lat", "1.5:5"}, 2},
      {{"--lat"}, 2},
      {{"--ramc", "0:360"}, 2},
      {{"--ramc", "-1:10"}, 2},
      {{"--obliquity", "0"}, 2},
      {{"--obliquity", "90"}, 2},
      {{"--obliquity", "23,44"}, 2},
      {{"--obliquity", "nan"}, 2},
      {{"--year", "10000"}, 2},
      {{"--year", "2000.5"}, 2},
      {{"--obliquity", "23", "--year", "2000"}, 2},
      {{"--format", "xml"}, 2},
      {{"-o", ""}, 2},
      {{"table.txt"}, 2},
  };
  for (const Case& c : cases) {
    // Shows at most the first two arguments; front() needs each case to have at least one.
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    Options options;
    EXPECT_EQ(read(c.args, options), c.status);
  }
}

TEST(OptionValues, RangesAtTheirBounds) {
  struct Case {
    std::string text;
    std::optional<DegreeRange> expected;
  };
  // Leading zeros are plain decimal, so 08 is eight. A limit may have one sign, but the step takes
  // none, and a number too large for int is refused rather than wrapped.
  const Case cases[] = {
      {"-89:89", DegreeRange{-89, 89, 1}},
      {"-89:-89:7", DegreeRange{-89, -89, 7}},
      {"0:0", DegreeRange{0, 0, 1}},
      {"007:08:01", DegreeRange{7, 8, 1}},
      {"-90:0", std::nullopt},
      {"0:90", std::nullopt},
      {":5", std::nullopt},
      {"5:", std::nullopt},
      {"1:5:", std::nullopt},
      {"1:5:2:1", std::nullopt},
      {"1 :5", std::nullopt},
      {"+-1:5", std::nullopt},
      {"1:5:+2", std::nullopt},
      {"99999999999:5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_degree_range(c.text, -89, 89), c.expected) << '"' << c.text << '"';
  }
  // The end need not be reached: 50, 52, 54, 56 are four values, from 7 / 2 + 1 in whole numbers.
  const DegreeRange every_second{50, 57, 2};
  EXPECT_EQ(every_second.count(), 4);
  EXPECT_EQ(every_second.at(3), 56);
}

// Sidereal times lie on a circle: FROM beyond TO passes through 0. Latitudes
// do not.
TEST(OptionValues, RangesThroughZeroOnTheCircle) {
  struct Case {
    std::string text;
    std::optional<DegreeRange> expected;
    int count;
    int last;
  };
  // The fourth field is 360 only for a range that passes through 0; 10:350 keeps its default. With
  // 350:10:7 the span is 20, so 20 / 7 + 1 = 3 values: 350, 357 and 364, which becomes 4.
  const Case cases[] = {
      {"350:10", DegreeRange{350, 10, 1, 360}, 21, 10},
      {"350:10:7", DegreeRange{350, 10, 7, 360}, 3, 4},
      {"359:0", DegreeRange{359, 0, 1, 360}, 2, 0},
      {"10:350", DegreeRange{10, 350, 1}, 341, 350},
      {"350:360", std::nullopt, 0, 0},
      {"-1:10", std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto range = parse_degree_range(c.text, 0, 359, true);
    EXPECT_EQ(range, c.expected);
    // Refused ranges have nothing to count; the zeros in their cases are only fillers.
    if (!range) continue;
    EXPECT_EQ(range->count(), c.count);
    EXPECT_EQ(range->at(range->count() - 1), c.last);
  }
  // 350 + 10 reaches 360 and must come back as 0.
  EXPECT_EQ(DegreeRange({350, 10, 1, 360}).at(10), 0);
  // Without the circle argument, a FROM beyond TO is refused.
  EXPECT_EQ(parse_degree_range("60:0", -89, 89), std::nullopt);
}

}  // namespace
}  // namespace houses::latsheet
