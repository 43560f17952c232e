// The angles a chart carries and what it says of them: births where this
// house system's cusp 1 lies on the ascendant, in the tropics where it lies
// degrees away, and beyond the polar circle where the formula's ascendant
// is setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/detail/chart_notes.h"
#include "core/notation.h"
#include "cuspreport/summary.h"

namespace houses {
namespace {

// "22 Sc 10.5": the summary's notation, tenths of a minute truncated.
std::string position(double longitude) {
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  return std::to_string(p.h) + std::string(sign_spaced(p.j)) + std::to_string(p.m) + "." +
         std::to_string(p.s1);
}

struct AngleCase {
  const char* what;
  CalendarDate date;
  float G, M;
  double utc_offset_hours;
  float lon_d, lon_m, lat_d, lat_m;
  // The angles as the two formulas give them, evaluated apart from the
  // program (in doubles with the C library) from the chart's RAMC and the
  // mean obliquity of date.
  const char* ascendant;
  const char* midheaven;
  const char* cusp_1;
  std::vector<std::string> notes;
};

const AngleCase kCases[] = {
    {"Warsaw, cusps on the angles",
     {1990, 5, 17},
     13,
     45,
     2,
     21,
     1,
     52,
     14,
     "17 Vi 33.5",
     "13 Ge 34.3",
     "17 Vi 33.5",
     {}},
    {"10 N, cusp 1 six and a half degrees on",
     {2000, 6, 1},
     12,
     0,
     0,
     72,
     50,
     10,
     0,
     "22 Sc 10.5",
     "20 Le 42.7",
     "28 Sc 41.1",
     {"Na tej szerokości geograficznej i o tej godzinie wierzchołek domu 1 w tym systemie domów "
      "nie "
      "jest ascendentem: leży 6° 30,6′ od niego."}},
    {"75 S, a setting ascendant",
     {2000, 6, 1},
     9,
     0,
     0,
     72,
     50,
     -75,
     0,
     "16 Pi 26.3",
     "7 Cn 20.0",
     "0 Sc 33.7",
     {"Na tej szerokości geograficznej i o tej godzinie wierzchołek domu 1 w tym systemie domów "
      "nie "
      "jest ascendentem: leży 135° 52,6′ od niego.",
      "Za kołem podbiegunowym ascendent (16 Pi 26.3) leży tu na zachodniej stronie widnokręgu "
      "i zachodzi; na wschodzie wschodzi descendent (16 Vi 26.3)."}},
};

Chart chart_of(const AngleCase& c) {
  BirthRecord birth;
  birth.date = c.date;
  birth.G = c.G;
  birth.M = c.M;
  birth.utc_offset_hours = c.utc_offset_hours;
  birth.longitude = typed_coordinate(c.lon_d, c.lon_m);
  birth.latitude = typed_coordinate(c.lat_d, c.lat_m);
  return compute_chart(birth);
}

TEST(ChartAngles, AnglesAndTheirNotes) {
  for (const AngleCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const Chart chart = chart_of(c);
    EXPECT_EQ(position(chart.angles.ascendant), c.ascendant);
    EXPECT_EQ(position(chart.angles.midheaven), c.midheaven);
    EXPECT_EQ(position(chart.cusp(1)), c.cusp_1);
    EXPECT_EQ(chart.notes, c.notes);
  }
}

// The summary names cusp 1 the ascendant only where it is; elsewhere the
// angles stand on lines of their own and the notes say why.
TEST(ChartAngles, SummaryNamesAnAngleOnlyWhereTheCuspIsIt) {
  for (const AngleCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string summary = cuspreport::chart_summary(chart_of(c), "x.txt");
    const std::string cusp_line = "  Dom  1:  " + std::string(c.cusp_1[1] == ' ' ? " " : "") +
                                  c.cusp_1 + "   ascendent (ASC)\n";
    const bool on_the_angle = c.notes.empty();
    EXPECT_EQ(summary.find(cusp_line) != std::string::npos, on_the_angle) << summary;
    EXPECT_EQ(summary.find("\nOsie horoskopu:\n  ascendent (ASC):     ") != std::string::npos,
              !on_the_angle)
        << summary;
    EXPECT_NE(summary.find("   medium coeli (MC)\n"), std::string::npos) << summary;
    std::string notes;
    for (const std::string& note : c.notes) notes += "  " + note + "\n";
    if (!notes.empty()) notes = "Uwagi:\n" + notes;
    EXPECT_TRUE(summary.ends_with(notes + "Zapisano plik \"x.txt\".\n")) << summary;
  }
}

// The birth record's notes come first, then the chart's own.
TEST(ChartAngles, BirthNotesBeforeTheChartsOwn) {
  BirthRecord birth;
  birth.date = {2000, 6, 1};
  birth.G = 12;
  birth.longitude = typed_coordinate(72, 50);
  birth.latitude = typed_coordinate(10, 0);
  birth.notes = {"Pierwsza."};
  const Chart chart = compute_chart(birth);
  ASSERT_EQ(chart.notes.size(), 2u);
  EXPECT_EQ(chart.notes[0], "Pierwsza.");
  EXPECT_TRUE(chart.notes[1].starts_with("Na tej szerokości")) << chart.notes[1];
}

// Agreement is to 0.05 minutes of arc, either way round the circle.
TEST(ChartAngles, CuspIsTheAngleWithinTwentiethOfAMinute) {
  Chart chart{};
  const struct {
    double cusp, ascendant;
    bool same;
  } rows[] = {
      {100, 100 + 0.049 / 60, true},
      {100, 100 + 0.051 / 60, false},
      {359.9995, 0.0002, true},
      {0.0002, 359.9990, false},
      {10, 190, false},
  };
  for (const auto& row : rows) {
    chart.domy[0] = row.cusp;
    chart.angles.ascendant = row.ascendant;
    EXPECT_EQ(cusp_is_angle(chart, 1), row.same) << row.cusp << " " << row.ascendant;
  }
}

TEST(ChartAngles, ArcText) {
  EXPECT_EQ(arc_text(6.51), "6° 30,6′");
  EXPECT_EQ(arc_text(0.0999), "0° 6,0′");
  EXPECT_EQ(arc_text(179.99999), "180° 0,0′");
  EXPECT_EQ(arc_text(12.0 + 59.96 / 60), "13° 0,0′");
}

}  // namespace
}  // namespace houses
