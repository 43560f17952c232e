// The chart's wheel: its title block from the birth record, and the picture
// of the chart's own dwady under it.
#include "chart/detail/chart_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/detail/wheel_bodies.h"
#include "planets/planets.h"
#include "svg_document.h"

namespace houses {
namespace {

struct TitleCase {
  const char* name;
  BirthRecord birth;
  std::vector<std::string> title;
};

// Takes the offset without summer time, which the flag adds, and coordinates in decimal degrees,
// east and north positive.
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

// Each case pairs a birth record with the title lines expected for it, from top to bottom. Warsaw
// must stay first: other tests take it by front().
std::vector<TitleCase> title_cases() {
  std::vector<TitleCase> cases;
  BirthRecord warsaw = record({1990, 5, 17}, 13, 45, 0, 1, true, 21 + 1 / 60.0, 52 + 14 / 60.0);
  // Of the place only the first name reaches the title, before the coordinates; the region and
  // country do not.
  warsaw.place = BirthPlace{"Warszawa", "mazowieckie", "Polska", 756135};
  cases.push_back(
      {"Warsaw, a named place in summer time",
       warsaw,
       {"17 maja 1990, godz. 13:45", "Strefa UTC+02:00 (czas letni); czas uniwersalny 11:45",
        "Warszawa, 21°01′E 52°14′N"}});
  // The whole sum is negated, so that the minutes count in the same direction as the degrees.
  // Universal Time is 8:00 plus 3 h, 11:00.
  cases.push_back(
      {"western and southern, a zone west of Greenwich",
       record({1985, 7, 9}, 8, 0, 0, -3, false, -(58 + 23 / 60.0), -(34 + 36 / 60.0)),
       {"9 lipca 1985, godz. 8:00", "Strefa UTC-03:00 (bez czasu letniego); czas uniwersalny 11:00",
        "58°23′W 34°36′S"}});
  // The title writes the fraction of a second with a comma, 30,25, but Universal Time drops it.
  // 18.95 degrees is 18°57′, and a fraction of a minute is kept as 13,75.
  cases.push_back(
      {"seconds with a fraction, minutes with a fraction",
       record({1965, 3, 7}, 9, 5, 30.25f, 1, false, 18.95, 52 + 13.75 / 60),
       {"7 marca 1965, godz. 9:05:30,25",
        "Strefa UTC+01:00 (bez czasu letniego); czas uniwersalny 8:05:30", "18°57′E 52°13,75′N"}});
  // 0:30 less 5.5 h and less 1 h of summer time is 6 h before midnight, so 18:00 on the day
  // before. The zone's name is written before the offset, and the person's name gets a line of its
  // own at the top.
  BirthRecord julian = record({1500, 10, 1}, 0, 30, 0, 5.5, true, 0, 0.5);
  julian.calendar = Calendar::kJulian;
  julian.zone = "Asia/Kolkata";
  julian.name = "Jan z Kolna";
  cases.push_back({"named, Julian, a half-hour zone, the day before in Universal Time",
                   julian,
                   {"Jan z Kolna", "1 października 1500, godz. 0:30 (kalendarz juliański)",
                    "Strefa Asia/Kolkata, UTC+06:30 (czas letni); czas uniwersalny 18:00 "
                    "poprzedniego dnia",
                    "0°00′E 0°30′N"}});
  // 23:59:59 plus 10 h is 33:59:59, which is 9:59:59 on the next day.
  cases.push_back({"the next day in Universal Time",
                   record({2000, 12, 31}, 23, 59, 59, -10, false, -150, 60),
                   {"31 grudnia 2000, godz. 23:59:59",
                    "Strefa UTC-10:00 (bez czasu letniego); czas uniwersalny 9:59:59 następnego "
                    "dnia",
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
  Chart chart = compute_chart(warsaw.birth);
  // Needed before the wheel is written, because the positions and aspects read below exist only
  // after this call.
  add_planets(chart);
  StringSink sink;
  ASSERT_TRUE(write_chart_svg(sink, warsaw.birth, chart));
  const std::vector<drawing::WheelBody> bodies = wheel_bodies(chart.planets->positions);
  const std::vector<drawing::WheelAspect> aspects = wheel_aspects(chart);
  const drawing::WheelAngles angles{chart.angles.ascendant, chart.angles.midheaven,
                                    chart.angles.descendant, chart.angles.imum_coeli};
  // The expected picture is built here from the chart's own parts and must match to the byte.
  // EXPECT_TRUE on the comparison keeps a failure from printing two whole documents.
  EXPECT_TRUE(sink.text == drawing::wheel_svg({chart.domy, angles, bodies, aspects, warsaw.title}))
      << "not the chart's own wheel";
  EXPECT_NE(sink.text, chart_svg(warsaw.birth, chart, true)) << "--mono changes nothing";
  std::string errors;
  const auto doc = wheel_test::parse_svg(sink.text, errors);
  ASSERT_TRUE(doc) << errors;
  std::vector<std::string> title;
  for (const auto* line : doc->with_class("title")) title.push_back(line->text);
  EXPECT_EQ(title, warsaw.title);
  // Lines only for the aspects between two bodies, every one of those.
  std::size_t between_bodies = 0;
  // Each comparison adds 1 or 0. Only b is looked at, so the count is right as long as an angle
  // does not stand as a beside a body as b.
  for (const aspects::Aspect& a : chart.planets->aspects) between_bodies += a.b < 10;
  EXPECT_EQ(aspects.size(), between_bodies);
  // These two bounds keep the test from passing on an empty list, or on a chart where no aspect
  // was left out.
  EXPECT_GT(aspects.size(), 5u);
  EXPECT_LT(aspects.size(), chart.planets->aspects.size()) << "none with an angle?";
}

TEST(ChartSvg, BodiesByTheirNames) {
  struct Case {
    CalendarDate date;
    std::vector<std::string> names;
  };
  const std::vector<std::string> all = {"sun",     "moon",    "mercury",  "venus",
                                        "mars",    "jupiter", "saturn",   "uranus",
                                        "neptune", "pluto",   "mean_node"};
  std::vector<std::string> without_pluto = all;
  // Index 9 is Pluto in the list above, which the 1850 chart has no position for; the wheel leaves
  // such a body out instead of drawing it at 0.
  without_pluto.erase(without_pluto.begin() + 9);
  const Case cases[] = {{{1990, 5, 17}, all}, {{1850, 1, 1}, without_pluto}};
  for (const Case& c : cases) {
    const BirthRecord birth = record(c.date, 12, 0, 0, 0, false, 21, 52);
    const planets::PlanetPositions positions =
        planets::compute_planets(compute_chart(birth).julian_day);
    const std::vector<drawing::WheelBody> bodies = wheel_bodies(positions);
    std::vector<std::string> names;
    for (const drawing::WheelBody& body : bodies) names.push_back(body.name);
    EXPECT_EQ(names, c.names) << c.date.year;
    // Paired by name, not by index, because the two lists part once Pluto is dropped: in 1850 the
    // mean node is at 9 among the wheel's bodies and at 10 among the positions.
    for (const drawing::WheelBody& body : bodies) {
      for (const planets::BodyPosition& p : positions.bodies) {
        if (planets::body_id(p.body) != body.name) continue;
        EXPECT_EQ(body.longitude, p.longitude) << body.name;
        EXPECT_EQ(body.retrograde, p.retrograde) << body.name;
      }
    }
  }
}

// The printed page's tables: the cusps with ASC and MC, the bodies with
// their houses and dwady, the aspects with orb and phase.
TEST(ChartSvg, PageTablesInPolish) {
  const TitleCase warsaw = title_cases().front();
  Chart chart = compute_chart(warsaw.birth);
  // Has to be asked before add_planets, which changes this same chart.
  EXPECT_EQ(page_tables(chart).size(), 1u) << "without planets only the cusps";
  add_planets(chart);
  const std::vector<drawing::PageTable> tables = page_tables(chart);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0].title, "Wierzchołki domów");
  // Twelve cusps, then ASC in row 12 and MC in row 13, counted from 0. A position is held in its
  // cell as a longitude, not as text.
  ASSERT_EQ(tables[0].rows.size(), 14u);
  EXPECT_EQ(tables[0].rows[0][1].longitude, chart.cusp(1));
  EXPECT_EQ(tables[0].rows[12][0].text, "ASC");
  EXPECT_EQ(tables[0].rows[12][1].longitude, chart.angles.ascendant);
  // The column without a heading holds the R of retrograde motion.
  EXPECT_EQ(tables[1].header, (std::vector<std::string>{"Ciało", "Pozycja", "", "Dom", "Dwada"}));
  ASSERT_EQ(tables[1].rows.size(), 11u);
  EXPECT_EQ(tables[1].rows[0][0].text, "Słońce");
  EXPECT_EQ(tables[1].rows[0][3].text, std::to_string(chart.planets->placements[0]->house));
  EXPECT_EQ(tables[1].rows[0][4].text, std::to_string(chart.planets->placements[0]->dwada));
  EXPECT_EQ(tables[1].rows[6][2].text, "R");  // Saturn
  ASSERT_EQ(tables[2].rows.size(), chart.planets->aspects.size());
  const aspects::Aspect& first = chart.planets->aspects.front();
  EXPECT_EQ(tables[2].rows[0][0].text, std::string(aspect_point_name(first.a)) + " – " +
                                           std::string(aspect_point_name(first.b)));
  EXPECT_EQ(tables[2].rows[0][1].text, aspects::kind_name(first.kind));
  // Rounded to whole minutes before the split into degrees, so that the minutes cannot come out as
  // 60: an orb of 6.995° is 419.7 minutes, rounded to 420, and reads 7°00′.
  const long long minutes = std::llround(first.orb * 60);
  EXPECT_EQ(tables[2].rows[0][2].text, std::to_string(minutes / 60) + "°" +
                                           (minutes % 60 < 10 ? "0" : "") +
                                           std::to_string(minutes % 60) + "′");
  // The star reads the value inside applying, so this line needs a first aspect that has a phase,
  // one where both points move.
  EXPECT_EQ(tables[2].rows[0][3].text, *first.applying ? "zbliżający" : "oddalający");
  // A page of A4 in points, its glyphs defined in it.
  const std::string page = chart_page_svg(warsaw.birth, chart);
  std::string errors;
  const auto doc = wheel_test::parse_svg(page, errors);
  ASSERT_TRUE(doc) << errors;
  // 210 by 297 mm at 72 points to the inch. The attributes are compared as text, so the two
  // decimals and the unit count as well.
  EXPECT_EQ(doc->elements.front().attributes.at("width"), "595.28pt");
  EXPECT_EQ(doc->elements.front().attributes.at("height"), "841.89pt");
  EXPECT_NE(doc->with_id("glyph-sun"), nullptr);
  EXPECT_NE(doc->with_id("page-wheel"), nullptr);
}

}  // namespace
}  // namespace houses
