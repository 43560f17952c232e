// cuspreport --time-window and --uncertainty: the windows in JSON (read
// back against runs of the program at their edges), in CSV and in batches
// (the same values as the single charts, rows in input order), the report's
// section and the summary, and the option's usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart_arguments.h"
#include "run_program.h"

namespace houses::testing {
namespace {

using ordered = nlohmann::ordered_json;

// The build supplies the path as a macro, so the tests run the real program as a separate process.
const std::string kCuspreport = CUSPREPORT_PATH;

// 1990-05-15 14:30 in Warsaw, summer time by the zone.
const std::vector<std::string> kWarsawZone = {"--date", "1990-05-15",    "--time", "14:30",
                                              "--zone", "Europe/Warsaw", "--lon",  "21E00",
                                              "--lat",  "52N13.75"};

// Uses EXPECT rather than ASSERT because a function that returns a value cannot contain ASSERT.
// After a failed run the parse still goes ahead, and output that is not JSON throws and ends the
// test. The ordered type keeps the keys as the program wrote them, which the key-order checks
// below rely on.
ordered json_chart(const std::vector<std::string>& args) {
  const RunResult run = run_program(kCuspreport, with(args, {"--format", "json"}), {});
  EXPECT_TRUE(run.exited(0)) << run.err;
  return ordered::parse(run.out);
}

// Returns only lines ended by '\n', so text after the last newline is dropped. A '\r' before the
// newline stays in the line, and the count of marked report lines depends on it.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Splits at each comma and knows no quoting, so it suits only rows whose cells hold no commas. The
// last field is added after the loop: "a,,b" gives three fields, and an empty row gives one empty
// field.
std::vector<std::string> fields_of(const std::string& row) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(row.substr(start, comma - start));
  }
  fields.push_back(row.substr(start));
  return fields;
}

// "1990-05-15T14:32:02+02:00" one second on, within the same offset.
std::string second_later(const std::string& iso) {
  // The fields sit at fixed places in the ISO text: hours at 11, minutes at 14, seconds at 17.
  int h = std::stoi(iso.substr(11, 2)), m = std::stoi(iso.substr(14, 2)),
      s = std::stoi(iso.substr(17, 2));
  // 14:32:02 is 52322 seconds, so t is 52323 and the result is "14:32:03", a clock time without
  // date or offset. The day does not wrap: 23:59:59 would become "24:00:00", so the input must lie
  // earlier than that.
  int t = (h * 60 + m) * 60 + s + 1;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
  return text;
}

// Checks the layout of the JSON first, then the meaning of one window, by running the program
// again at the window's end and one second past it.
TEST(CuspreportWindows, JsonWindowsEndWhereTheProgramsChartsChange) {
  const ordered chart = json_chart(with(kWarsawZone, {"--uncertainty", "5"}));
  // angles_windows after the planets; each planet's window after its note.
  std::vector<std::string> keys;
  for (const auto& item : chart.items()) keys.push_back(item.key());
  const auto planets = std::find(keys.begin(), keys.end(), "planets");
  const auto windows = std::find(keys.begin(), keys.end(), "angles_windows");
  // Only `windows` needs a check of its own. Were "planets" missing, its iterator would be the
  // end, and the comparison below would fail.
  ASSERT_NE(windows, keys.end());
  EXPECT_LT(planets, windows);
  std::vector<std::string> angle_keys;
  for (const auto& item : chart["angles_windows"].items()) angle_keys.push_back(item.key());
  EXPECT_EQ(angle_keys,
            (std::vector<std::string>{"ascendant", "midheaven", "descendant", "imum_coeli"}));

  int uncertain = 0;
  for (const ordered& body : chart["planets"]) {
    std::vector<std::string> body_keys;
    for (const auto& item : body.items()) body_keys.push_back(item.key());
    // Guards the `end() - 3` below, which would otherwise point before the start of a shorter
    // list.
    ASSERT_GE(body_keys.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(body_keys.end() - 3, body_keys.end()),
              (std::vector<std::string>{"window", "certain", "alternatives"}));
    const std::string until = body["window"]["until"];
    // Date (10), 'T', clock (8) and offset (6) make 25 characters. Stopping here on another length
    // keeps the substr calls below within the text.
    ASSERT_EQ(until.size(), 25u) << until;
    EXPECT_EQ(until.substr(0, 11), "1990-05-15T");
    EXPECT_EQ(until.substr(19), "+02:00");
    uncertain += !body["certain"].get<bool>();
    // A body is certain exactly when it lists no alternatives, checked in both directions.
    EXPECT_EQ(body["certain"].get<bool>(), body["alternatives"].empty());
  }
  // Without an uncertain body the check of `certain` against `alternatives` would only ever see
  // the certain side.
  EXPECT_GT(uncertain, 0);

  // The Sun: the program's chart at `until` has its house and dwada, one
  // second later it has not; the first alternative after the birth is what
  // that later chart shows.
  const ordered& sun = chart["planets"][0];
  const std::string until = sun["window"]["until"];
  // Charts the same birth at another clock time and returns its first planet. The deduced return
  // type is a value, so the element is copied out before the temporary document is destroyed.
  const auto at = [&](const std::string& time) {
    std::vector<std::string> args = kWarsawZone;
    // Index 3 is the value after "--time" in kWarsawZone; reordering that list would overwrite
    // another argument.
    args[3] = time;
    return json_chart(with(args, {"--planets"}))["planets"][0];
  };
  const ordered at_until = at(until.substr(11, 8));
  EXPECT_EQ(at_until["house"], sun["house"]);
  EXPECT_EQ(at_until["dwada"], sun["dwada"]);
  const ordered beyond = at(second_later(until));
  // A window ends when either value changes, so only both staying the same is a failure.
  EXPECT_FALSE(beyond["house"] == sun["house"] && beyond["dwada"] == sun["dwada"]) << until;
}

// One chart's CSV gives the reference header and row; the batch must then reproduce both.
TEST(CuspreportWindows, CsvColumnsAndBatchRowsCarryTheSameWindows) {
  const RunResult single =
      run_program(kCuspreport, with(kWarsaw, {"--uncertainty", "2", "--format", "csv"}), {});
  ASSERT_TRUE(single.exited(0)) << single.err;
  const std::vector<std::string> rows = lines_of(single.out);
  ASSERT_EQ(rows.size(), 2u);
  const std::string& header = rows[0];
  EXPECT_NE(
      header.find(",mean_node_dwada,ascendant,midheaven,sun_from,sun_until,sun_certain,moon_from,"),
      std::string::npos)
      << header;
  EXPECT_TRUE(header.ends_with(",imum_coeli_from,imum_coeli_until,imum_coeli_certain")) << header;
  const std::vector<std::string> names = fields_of(header), values = fields_of(rows[1]);
  // `column` uses a position in the header as an index into the values, so the two must be equally
  // long.
  ASSERT_EQ(names.size(), values.size());
  // The name must be in the header: for an unknown one `find` gives the end, an index past the
  // last value.
  const auto column = [&](const std::string& name) {
    return values[std::find(names.begin(), names.end(), name) - names.begin()];
  };
  EXPECT_EQ(column("sun_until").substr(19), "+02:00");
  EXPECT_TRUE(column("moon_certain") == "true" || column("moon_certain") == "false");
  // Without --uncertainty no _certain columns.
  const RunResult plain =
      run_program(kCuspreport, with(kWarsaw, {"--time-window", "--format", "csv"}), {});
  EXPECT_EQ(plain.out.find("_certain"), std::string::npos);
  EXPECT_NE(plain.out.find(",sun_from,sun_until,moon_from,"), std::string::npos);

  // A batch: the header and rows of the single charts, in input order.
  std::string births = "name,date,time,zone,summer,lon,lat\n";
  // Hours run from 10 to 21 and minutes from 10 to 49, so both have two digits and no two times
  // are equal. For i = 13 the row starts "n13,1990-05-17,11:23".
  for (int i = 0; i < 40; ++i) {
    births += 'n';
    births += std::to_string(i);
    births += ",1990-05-17,";
    births += std::to_string(10 + i % 12);
    births += ':';
    births += std::to_string(10 + i);
    births += ",1,yes,21E01,52N14\n";
  }
  births += "n40,1990-05-17,13:45,1,yes,21E01,52N14\n";
  const RunResult batch =
      run_program(kCuspreport, {"--batch", "-", "--format", "csv", "--uncertainty", "2"},
                  RunOptions().with_input(births));
  ASSERT_TRUE(batch.exited(0)) << batch.err;
  const std::vector<std::string> batch_rows = lines_of(batch.out);
  // One header and 41 births, n0 to n40.
  ASSERT_EQ(batch_rows.size(), 42u);
  EXPECT_EQ(batch_rows[0], header);
  for (int i = 0; i < 41; ++i) {
    const std::string& row = batch_rows[i + 1];
    // Skips the 'n' and stops before the comma: in "n12,..." the comma is at 3, so two characters
    // from 1 give "12". Any row out of input order breaks the match.
    EXPECT_EQ(row.substr(1, row.find(',') - 1), std::to_string(i));
  }
  // The last row is kWarsaw's chart: the same fields but its name.
  EXPECT_EQ(batch_rows[41].substr(batch_rows[41].find(',')), rows[1]);
}

// The JSON of the same chart supplies the expected number of marks and the Sun's values, so no
// positions or times are written into the test.
TEST(CuspreportWindows, ReportSectionAndSummaryMarkTheUncertain) {
  TempDir dir;
  const RunResult run =
      run_program(kCuspreport, with(kWarsawZone, {"--uncertainty", "5"}), in_dir(dir.path()));
  ASSERT_TRUE(run.exited(0)) << run.err;
  const std::string report = read_file(dir.file("dwady.txt"));
  const std::size_t planets = report.find("Planety (");
  const std::size_t windows =
      report.find("Okna czasu urodzenia (od - do wg zegara; * niepewne przy +- 5 min):");
  ASSERT_NE(planets, std::string::npos);
  ASSERT_NE(windows, std::string::npos);
  EXPECT_LT(planets, windows);
  // Cuts off what precedes the heading, so that stars and Sun lines elsewhere in the report cannot
  // count.
  const std::string section = report.substr(windows);
  const ordered chart = json_chart(with(kWarsawZone, {"--uncertainty", "5"}));
  long marked = 0;
  // The report's lines end in CRLF and lines_of leaves the '\r', hence the mark is sought before
  // it. The heading has a star too, but not at its end.
  for (const std::string& line : lines_of(section)) marked += line.ends_with("  *\r");
  long uncertain = 0;
  for (const ordered& body : chart["planets"]) uncertain += !body["certain"].get<bool>();
  // The section marks the angles as well as the planets, so both go into the expected count.
  for (const auto& angle : chart["angles_windows"]) uncertain += !angle["certain"].get<bool>();
  EXPECT_EQ(marked, uncertain) << section;
  // The Sun's line: its house and dwada, then from - until on the clock.
  const std::string from = chart["planets"][0]["window"]["from"];
  const std::string until = chart["planets"][0]["window"]["until"];
  char sun[96];
  // The leading "\r\n" ties the match to the start of a line. The file spells the name in plain
  // ASCII, unlike the screen.
  std::snprintf(sun, sizeof sun, "\r\nSlonce    :  Dom %2d Dwada %2d   %s - %s",
                chart["planets"][0]["house"].get<int>(), chart["planets"][0]["dwada"].get<int>(),
                from.substr(11, 8).c_str(), until.substr(11, 8).c_str());
  EXPECT_NE(section.find(sun), std::string::npos) << section;
  // The summary on the screen has the section in UTF-8.
  EXPECT_NE(run.out.find("\nSłońce    :  Dom "), std::string::npos) << run.out;
}

// Born two minutes before midnight, the chart has a window that ends on the next day, where a
// clock time alone would be ambiguous. With -q nothing may reach the screen, yet the report is
// written.
TEST(CuspreportWindows, WindowsAcrossMidnightCarryTheirDate) {
  TempDir dir;
  const RunResult run =
      run_program(kCuspreport,
                  {"--date", "1975-11-30", "--time", "23:58", "--zone", "Europe/Warsaw", "--lon",
                   "19E56", "--lat", "50N03", "--time-window", "-q"},
                  in_dir(dir.path()));
  ASSERT_TRUE(run.exited(0)) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string report = read_file(dir.file("dwady.txt"));
  EXPECT_NE(report.find(" - 1975-12-01 00:"), std::string::npos) << report;
}

// The wheel marks each uncertain body with a "?" after its position, and
// nothing without an uncertainty.
TEST(CuspreportWindows, WheelMarksTheUncertainBodies) {
  auto marks = [](const std::string& svg) {
    long count = 0;
    // Stepping `at` past each hit is what lets the search move on; without it the same mark would
    // be found forever.
    for (std::size_t at = 0; (at = svg.find(">?</text>", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  const RunResult marked =
      run_program(kCuspreport, with(kWarsawZone, {"--uncertainty", "5", "--format", "svg"}), {});
  ASSERT_TRUE(marked.exited(0)) << marked.err;
  const ordered chart = json_chart(with(kWarsawZone, {"--uncertainty", "5"}));
  long uncertain = 0;
  for (const ordered& body : chart["planets"]) uncertain += !body["certain"].get<bool>();
  // Rules out a match of zero marks with zero uncertain bodies.
  EXPECT_GT(uncertain, 0);
  EXPECT_EQ(marks(marked.out), uncertain);
  const RunResult plain =
      run_program(kCuspreport, with(kWarsawZone, {"--time-window", "--format", "svg"}), {});
  ASSERT_TRUE(plain.exited(0)) << plain.err;
  EXPECT_EQ(marks(plain.out), 0);
}

TEST(CuspreportWindows, UncertaintyUsageErrors) {
  // Zero, negative, not a number, too large, trailing text, two points and empty: each must end
  // with status 2 and a message that names the option.
  for (const char* value : {"0", "-5", "abc", "721", "5min", "1.2.3", ""}) {
    const RunResult run = run_program(kCuspreport, with(kWarsaw, {"--uncertainty", value}), {});
    EXPECT_TRUE(run.exited(2)) << value;
    EXPECT_NE(run.err.find("--uncertainty"), std::string::npos) << value << ": " << run.err;
  }
  const RunResult help = run_program(kCuspreport, {"--help"}, {});
  EXPECT_NE(help.out.find("--time-window"), std::string::npos);
  EXPECT_NE(help.out.find("--uncertainty MIN"), std::string::npos);
}

}  // namespace
}  // namespace houses::testing
