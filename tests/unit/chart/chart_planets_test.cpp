// A chart's planets in every writer: the report's section (plain ASCII, in
// the report's notation), the JSON key and the CSV columns read back against
// the chart's own values, the summary's lines; and nothing of them when the
// chart has no planets.
#include "chart/detail/chart_planets.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/detail/chart_csv.h"
#include "chart/detail/chart_json.h"
#include "chart/detail/report_text.h"
#include "core/notation.h"
#include "cuspreport/summary.h"
#include "files/text_stream.h"
#include "text/text.h"

namespace houses {
namespace {

using planets::Body;
using planets::kBodies;
using planets::kBodyCount;

// 1990-05-17 13:45 summer time in Warsaw (11:45 UT); and 1850, before
// Pluto's series.
BirthRecord warsaw(int year) {
  BirthRecord birth;
  // Braces refuse a narrowing conversion from int, hence the cast; the year has to fit in 16 bits.
  birth.date = {static_cast<std::int16_t>(year), 5, 17};
  birth.calendar = Calendar::kGregorian;
  birth.G = 13;
  birth.M = 45;
  birth.S = 0;
  // The offset is the zone's without summer time; the flag below adds the hour. 13:45 less 1 h and
  // less 1 h more is 11:45, so an offset of 2 beside the flag would count summer time twice.
  birth.utc_offset_hours = 1;
  birth.summer_time = true;
  birth.longitude = typed_coordinate(21, 1);
  birth.latitude = typed_coordinate(52, 14);
  return birth;
}

// add_planets fills in a chart that is already computed. It has to come second, because the bodies
// are placed from the chart's moment and its dwady; compute_chart alone leaves planets empty.
Chart chart_with_planets(const BirthRecord& birth) {
  Chart chart = compute_chart(birth);
  add_planets(chart);
  return chart;
}

// Writes the report into memory. The flush comes before sink.text is read, so that nothing still
// held by the stream is missing from the result.
std::string report(const BirthRecord& birth, const Chart& chart) {
  StringSink sink;
  TextStream out(sink);
  write_report(out, birth, chart);
  out.flush();
  return sink.text;
}

// Splits at every end and also keeps what follows the last one, so "a\nb\n" gives "a", "b" and "",
// and an empty text gives one empty string. The callers count on that extra piece in their sizes.
// The separator must not be empty: the search would then stay at the same place for ever.
std::vector<std::string> lines(const std::string& text, const std::string& end) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    out.push_back(text.substr(start, at - start));
  }
  out.push_back(text.substr(start));
  return out;
}

// The report's notation of a longitude, as its dwady are written.
std::string notation(double longitude) {
  // Minutes are cut to tenths, not rounded, and degrees and minutes are padded to two places, so
  // every position has the same width and can be matched as plain text.
  const ZodiacalForm p = zodiacal_form(longitude, Minutes::kTruncated);
  char text[64];
  // %s needs a terminated string, which the temporary std::string supplies; it lives until the
  // call is over.
  std::snprintf(text, sizeof text, "%2d%s%2d.%d", p.h, std::string(sign_spaced(p.j)).c_str(), p.m,
                p.s1);
  return text;
}

// The one table of what a body is called: every name as the outputs have
// always written it, the report's ASCII form made from the Polish one.
TEST(ChartPlanets, EveryNameOfEveryBody) {
  struct Names {
    std::string_view id, polish, ascii;
  };
  // The rows stand in the order of kBodies, since the loop pairs them by index. A row too many
  // does not compile, and a missing one leaves empty names that fail the comparison.
  const Names expected[kBodyCount] = {
      {"sun", "Słońce", "Slonce"},
      {"moon", "Księżyc", "Ksiezyc"},
      {"mercury", "Merkury", "Merkury"},
      {"venus", "Wenus", "Wenus"},
      {"mars", "Mars", "Mars"},
      {"jupiter", "Jowisz", "Jowisz"},
      {"saturn", "Saturn", "Saturn"},
      {"uranus", "Uran", "Uran"},
      {"neptune", "Neptun", "Neptun"},
      {"pluto", "Pluton", "Pluton"},
      {"mean_node", "Węzeł śr.", "Wezel sr."},
  };
  for (int i = 0; i < kBodyCount; ++i) {
    const Body body = kBodies[i];
    EXPECT_EQ(planets::body_id(body), expected[i].id);
    EXPECT_EQ(planet_name(body), expected[i].polish);
    EXPECT_EQ(planet_name_ascii(body), expected[i].ascii);
  }
}

TEST(ChartPlanets, EveryBodyPlacedFromTheChartsOwnMomentAndDwady) {
  const Chart chart = chart_with_planets(warsaw(1990));
  ASSERT_TRUE(chart.planets.has_value());
  // The positions are computed a second time from the chart's own julian_day and placed among its
  // own domy. Both sides run the same calculation on the same input, so the doubles are compared
  // exactly.
  const planets::PlanetPositions expected = planets::compute_planets(chart.julian_day);
  for (int i = 0; i < kBodyCount; ++i) {
    SCOPED_TRACE(planets::body_id(kBodies[i]));
    EXPECT_EQ(chart.planets->positions.bodies[i].longitude, expected.bodies[i].longitude);
    const auto placed = planets::place_in_houses(expected.bodies[i].longitude, chart.domy);
    // Both placements are optional, so they are checked before the lines below dereference them.
    ASSERT_TRUE(placed && chart.planets->placements[i]);
    EXPECT_EQ(chart.planets->placements[i]->house, placed->house);
    EXPECT_EQ(chart.planets->placements[i]->dwada, placed->dwada);
  }
  EXPECT_FALSE(compute_chart(warsaw(1990)).planets.has_value());
}

TEST(ChartPlanets, ReportSectionFollowsTheDwadyInTheReportsNotation) {
  const BirthRecord birth = warsaw(1990);
  const Chart chart = chart_with_planets(birth);
  // The same chart with only its planets removed, so whatever differs between the two reports
  // comes from the planets.
  Chart without = chart;
  without.planets.reset();
  const std::string plain = report(birth, without);
  const std::string text = report(birth, chart);
  // This has to stop the test on failure: the text after the plain report is cut out below, and
  // substr throws if the report is shorter than that.
  ASSERT_EQ(text.substr(0, plain.size()), plain) << "the report as without --planets, then more";
  // The loop variable is unsigned because, where char is signed, the bytes of a UTF-8 letter are
  // negative and would pass as less than 0x80.
  for (unsigned char c : text) ASSERT_LT(c, 0x80) << "plain ASCII";

  // The section begins with the line break that ends the last dwada's line, which gives the first
  // empty piece. The last body's line has no break after it; one more would add a piece and make
  // 15 of the expected 14.
  const std::vector<std::string> section = lines(text.substr(plain.size()), "\r\n");
  // The last dwada's line ends; an empty line; the heading; a line a body.
  ASSERT_EQ(section.size(), 3u + kBodyCount);
  EXPECT_EQ(section[0], "");
  EXPECT_EQ(section[1], "");
  EXPECT_EQ(section[2], "Planety (pozycje pozorne, geocentryczne, R - ruch wsteczny):");
  for (int i = 0; i < kBodyCount; ++i) {
    const planets::BodyPosition& body = chart.planets->positions.bodies[i];
    // Dereferenced without a check, which holds for 1990, where every body has a position and so a
    // placement.
    const planets::Placement& placed = *chart.planets->placements[i];
    char where[32];
    std::snprintf(where, sizeof where, "Dom %2d   Dwada %2d", placed.house, placed.dwada);
    std::string name(planet_name_ascii(body.body));
    // Padding counts bytes, which are letters here because the name is ASCII. The longest, "Wezel
    // sr.", has 9, so resize cuts nothing off.
    name.resize(10, ' ');
    // The mark for retrograde motion and the blank in its place are both five characters wide,
    // which keeps the house column straight.
    EXPECT_EQ(section[3 + i], name + ":  " + notation(body.longitude) +
                                  (body.retrograde ? "  R  " : "     ") + where);
  }
}

TEST(ChartPlanets, ABodyWithoutAPositionSaysWhy) {
  const BirthRecord birth = warsaw(1850);
  const Chart chart = chart_with_planets(birth);
  const std::string text = report(birth, chart);
  // The text sought runs from the line break before Pluto to the start of the next body's line, so
  // nothing can follow the reason unnoticed.
  EXPECT_NE(text.find("\r\nPluton    :  -- -- --.-     poza zakresem szeregu Meeusa (lata "
                      "1885-2099)\r\nWezel sr. :"),
            std::string::npos);

  std::string json;
  append_chart_json(json, birth, chart);
  // Index 9 is Pluto's place in kBodies. A body without a position keeps its place in the array,
  // so the mean node stays at 10.
  const nlohmann::json pluto = nlohmann::json::parse(json)["planets"][9];
  EXPECT_EQ(pluto["body"], "pluto");
  // Each value is null, not zero, since 0 would read as a real longitude or speed. The reason
  // stands in note, which is null for a body that has a position.
  for (const char* key : {"longitude", "latitude", "speed", "retrograde", "house", "dwada"}) {
    EXPECT_TRUE(pluto[key].is_null()) << key;
  }
  EXPECT_EQ(pluto["note"], "poza zakresem szeregu Meeusa (lata 1885-2099)");

  const std::string summary = cuspreport::chart_summary(chart, "dwady.txt");
  EXPECT_NE(summary.find("\n  Pluton     -- -- --.-   poza zakresem szeregu Meeusa"),
            std::string::npos)
      << summary;
}

TEST(ChartPlanets, JsonPlanetsReadBackExactly) {
  const BirthRecord birth = warsaw(1990);
  const Chart chart = chart_with_planets(birth);
  std::string text;
  append_chart_json(text, birth, chart);
  // ordered_json keeps the keys as they are written, while plain json sorts them; the checks on
  // the last three keys and on each body's key list depend on the written order.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(json.rbegin().key(), "notes");
  EXPECT_EQ(std::next(json.rbegin()).key(), "aspects");
  EXPECT_EQ(std::next(json.rbegin(), 2).key(), "planets");
  ASSERT_EQ(json["planets"].size(), static_cast<std::size_t>(kBodyCount));
  for (int i = 0; i < kBodyCount; ++i) {
    const auto& object = json["planets"][i];
    const planets::BodyPosition& body = chart.planets->positions.bodies[i];
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"body", "longitude", "latitude", "speed",
                                              "retrograde", "house", "dwada", "note"}));
    EXPECT_EQ(object["body"], planets::body_id(body.body));
    // Equality is exact, so the numbers must be written with enough digits to give back the same
    // double.
    EXPECT_EQ(object["longitude"].get<double>(), body.longitude);
    EXPECT_EQ(object["latitude"].get<double>(), body.latitude);
    EXPECT_EQ(object["speed"].get<double>(), body.speed);
    EXPECT_EQ(object["retrograde"].get<bool>(), body.retrograde);
    EXPECT_EQ(object["house"].get<int>(), chart.planets->placements[i]->house);
    EXPECT_EQ(object["dwada"].get<int>(), chart.planets->placements[i]->dwada);
    EXPECT_TRUE(object["note"].is_null());
  }
  // Without planets the key is left out altogether; it is not an empty array or null.
  std::string without;
  append_chart_json(without, birth, compute_chart(birth));
  EXPECT_FALSE(nlohmann::json::parse(without).contains("planets"));
}

TEST(ChartPlanets, CsvColumnsPerBody) {
  const BirthRecord birth = warsaw(1850);
  const Chart chart = chart_with_planets(birth);
  std::string header, row, plain_header;
  // The two headers differ only in the third argument, so the columns that one has and the other
  // lacks are the bodies'.
  append_csv_header(header, true, true);
  append_csv_header(plain_header, true);
  append_chart_csv(row, birth, chart, true);
  // The bodies' columns come after today's columns, before the angles.
  const std::string angles = ",ascendant,midheaven\n";
  ASSERT_TRUE(plain_header.ends_with(angles));
  ASSERT_TRUE(header.ends_with(angles));
  // With the shared ending taken off, the plain header must be the start of the longer one:
  // existing columns keep their places and the new ones go in just before the angles.
  ASSERT_EQ(header.substr(0, plain_header.size() - angles.size()),
            plain_header.substr(0, plain_header.size() - angles.size()));
  // The final line break is dropped first, or it would stay in the last field. Splitting at bare
  // commas works only while no field holds a comma; this birth record sets no name or place, and
  // the size check below catches a row that does not match.
  const std::vector<std::string> names = lines(header.substr(0, header.size() - 1), ",");
  const std::vector<std::string> values = lines(row.substr(0, row.size() - 1), ",");
  ASSERT_EQ(names.size(), values.size());
  // Counted from the end: two angles, then three columns for each of the 11 bodies, 35 in all. The
  // next line checks the same index from the plain header.
  const std::size_t first = names.size() - 2 - 3 * kBodyCount;
  EXPECT_EQ(first, lines(plain_header.substr(0, plain_header.size() - 1), ",").size() - 2);
  for (int i = 0; i < kBodyCount; ++i) {
    const std::string id(planets::body_id(kBodies[i]));
    SCOPED_TRACE(id);
    EXPECT_EQ(names[first + 3 * i], id + "_longitude");
    EXPECT_EQ(names[first + 3 * i + 1], id + "_house");
    EXPECT_EQ(names[first + 3 * i + 2], id + "_dwada");
    const planets::BodyPosition& body = chart.planets->positions.bodies[i];
    if (!body.available()) {
      // The three fields joined are empty only if each of them is. The loop goes on from here
      // because such a body has no placement to dereference.
      EXPECT_EQ(values[first + 3 * i] + values[first + 3 * i + 1] + values[first + 3 * i + 2], "");
      continue;
    }
    double longitude = 0;
    const std::string& text = values[first + 3 * i];
    text::from_chars(text.data(), text.data() + text.size(), longitude);
    EXPECT_EQ(longitude, body.longitude);
    EXPECT_EQ(values[first + 3 * i + 1], std::to_string(chart.planets->placements[i]->house));
    EXPECT_EQ(values[first + 3 * i + 2], std::to_string(chart.planets->placements[i]->dwada));
  }
  // Makes sure that the year chosen does exercise the branch for empty fields.
  EXPECT_EQ(chart.planets->positions.bodies[9].available(), false) << "1850 has no Pluto";
}

TEST(ChartPlanets, SummaryListsTheBodiesWithTheirHousesAndDwady) {
  const Chart chart = chart_with_planets(warsaw(1990));
  const std::string summary = cuspreport::chart_summary(chart, "dwady.txt");
  const std::size_t at = summary.find("Planety:\n");
  ASSERT_NE(at, std::string::npos);
  const std::size_t aspects_at = summary.find("Aspekty:\n");
  ASSERT_NE(aspects_at, std::string::npos);
  // Both headings are 9 bytes long with their line break. The slice runs from the end of the first
  // to the start of the second, so the bodies must come before the aspects.
  std::vector<std::string> body_lines = lines(summary.substr(at + 9, aspects_at - at - 9), "\n");
  ASSERT_EQ(body_lines.size(), kBodyCount + 1u);  // and "" after the last line break
  for (int i = 0; i < kBodyCount; ++i) {
    const planets::BodyPosition& body = chart.planets->positions.bodies[i];
    const planets::Placement& placed = *chart.planets->placements[i];
    char where[32];
    std::snprintf(where, sizeof where, "dom %2d, dwada %2d", placed.house, placed.dwada);
    const std::string line = body_lines[i];
    SCOPED_TRACE(line);
    // rfind from position 0 can match only at the very start, so this is a test of the prefix.
    EXPECT_EQ(line.rfind(std::string("  ") + std::string(planet_name(body.body)), 0), 0u);
    EXPECT_NE(line.find(notation(body.longitude) + (body.retrograde ? " R  " : "    ") + where),
              std::string::npos);
  }
  // "Słońce" has 6 letters in 8 bytes and "Węzeł śr." 9 letters in 12. Both are filled to 11
  // letters, with 5 and 2 spaces; padding by bytes would shift the columns.
  EXPECT_NE(summary.find("\n  Słońce     "), std::string::npos) << "padded by letters";
  EXPECT_NE(summary.find("\n  Węzeł śr.  "), std::string::npos);
  EXPECT_EQ(cuspreport::chart_summary(compute_chart(warsaw(1990)), "x").find("Planety"),
            std::string::npos);
}

// The aspects after the bodies, one a line in Polish, the phase where both
// points move: "  Słońce     trygon      Saturn      orb 0°50′, zbliżający".
TEST(ChartPlanets, SummaryListsTheAspects) {
  const Chart chart = chart_with_planets(warsaw(1990));
  const std::string summary = cuspreport::chart_summary(chart, "dwady.txt");
  const std::size_t at = summary.find("Aspekty:\n");
  ASSERT_NE(at, std::string::npos);
  const std::vector<std::string> aspect_lines =
      lines(summary.substr(at + 9, summary.find("Zapisano") - at - 9), "\n");
  ASSERT_EQ(aspect_lines.size(), chart.planets->aspects.size() + 1);
  for (std::size_t i = 0; i < chart.planets->aspects.size(); ++i) {
    const aspects::Aspect& a = chart.planets->aspects[i];
    const std::string& line = aspect_lines[i];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.rfind(std::string("  ") + std::string(aspect_point_name(a.a)), 0), 0u);
    EXPECT_NE(line.find(std::string(" ") + std::string(aspects::kind_name(a.kind)) + " "), std::string::npos);
    EXPECT_NE(line.find(std::string(" ") + std::string(aspect_point_name(a.b)) + " "), std::string::npos);
    const std::string orb = std::string("  orb ") + aspects::orb_text(a.orb);
    ASSERT_NE(line.find(orb), std::string::npos);
    // Whatever follows the orb must be the phase or nothing. The condition asks whether applying
    // holds a value, not whether it is true: an aspect that is moving apart also has a phase to
    // print.
    EXPECT_EQ(line.substr(line.find(orb) + orb.size()),
              a.applying ? std::string(", ") + std::string(aspects::phase_name(a.applying)) : "");
  }
  // Names padded by letters: the kinds start in one column.
  EXPECT_NE(summary.find("\n  Księżyc    kwadrat     Pluton      orb 6°11′, oddalający\n"),
            std::string::npos)
      << summary;
}

}  // namespace
}  // namespace houses
