// cuspreport --planets: the report as without the option, then the planets'
// section (pinned by a small golden file); the planets in JSON and CSV; the
// summary; the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

// Runs cuspreport with and without --planets and compares the two, so that the option is seen to
// add to the output without disturbing what was there. The text report, the summary, JSON, CSV,
// batch records and the SVG wheel are each checked for the bodies. Most runs add their options to
// the shared birth kWarsaw, while the batch test feeds its own births through standard input. The
// added section of the report is compared with a golden file, so a change in its wording or
// numbers needs that file updated too.
const std::string kCuspreport = CUSPREPORT_PATH;
const std::string kGolden = GOLDEN_DIR;

TEST(CuspreportPlanets, ReportGainsTheSectionAndNothingElseChanges) {
  // Both runs write dwady.txt, so each gets a directory of its own.
  TempDir plain_dir, planets_dir;
  const RunResult plain = run_program(kCuspreport, kWarsaw, in_dir(plain_dir.path()));
  ASSERT_TRUE(plain.exited(0)) << plain.err;
  const RunResult planets =
      run_program(kCuspreport, with(kWarsaw, {"--planets"}), in_dir(planets_dir.path()));
  ASSERT_TRUE(planets.exited(0)) << planets.err;
  EXPECT_EQ(planets.err, "");

  const std::string without = read_file(plain_dir.file("dwady.txt"));
  const std::string report = read_file(planets_dir.file("dwady.txt"));
  // Fatal, since the later substr(without.size()) throws if the report is shorter than that; it
  // also demands that something was added.
  ASSERT_GT(report.size(), without.size());
  // The old report must be an exact prefix of the new one, and the rest must equal the golden
  // file, so together the two checks cover every byte.
  EXPECT_EQ(report.substr(0, without.size()), without);
  EXPECT_EQ(report.substr(without.size()), read_file(kGolden + "/warsaw_1990.planets.txt"));

  // The summary: the cusps as before, then the bodies, then the file.
  EXPECT_EQ(planets.out.substr(0, plain.out.rfind("Zapisano")),
            plain.out.substr(0, plain.out.rfind("Zapisano")));
  EXPECT_NE(planets.out.find("Planety:\n  Słońce     26 Ta 18.8    dom  9, dwada  8\n"),
            std::string::npos)
      << planets.out;
  // The R marks a retrograde body, the same fact the JSON test reads from element 6.
  EXPECT_NE(planets.out.find("\n  Saturn     25 Cp 12.7 R  dom  4, dwada 12\n"), std::string::npos);
}

TEST(CuspreportPlanets, JsonAndCsvCarryEveryBody) {
  const RunResult json =
      run_program(kCuspreport, with(kWarsaw, {"--planets", "--format", "json"}), {});
  ASSERT_TRUE(json.exited(0)) << json.err;
  const nlohmann::json chart = nlohmann::json::parse(json.out);
  // Fatal, because the loop below reads eleven elements by index.
  ASSERT_EQ(chart["planets"].size(), 11u);
  // The order is part of the check: the index in the list identifies the body, as in element 6 for
  // Saturn below.
  const char* ids[] = {"sun",    "moon",   "mercury", "venus", "mars",     "jupiter",
                       "saturn", "uranus", "neptune", "pluto", "mean_node"};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(chart["planets"][i]["body"], ids[i]);
    EXPECT_GE(chart["planets"][i]["house"].get<int>(), 1);
    EXPECT_LE(chart["planets"][i]["dwada"].get<int>(), 12);
  }
  // The same house and dwada that the summary prints for the Sun, so the two forms are held to one
  // result.
  EXPECT_EQ(chart["planets"][0]["house"], 9);
  EXPECT_EQ(chart["planets"][0]["dwada"], 8);
  EXPECT_EQ(chart["planets"][6]["retrograde"], true);

  const RunResult csv =
      run_program(kCuspreport, with(kWarsaw, {"--planets", "--format", "csv"}), {});
  ASSERT_TRUE(csv.exited(0)) << csv.err;
  const std::string header = csv.out.substr(0, csv.out.find('\n'));
  // Each body takes three columns, longitude, house and dwada, starting right after the last cusp.
  EXPECT_NE(header.find(",cusp_12,sun_longitude,sun_house,sun_dwada,moon_longitude,"),
            std::string::npos);
  // The bodies are inserted before the ascendant and midheaven, which stay the last two columns.
  EXPECT_TRUE(
      header.ends_with(",mean_node_longitude,mean_node_house,mean_node_dwada,ascendant,midheaven"))
      << header;
  const RunResult plain_csv = run_program(kCuspreport, with(kWarsaw, {"--format", "csv"}), {});
  EXPECT_EQ(plain_csv.out.find("sun_"), std::string::npos);
}

// A batch carries the bodies in every record, Pluto empty where its series
// does not reach.
TEST(CuspreportPlanets, BatchRecordsCarryTheBodies) {
  // The second birth, in 1850, lies before 1885, where the series for Pluto begins.
  const std::string births =
      "name,date,time,zone,summer,lon,lat\n"
      "a,1990-05-17,13:45,1,yes,21E01,52N14\n"
      "b,1850-01-02,06:00,1,no,21E01,52N14\n";
  const RunResult csv = run_program(kCuspreport, {"--batch", "-", "--format", "csv", "--planets"},
                                    RunOptions().with_input(births));
  ASSERT_TRUE(csv.exited(0)) << csv.err;
  std::vector<std::string> rows;
  // Takes a row for each line break found, so text after the last break would not count. Three
  // rows, the header and two births, therefore also require that the last one is ended.
  for (std::size_t start = 0, end; (end = csv.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    rows.push_back(csv.out.substr(start, end - start));
  }
  ASSERT_EQ(rows.size(), 3u);
  // Counts commas plus one, which is the number of fields as long as no field has a comma of its
  // own.
  auto fields = [](const std::string& row) { return std::count(row.begin(), row.end(), ',') + 1; };
  const RunResult plain = run_program(kCuspreport, {"--batch", "-", "--format", "csv"},
                                      RunOptions().with_input(births));
  ASSERT_TRUE(plain.exited(0)) << plain.err;
  // Eleven bodies with three columns each make 33 more fields.
  EXPECT_EQ(fields(rows[0]), fields(plain.out.substr(0, plain.out.find('\n'))) + 33);
  EXPECT_EQ(fields(rows[1]), fields(rows[0]));
  EXPECT_EQ(fields(rows[2]), fields(rows[0]));
  // Pluto's three empty fields leave four commas in a row: one before, two between and one after.
  EXPECT_NE(rows[2].find(",,,,"), std::string::npos) << "no Pluto in 1850: " << rows[2];

  const RunResult json = run_program(kCuspreport, {"--batch", "-", "--format", "json", "--planets"},
                                     RunOptions().with_input(births));
  ASSERT_TRUE(json.exited(0)) << json.err;
  // The batch writes one JSON object to a line, so the first line break separates the two records.
  const std::size_t first_end = json.out.find('\n');
  const nlohmann::json a = nlohmann::json::parse(json.out.substr(0, first_end));
  const nlohmann::json b = nlohmann::json::parse(json.out.substr(first_end + 1));
  // Element 9 is Pluto. The 1990 birth has it, which shows that the null in the other record comes
  // from the date and not from the batch mode.
  EXPECT_EQ(a["planets"][9]["house"], 3);
  EXPECT_TRUE(b["planets"][9]["longitude"].is_null());
  EXPECT_EQ(b["planets"][9]["note"], "poza zakresem szeregu Meeusa (lata 1885-2099)");
}

// The wheel draws the bodies only when asked for them.
TEST(CuspreportPlanets, WheelDrawsTheBodies) {
  const RunResult with_planets =
      run_program(kCuspreport, with(kWarsaw, {"--planets", "--format", "svg", "-o", "-"}), {});
  ASSERT_TRUE(with_planets.exited(0)) << with_planets.err;
  const RunResult without =
      run_program(kCuspreport, with(kWarsaw, {"--format", "svg", "-o", "-"}), {});
  ASSERT_TRUE(without.exited(0)) << without.err;
  // One mark of each kind: bodies, the symbol of the node and the aspects. Each must appear with
  // the option and be absent without it, so the check cannot pass on text that the plain wheel has
  // as well.
  for (const char* label : {"data-body=\"sun\"", "data-body=\"jupiter\"", "data-body=\"mean_node\"",
                            "#glyph-mean_node", "data-aspect="}) {
    EXPECT_NE(with_planets.out.find(label), std::string::npos) << label;
    EXPECT_EQ(without.out.find(label), std::string::npos) << label;
  }
}

TEST(CuspreportPlanets, HelpNamesTheOption) {
  const RunResult help = run_program(kCuspreport, {"--help"}, {});
  ASSERT_TRUE(help.exited(0));
  // The spaces on both sides match the option's own entry in the list, not a mention of it within
  // a sentence.
  EXPECT_NE(help.out.find("  --planets  "), std::string::npos);
}

}  // namespace
}  // namespace houses::testing
