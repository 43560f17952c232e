// The report's sidereal-time, midheaven and dwad lines, and the dialog's
// conversions of what the user typed.
#include "cuspreport/report.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "core/house_division.h"
#include "cuspreport/dialog.h"
#include "cuspreport/dwada_division.h"
#include "files/text_stream.h"

namespace houses::cuspreport {
namespace {

constexpr double kPi = 3.141592653589793;

std::string report_text(double Czas_G, double RAMC, const std::array<double, 144>& domy) {
  StringSink sink;
  TextStream out(sink);
  out << setprecision(5);  // as the dialog leaves the stream
  write_report(out, Czas_G, RAMC, domy);
  // Anything the stream still holds has to reach the sink before its text is read.
  out.flush();
  return sink.text;
}

// Splits at CR LF and counts lines from 0. The picked lines come out in the order of the text,
// whatever the order of the wanted numbers, each ended by a plain \n. A number past the end adds
// nothing, and a last line without a break is still counted.
std::string lines_of(const std::string& text, std::initializer_list<int> wanted) {
  std::string picked;
  int index = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find("\r\n", start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (int w : wanted) {
      if (w == index) picked += line + "\n";
    }
    if (end == std::string::npos) break;
    start = end + 2;
    ++index;
  }
  return picked;
}

TEST(Report, KnownListing) {
  std::array<double, 144> domy{};
  domy.fill(100.0);
  // The whole part gives the sign and degree, the fraction times 60 the minutes. 333.99 is 3
  // degrees into the sign that starts at 330, and 0.99 * 60 gives 59.4. Index 12 is the first dwad
  // of house 2.
  domy[0] = 15.1225;
  domy[1] = 47.5;
  domy[11] = 333.99;
  domy[12] = 340.05;
  domy[13] = 0;
  domy[23] = 359.999;
  const double hours = 20 + 3.0 / 60 + 7.5 / 3600;
  // Twelve hours are half a turn, so hours / 12 * kPi is the angle in radians that the report must
  // turn back into 20 h 3 m 7.5 s.
  const double RAMC = hours / 12 * kPi;
  const std::string text = report_text(5.2092, RAMC, domy);
  // Line 0 is empty: the listing starts with its own line breaks.
  EXPECT_EQ(lines_of(text, {2, 3, 4, 5, 6, 7, 16, 17, 18, 28}),
            "Czas gwiazdowy  :  5 h 12 m 33.12 s \n"
            "RA of MC        : 20 h  3 m  7.5 s \n"
            "\n"
            "Dom  1:   Dwada  1:  15 Ar  7.3\n"
            "          Dwada  2:  17 Ta 30.0\n"
            "          Dwada  3:  10 Cn  0.0\n"
            "          Dwada 12:   3 Pi 59.4\n"
            "Dom  2:   Dwada  1:  10 Pi  3.0\n"
            "          Dwada  2:   0 Ar  0.0\n"
            "          Dwada 12:  29 Pi 59.9\n");
  EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
  EXPECT_NE(text.substr(text.size() - 2), "\r\n") << "the listing ends without a line break";
}

TEST(Report, EveryDwadLineHasItsPlace) {
  std::array<double, 144> domy;
  for (int i = 0; i < 144; ++i) domy[i] = i * 2.5;
  const std::string text = report_text(0, 1, domy);
  const std::size_t listing = text.find("\r\nDom  1:");
  ASSERT_NE(listing, std::string::npos);
  int lines = 0, labels = 0;
  // Each step starts at a line break and takes the text up to the next one. A break after the last
  // dwad would add an empty line and fail both the width check and the count of 144.
  for (std::size_t at = listing; at != std::string::npos; at = text.find("\r\n", at + 2)) {
    std::size_t next = text.find("\r\n", at + 2);
    std::string line =
        text.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    EXPECT_EQ(line.size(), 31u) << line;
    if (line.rfind("Dom ", 0) == 0) {
      ++labels;
      char label[32];
      // The counter has already been raised, so the labels must run from 1 to 12 in order, padded
      // to two columns.
      snprintf(label, sizeof label, "Dom %2d:", labels);
      EXPECT_EQ(line.substr(0, 7), label);
    }
    ++lines;
  }
  EXPECT_EQ(lines, 144);
  EXPECT_EQ(labels, 12);
}

TEST(Report, SecondsAtTheEdges) {
  std::array<double, 144> domy{};
  // Exactly 0 seconds; 59.99999... seconds written as 60; a tiny remainder
  // in exponent form.
  EXPECT_EQ(lines_of(report_text(5.0, 0.5000000001 / 12 * kPi, domy), {2, 3}),
            "Czas gwiazdowy  :  5 h  0 m    0 s \n"
            "RA of MC        :  0 h 30 m 3.6e-07 s \n");
  // The value is 3.6e-06 seconds short of 24 h. The seconds, 59.9999964, round to 60 at five
  // places, and nothing is carried into the minutes or hours.
  EXPECT_EQ(lines_of(report_text(23.999999999, 1, domy), {2}),
            "Czas gwiazdowy  : 23 h 59 m   60 s \n");
}

TEST(Report, MidheavenLineInHours) {
  std::array<double, 144> domy{};
  const double hours = 5.5 + 10.0 / 3600;
  EXPECT_EQ(lines_of(report_text(1, hours / 12 * kPi, domy), {3}),
            "RA of MC        :  5 h 30 m   10 s \n");
  // A sidereal time of a whole turn or more is not reduced: hour 24.
  EXPECT_EQ(lines_of(report_text(1, 2 * kPi + kPi * 1e-08, domy), {3}).substr(0, 27),
            "RA of MC        : 24 h  0 m");
}

TEST(Report, ValuesTheNotationCannotShowAreDashes) {
  std::array<double, 144> domy{};
  domy[0] = std::numeric_limits<double>::quiet_NaN();
  const std::string text = report_text(std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::quiet_NaN(), domy);
  // The dashes fill the same columns as numbers would, so the dwad line keeps its width of 31.
  EXPECT_EQ(lines_of(text, {2, 3, 5}),
            "Czas gwiazdowy  : -- h -- m   -- s \n"
            "RA of MC        : -- h -- m   -- s \n"
            "Dom  1:   Dwada  1:  -- -- --.-\n");
}

TEST(Dialog, UniversalTimeFromTheClock) {
  // 14.5 less one hour for the zone and one for summer time is 12.5. Both t and L select summer
  // time here; n and Z leave it out and give 13.5.
  EXPECT_EQ(universal_time(14, 30, 0, 1, 't'), 12.5);
  EXPECT_EQ(universal_time(14, 30, 0, 1, 'L'), 12.5);
  EXPECT_EQ(universal_time(14, 30, 0, 1, 'n'), 13.5);
  EXPECT_EQ(universal_time(14, 30, 0, 1, 'Z'), 13.5);
  // The result is not wrapped into 0 to 24: a negative hour stands for the previous day.
  EXPECT_EQ(universal_time(0, 30, 0, 1, 'n'), -0.5);
  // Evaluated in extended precision and rounded once.
  const long double exact = (static_cast<long double>(30.25f) / 60 + 5) / 60 + 9;
  EXPECT_EQ(universal_time(9, 5, 30.25f, 0, 'n'), static_cast<double>(exact));
}

TEST(Dialog, LatitudeNearTheEquator) {
  const double smallest = 1e-07 / 180 * kPi;
  EXPECT_NEAR(latitude_radians(0, 0), smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(-0.0f, -0.0f), smallest, 1e-22) << "zero is north";
  // A millionth of a minute is about 1.7e-08 degrees, below the lower limit of 1e-07, so it is
  // raised to the limit; the next check shows that a negative value keeps its sign.
  EXPECT_NEAR(latitude_radians(0, 1e-6f), smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(0, -1e-6f), -smallest, 1e-22);
  EXPECT_NEAR(latitude_radians(52, 13.75f), (52 + 13.75 / 60) / 180 * kPi, 1e-15);
  // Degrees and minutes are simply added, so -20 and +30 make -19.5. Reaching 20 degrees 30
  // minutes south takes negative minutes too.
  EXPECT_NEAR(latitude_radians(-20, 30), -19.5 / 180 * kPi, 1e-15) << "minutes keep their sign";
}

// At 1e-09 degrees the division's first point falls past the crossing and
// cusp 1 comes out as the descendant; the latitude the dialog computes for
// 0 degrees 0 minutes gives the ascendant and dwady that run on from it.
TEST(Dialog, ZeroLatitudeGivesTheAscendant) {
  const long double E = static_cast<long double>(23.44) / 180 * kPi;
  const double RAMC_given = 120.0 / 180 * kPi;
  const double x = -std::sin(RAMC_given) * std::cos(static_cast<double>(E));
  double Asc = Angle(x, std::cos(RAMC_given)) * 180 / kPi;  // on the equator tan(latitude) is 0

  std::array<double, 144> domy;
  divide_houses(RAMC_given, 1e-09 / 180 * kPi, E, kDwadaPoints, kDwadaStep, domy);
  // This holds the reason for the lower limit on latitude: at a hundredth of it, cusp 1 lands half
  // a turn away. The absolute value allows for either of the two being the larger.
  EXPECT_NEAR(std::fabs(domy[0] - Asc), 180, 1e-3) << "the old replacement really is wrong here";

  divide_houses(RAMC_given, latitude_radians(0, 0), E, kDwadaPoints, kDwadaStep, domy);
  EXPECT_NEAR(domy[0], Asc, 1e-6);
  for (int k = 1; k < 12; ++k) {
    // Adding 360 before fmod keeps the step positive across 0 degrees: from 359 to 1.5 it gives
    // 2.5, not -357.5.
    const double step = std::fmod(domy[k] - domy[k - 1] + 360, 360);
    EXPECT_GT(step, 0) << k;
    EXPECT_LT(step, 5) << k;
  }
}

}  // namespace
}  // namespace houses::cuspreport
