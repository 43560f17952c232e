// The report: its echo lines and its sidereal-time, midheaven and dwad
// lines.
#include "chart/detail/report_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "chart/chart.h"
#include "files/text_stream.h"

namespace houses {
namespace {

using std::numbers::pi;

// Returns the listing with its "\r\n" line breaks as written. The stream is flushed before the
// sink is read, so that no text is still held back in the stream.
std::string report_text(double Czas_G, double RAMC, const std::array<double, 144>& domy) {
  StringSink sink;
  TextStream out(sink);
  out << setprecision(5);  // as the dialog leaves the stream
  write_listing(out, Czas_G, RAMC, domy);
  out.flush();
  return sink.text;
}

// Picks lines by their index from 0 and ends each with "\n" in place of "\r\n". They come in the
// order of the text, not of the wanted list, and an index past the end adds nothing, so a missing
// line shows up as a shorter result. Text after the last break counts as a line too.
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
  domy[0] = 15.1225;
  domy[1] = 47.5;
  domy[11] = 333.99;
  domy[12] = 340.05;
  domy[13] = 0;
  domy[23] = 359.999;
  // 20 h 3 m 7.5 s; the next line turns it into radians, 12 hours being pi.
  const double hours = 20 + 3.0 / 60 + 7.5 / 3600;
  const double RAMC = hours / 12 * pi;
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
  // Steps of 2.5 degrees run from 0 to 357.5, so every sign occurs and no value reaches a full
  // turn.
  for (int i = 0; i < 144; ++i) domy[i] = i * 2.5;
  const std::string text = report_text(0, 1, domy);
  const std::size_t listing = text.find("\r\nDom  1:");
  ASSERT_NE(listing, std::string::npos);
  int lines = 0, labels = 0;
  // Here at stands on the line break before a line, and the line starts two characters on. The
  // last line has no break after it and runs to the end of the text.
  for (std::size_t at = listing; at != std::string::npos; at = text.find("\r\n", at + 2)) {
    std::size_t next = text.find("\r\n", at + 2);
    std::string line =
        text.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    // The width is the same with and without the "Dom" label, as the lines without one are padded
    // with spaces.
    EXPECT_EQ(line.size(), 31u) << line;
    if (line.rfind("Dom ", 0) == 0) {
      ++labels;
      char label[32];
      // The expected number comes from the running count, so the houses must appear in order from
      // 1 to 12.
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
  EXPECT_EQ(lines_of(report_text(5.0, 0.5000000001 / 12 * pi, domy), {2, 3}),
            "Czas gwiazdowy  :  5 h  0 m    0 s \n"
            "RA of MC        :  0 h 30 m 3.6e-07 s \n");
  // 59.9999964 seconds round to 60 at five digits, and the minute and hour are not carried.
  EXPECT_EQ(lines_of(report_text(23.999999999, 1, domy), {2}),
            "Czas gwiazdowy  : 23 h 59 m   60 s \n");
}

TEST(Report, MidheavenLineInHours) {
  std::array<double, 144> domy{};
  const double hours = 5.5 + 10.0 / 3600;
  EXPECT_EQ(lines_of(report_text(1, hours / 12 * pi, domy), {3}),
            "RA of MC        :  5 h 30 m   10 s \n");
  // A sidereal time of a whole turn or more is not reduced: hour 24.
  EXPECT_EQ(lines_of(report_text(1, 2 * pi + pi * 1e-08, domy), {3}).substr(0, 27),
            "RA of MC        : 24 h  0 m");
}

TEST(Report, ValuesTheNotationCannotShowAreDashes) {
  std::array<double, 144> domy{};
  // Only the first point is NaN; the dashes keep the column widths of a normal line.
  domy[0] = std::numeric_limits<double>::quiet_NaN();
  const std::string text = report_text(std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::quiet_NaN(), domy);
  EXPECT_EQ(lines_of(text, {2, 3, 5}),
            "Czas gwiazdowy  : -- h -- m   -- s \n"
            "RA of MC        : -- h -- m   -- s \n"
            "Dom  1:   Dwada  1:  -- -- --.-\n");
}

BirthRecord example_1965() {
  BirthRecord birth;
  birth.date = {1965, 3, 7};
  birth.G = 9;
  birth.M = 5;
  birth.S = 30.25f;
  birth.utc_offset_hours = 1;
  birth.longitude = typed_coordinate(21, 0.5f);
  birth.latitude = typed_coordinate(52, 13.75f);
  return birth;
}

// Sets no precision on the stream, unlike report_text, and computes the chart from the record, so
// it covers the whole path from birth data to text.
std::string whole_report(const BirthRecord& birth) {
  StringSink sink;
  TextStream out(sink);
  write_report(out, birth, compute_chart(birth));
  out.flush();
  return sink.text;
}

// The month is padded to two places, but the day, minutes and seconds are written without leading
// zeros: 9:5:30.25.
TEST(Report, EchoLinesOfTheBirthData) {
  EXPECT_EQ(lines_of(whole_report(example_1965()), {0, 1, 2, 3, 4, 5, 6, 7, 8}),
            "\n"
            "System podzialu na domy, zaproponowany przez Zenona Orlewskiego w 1995 roku.\n"
            "\n"
            "Dzien urodz.    : 1965- 3-7\n"
            "Godz. urodz.    :  9:5:30.25\n"
            "Strefa czasowa  : 1\n"
            "Czas letni      : Nie \n"
            "Dlugosc geogr.  : 21:0.5 E\n"
            "Szerokosc geogr.: 52:13.75 N\n");
}

TEST(Report, RejectedDatesJulianLineAndSouthWest) {
  BirthRecord birth = example_1965();
  birth.rejected_dates = {{1980, 2, 30}, {1981, 13, 1}};
  birth.calendar = Calendar::kJulian;
  birth.G = 14;
  birth.M = 7.1f;
  birth.S = 12.3456f;
  birth.summer_time = true;
  // Degrees and minutes are echoed as two separate numbers, each with its own sign, so -20 and 30
  // give -20:30.
  birth.longitude = typed_coordinate(-20, 30);
  birth.latitude = typed_coordinate(-33, -55.5f);
  EXPECT_EQ(lines_of(whole_report(birth), {3, 4, 5, 6, 7, 8, 9, 10, 11}),
            "Dzien urodz.    : 1980- 2-30\n"
            "Dzien urodz.    : 1981-13-1\n"
            "Dzien urodz.    : 1965- 3-7\n"
            "Kalendarz       : julianski\n"
            "Godz. urodz.    : 14:7.1:12.3456\n"
            "Strefa czasowa  : 1\n"
            "Czas letni      : Tak \n"
            "Dlugosc geogr.  :-20:30 W\n"
            "Szerokosc geogr.: -33:-55.5 S\n");
}

TEST(Report, ZoneLines) {
  // A whole number of hours is written bare, without a plus; other offsets get a sign and minutes,
  // and seconds only when needed. 0.123 hours are 442.8 seconds, so 0:07:22.8. 11.99999 hours
  // round to 43200.0 seconds and carry to +12:00, which keeps the hours and minutes form because
  // the offset itself is not whole.
  const struct {
    double offset;
    const char* line;
  } cases[] = {
      {1, "Strefa czasowa  : 1\n"},
      {-3, "Strefa czasowa  : -3\n"},
      {0, "Strefa czasowa  : 0\n"},
      {5.5, "Strefa czasowa  : +5:30\n"},
      {-3.5, "Strefa czasowa  : -3:30\n"},
      {1.4, "Strefa czasowa  : +1:24\n"},
      {0.75, "Strefa czasowa  : +0:45\n"},
      // Finer than minutes: hours, minutes and seconds to a tenth.
      {0.123, "Strefa czasowa  : +0:07:22.8\n"},
      {-0.01, "Strefa czasowa  : -0:00:36\n"},
      {19.93658f / 15.0, "Strefa czasowa  : +1:19:44.8\n"},
      {-(74.00597f / 15.0), "Strefa czasowa  : -4:56:01.4\n"},
      {11.9999, "Strefa czasowa  : +11:59:59.6\n"},
      {11.99999, "Strefa czasowa  : +12:00\n"},
  };
  for (const auto& c : cases) {
    BirthRecord birth = example_1965();
    birth.utc_offset_hours = c.offset;
    EXPECT_EQ(lines_of(whole_report(birth), {5}), c.line) << c.offset;
  }
}

// Local mean time says so on the zone line, in the zone-name line's offset
// text without its leading zero.
TEST(Report, LocalMeanTimeZoneLines) {
  BirthRecord birth = example_1965();
  birth.utc_offset_hours = static_cast<double>(19.93658f) / 15;
  birth.local_mean_time = true;
  birth.zone = "LMT";
  EXPECT_EQ(lines_of(whole_report(birth), {5, 6, 7}),
            "Strefa czasowa  : +1:19:44.8 (czas sredni miejscowy)\n"
            "Czas letni      : Nie \n"
            "Nazwa strefy    : LMT, UTC+01:19:44.8 (czas sredni miejscowy miejsca urodzenia)\n");
  // The flag is still set, so a whole-hour offset keeps its bare form and only gains the remark.
  birth.utc_offset_hours = 1;  // 15 degrees east
  EXPECT_EQ(lines_of(whole_report(birth), {5}), "Strefa czasowa  : 1 (czas sredni miejscowy)\n");
}

// Coordinates from the atlas are written as if typed in degrees and minutes
// to a tenth; typed ones as they were typed, decimal degrees included.
TEST(Report, AtlasCoordinatesInTheDialogsForm) {
  // Atlas minutes are rounded to a tenth and carried: 17.99999 gives 59.9994 minutes, hence 18:0.
  // West of Greenwich by less than a degree, the sign shows only on the minutes, as in 0:-7.5.
  const struct {
    float lon, lat;
    bool from_atlas;
    const char* lines;
  } cases[] = {
      {21.01178f, 52.22977f, true, "Dlugosc geogr.  : 21:0.7 E\nSzerokosc geogr.: 52:13.8 N\n"},
      {19.93658f, 50.06143f, true, "Dlugosc geogr.  : 19:56.2 E\nSzerokosc geogr.: 50:3.7 N\n"},
      {-58.37723f, -34.61315f, true,
       "Dlugosc geogr.  :-58:-22.6 W\nSzerokosc geogr.: -34:-36.8 S\n"},
      {-0.1257f, 51.50853f, true, "Dlugosc geogr.  :  0:-7.5 W\nSzerokosc geogr.: 51:30.5 N\n"},
      {17.99999f, 59.99999f, true, "Dlugosc geogr.  : 18:0 E\nSzerokosc geogr.: 60:0 N\n"},
      {21.01178f, 52.22977f, false,
       "Dlugosc geogr.  :21.0118:0 E\nSzerokosc geogr.: 52.22977:0 N\n"},
  };
  for (const auto& c : cases) {
    BirthRecord birth = example_1965();
    birth.longitude = typed_coordinate(c.lon, 0);
    birth.latitude = typed_coordinate(c.lat, 0);
    // The flag alone selects the form: the first and last cases hold the same coordinates and
    // differ only in it.
    birth.longitude.from_atlas = birth.latitude.from_atlas = c.from_atlas;
    EXPECT_EQ(lines_of(whole_report(birth), {7, 8}), c.lines) << c.lon << " " << c.lat;
  }
}

// Zero longitude gets neither E nor W, while zero latitude is still written as N.
TEST(Report, LongitudeAndLatitudeZero) {
  BirthRecord birth = example_1965();
  birth.longitude = typed_coordinate(0, 0);
  birth.latitude = typed_coordinate(0, 0);
  EXPECT_EQ(lines_of(whole_report(birth), {7, 8}),
            "Dlugosc geogr.  :  0:0\n"
            "Szerokosc geogr.:  0:0 N\n");
}

}  // namespace
}  // namespace houses
