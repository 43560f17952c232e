// The chart's wheel: its title block from the birth record, and the picture
// of the chart's own dwady under it.
#include "chart/chart_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/wheel_bodies.h"
#include "svg_document.h"

namespace houses {
namespace {

// One expected title for one birth record: `title` holds the lines in the order they are drawn,
// and `name` appears only when a comparison fails. The wheel test takes the first case of the list
// as its own, so the order of the cases matters to it.
struct TitleCase {
  const char* name;
  BirthRecord birth;
  std::vector<std::string> title;
};

// Longitude and latitude are signed degrees, east and north positive. The calendar, zone and place
// keep the defaults of `BirthRecord`; a case that needs others sets them on the returned record.
BirthRecord record(CalendarDate date, float G, float M, float S, double offset, bool summer,
                   double dl, double szer) {
  BirthRecord birth;
  birth.date = date;
  birth.G = G;
  birth.M = M;
  birth.S = S;
  birth.utc_offset_hours = offset;
  birth.summer_time = summer;
  birth.longitude.degrees = dl;
  birth.latitude.degrees = szer;
  return birth;
}

std::vector<TitleCase> title_cases() {
  std::vector<TitleCase> cases;
  // Summer time counts as one more hour on top of the offset: 13:45 - 1 - 1 gives 11:45 in
  // Universal Time.
  BirthRecord warsaw = record({1990, 5, 17}, 13, 45, 0, 1, true, 21 + 1 / 60.0, 52 + 14 / 60.0);
  warsaw.place = Place{"Warszawa", "mazowieckie", "Polska", 756135};
  cases.push_back({"Warsaw, a named place in summer time",
                   warsaw,
                   {"17 maja 1990, godz. 13:45", "Strefa UTC+1, czas letni; czas uniwersalny 11:45",
                    "Warszawa, 21°01′E 52°14′N"}});
  // The minus stands outside the parentheses so that the minutes add to the size of the angle: -58
  // + 23/60 would be 57°37′ west, not 58°23′.
  cases.push_back(
      {"western and southern, a zone west of Greenwich",
       record({1985, 7, 9}, 8, 0, 0, -3, false, -(58 + 23 / 60.0), -(34 + 36 / 60.0)),
       {"9 lipca 1985, godz. 8:00", "Strefa UTC-3, bez czasu letniego; czas uniwersalny 11:00",
        "58°23′W 34°36′S"}});
  // The fraction of a second shows in the local time (30,25) but is dropped from the Universal
  // Time (8:05:30). Minutes of arc keep theirs: 13.75 becomes 13,75 with a decimal comma.
  cases.push_back(
      {"seconds with a fraction, minutes with a fraction",
       record({1965, 3, 7}, 9, 5, 30.25f, 1, false, 18.95, 52 + 13.75 / 60),
       {"7 marca 1965, godz. 9:05:30,25",
        "Strefa UTC+1, bez czasu letniego; czas uniwersalny 8:05:30", "18°57′E 52°13,75′N"}});
  // 0:30 less 5:30 and less the summer hour is -6:00, hence 18:00 of the day before. The zero
  // longitude must come out as east.
  BirthRecord julian = record({1500, 10, 1}, 0, 30, 0, 5.5, true, 0, 0.5);
  julian.calendar = Calendar::kJulian;
  julian.zone = "Asia/Kolkata";
  cases.push_back({"Julian, a half-hour zone, the day before in Universal Time",
                   julian,
                   {"1 października 1500, godz. 0:30 (kalendarz juliański)",
                    "Strefa Asia/Kolkata UTC+5:30, czas letni; czas uniwersalny 18:00 poprzedniego "
                    "dnia",
                    "0°00′E 0°30′N"}});
  // 23:59:59 plus ten hours is 33:59:59, hence 9:59:59 of the next day, across the end of the
  // year.
  cases.push_back({"the next day in Universal Time",
                   record({2000, 12, 31}, 23, 59, 59, -10, false, -150, 60),
                   {"31 grudnia 2000, godz. 23:59:59",
                    "Strefa UTC-10, bez czasu letniego; czas uniwersalny 9:59:59 następnego dnia",
                    "150°00′W 60°00′N"}});
  return cases;
}

TEST(ChartSvg, TitleFromTheBirthRecord) {
  for (const TitleCase& c : title_cases()) {
    const Chart chart = compute_chart(c.birth);
    EXPECT_EQ(wheel_title(c.birth, chart), c.title) << c.name;
  }
}

TEST(ChartSvg, TheChartsWheelUnderItsTitle) {
  const TitleCase warsaw = title_cases().front();
  const Chart chart = compute_chart(warsaw.birth);
  StringSink sink;
  ASSERT_TRUE(write_chart_svg(sink, warsaw.birth, chart));
  // Compared inside `EXPECT_TRUE` so that a mismatch prints the short message and not two whole
  // pictures.
  EXPECT_TRUE(sink.text == drawing::wheel_svg({chart.domy, {}, warsaw.title}))
      << "not the chart's own wheel";
  std::string errors;
  const auto doc = wheel_test::parse_svg(sink.text, errors);
  ASSERT_TRUE(doc) << errors;
  std::vector<std::string> title;
  for (const auto* line : doc->with_class("title")) title.push_back(line->text);
  EXPECT_EQ(title, warsaw.title);
  // The chart's ascendant, as the report writes it (truncated minutes).
  const auto* ascendant = doc->with_id("asc-position");
  ASSERT_NE(ascendant, nullptr);
  EXPECT_EQ(ascendant->text, "17°Vi33′");
}

TEST(ChartSvg, BodiesWithTheirAbbreviations) {
  struct Case {
    CalendarDate date;
    std::vector<std::string> labels;
  };
  const std::vector<std::string> all = {"Sł", "Ks", "Me", "We", "Ma", "Jo",
                                        "Sa", "Ur", "Ne", "Pl", "Wę"};
  std::vector<std::string> without_pluto = all;
  // Index 9 is "Pl"; "Wę" moves up behind "Ne". The labels are compared in order, so this list
  // must keep the order of `all`.
  without_pluto.erase(without_pluto.begin() + 9);
  const Case cases[] = {{{1990, 5, 17}, all}, {{1850, 1, 1}, without_pluto}};
  for (const Case& c : cases) {
    const BirthRecord birth = record(c.date, 12, 0, 0, 0, false, 21, 52);
    // Only the Julian day goes on to the planets, so the longitude and latitude given to `record`
    // have no bearing on the labels.
    const planets::PlanetPositions positions =
        planets::compute_planets(compute_chart(birth).julian_day);
    const std::vector<drawing::WheelBody> bodies = wheel_bodies(positions);
    std::vector<std::string> labels;
    for (const drawing::WheelBody& body : bodies) labels.push_back(body.label);
    EXPECT_EQ(labels, c.labels) << c.date.year;
    for (const drawing::WheelBody& body : bodies) {
      bool found = false;
      for (const planets::BodyPosition& p : positions.bodies) {
        // Bodies are paired by abbreviation, not by index. The longitude must then be equal to the
        // last bit, so any rounding on the way to the wheel fails here.
        if (wheel_abbreviation(p.body) == body.label) {
          found = true;
          EXPECT_EQ(body.longitude, p.longitude) << body.label;
          EXPECT_EQ(body.retrograde, p.retrograde) << body.label;
        }
      }
      EXPECT_TRUE(found) << body.label;
    }
  }
}

}  // namespace
}  // namespace houses
