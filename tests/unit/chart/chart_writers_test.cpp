// JSON and CSV of a chart read back: exactly the keys and columns, in their
// order, and every number the very double the chart holds, in its shortest
// read-back text.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/detail/chart_csv.h"
#include "chart/detail/chart_json.h"
#include "text/text.h"

namespace houses {
namespace {

// The values are picked for what the writers must handle: the name needs escaping in JSON and
// quoting in CSV, 30.25 seconds is exact in a float, and south and west put the sign on both the
// degrees and the minutes. The zone and the place stay unset, so their null and empty forms are
// tested too.
BirthRecord buenos_aires() {
  BirthRecord birth;
  birth.name = "Ana \"la\", \u017b\u00f3\u0142w";  // a quote, a comma, Polish letters
  birth.date = {1985, 7, 9};
  birth.calendar = Calendar::kGregorian;
  birth.G = 8;
  birth.M = 5;
  birth.S = 30.25f;
  birth.utc_offset_hours = -3;
  birth.longitude = typed_coordinate(-58, -23);
  birth.latitude = typed_coordinate(-34, -36);
  return birth;
}

// The string is built from the returned end pointer, so the digits need no terminating null. No
// shortest text of a double is longer than 24 characters, so 32 leave room.
std::string shortest_text(double value) {
  char digits[32];
  return std::string(digits, text::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The values of a chart in the order the JSON keys and CSV columns give them.
std::vector<double> numbers_of(const BirthRecord& birth, const Chart& chart) {
  // The CSV test pairs these values by position with its list of columns, so a value added or
  // moved here needs the same change there.
  std::vector<double> numbers = {birth.utc_offset_hours, birth.longitude.degrees,
                                 birth.latitude.degrees, chart.julian_day,
                                 chart.Czas_G,           chart.ramc_degrees()};
  for (int house = 1; house <= 12; ++house) numbers.push_back(chart.cusp(house));
  return numbers;
}

// Starts with one empty field, so an empty line gives one field and a trailing separator gives a
// last empty one. Quote marks stay in the field. A doubled quote flips the flag twice and leaves
// it as it was, so the comma after ""la"" is still inside the quoted name and does not split it.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(ChartJson, KeysAndNumbersReadBackExactly) {
  const BirthRecord birth = buenos_aires();
  const Chart chart = compute_chart(birth);
  std::string text;
  append_chart_json(text, birth, chart);
  EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
  // ordered_json keeps the keys in the order of the text; plain nlohmann::json would sort them and
  // hide a wrong order.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);

  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "date", "time", "calendar", "utc_offset_hours",
                                            "summer_time", "zone", "longitude", "latitude", "place",
                                            "julian_day", "greenwich_sidereal_time_less_ut_hours",
                                            "ramc_degrees", "local_sidereal_time_hours", "angles",
                                            "cusps", "dwady", "notes"}));
  // An unset zone or place keeps its key with a null value, so the list of keys does not depend on
  // the birth.
  EXPECT_EQ(json["zone"], nullptr);
  EXPECT_EQ(json["place"], nullptr);
  EXPECT_EQ(json["name"], *birth.name);
  EXPECT_EQ(json["date"], "1985-07-09");
  EXPECT_EQ(json["time"], "08:05:30.25");
  EXPECT_EQ(json["calendar"], "gregorian");
  EXPECT_EQ(json["summer_time"], false);
  EXPECT_EQ(json["utc_offset_hours"].get<double>(), -3.0);
  EXPECT_EQ(json["longitude"].get<double>(), birth.longitude.degrees);
  EXPECT_EQ(json["latitude"].get<double>(), birth.latitude.degrees);
  EXPECT_EQ(json["julian_day"].get<double>(), chart.julian_day);
  // The same Czas_G stands in the CSV under the column name sidereal_time_hours.
  EXPECT_EQ(json["greenwich_sidereal_time_less_ut_hours"].get<double>(), chart.Czas_G);
  EXPECT_EQ(json["ramc_degrees"].get<double>(), chart.ramc_degrees());
  EXPECT_EQ(json["local_sidereal_time_hours"].get<double>(), chart.local_sidereal_time_hours());
  std::vector<std::string> angle_keys;
  for (const auto& item : json["angles"].items()) angle_keys.push_back(item.key());
  EXPECT_EQ(angle_keys,
            (std::vector<std::string>{"ascendant", "midheaven", "descendant", "imum_coeli"}));
  EXPECT_EQ(json["angles"]["ascendant"].get<double>(), chart.angles.ascendant);
  EXPECT_EQ(json["angles"]["midheaven"].get<double>(), chart.angles.midheaven);
  EXPECT_EQ(json["angles"]["descendant"].get<double>(), chart.angles.descendant);
  EXPECT_EQ(json["angles"]["imum_coeli"].get<double>(), chart.angles.imum_coeli);
  EXPECT_EQ(json["notes"], nlohmann::ordered_json::array());
  // An assertion that stops the test, since the loop below indexes all twelve entries; house 1 is
  // entry 0.
  ASSERT_EQ(json["cusps"].size(), 12u);
  for (int house = 1; house <= 12; ++house) {
    EXPECT_EQ(json["cusps"][house - 1].get<double>(), chart.cusp(house)) << house;
  }
  ASSERT_EQ(json["dwady"].size(), 144u);
  for (int i = 0; i < 144; ++i) {
    EXPECT_EQ(json["dwady"][i].get<double>(), chart.domy[i]) << i;
    // Parsing alone would accept a longer text of the same double, such as 0.10000000000000001 for
    // 0.1, so the shortest digits are also looked for in the raw text.
    EXPECT_NE(text.find(shortest_text(chart.domy[i])), std::string::npos) << i;
  }
  // The key before the number and the comma after it pin the whole text of the value, with no
  // digits left over.
  EXPECT_NE(text.find("\"julian_day\":" + shortest_text(chart.julian_day) + ","),
            std::string::npos);
}

TEST(ChartJson, NoNameIsNullJulianCalendarAndSummerTime) {
  BirthRecord birth = buenos_aires();
  birth.name.reset();
  birth.calendar = Calendar::kJulian;
  birth.summer_time = true;
  std::string text;
  append_chart_json(text, birth, compute_chart(birth));
  // The order of the keys is not checked here, so the sorting json type is enough.
  const auto json = nlohmann::json::parse(text);
  EXPECT_TRUE(json["name"].is_null());
  EXPECT_EQ(json["calendar"], "julian");
  EXPECT_EQ(json["summer_time"], true);
}

TEST(ChartCsv, HeaderColumnsAndNumbersReadBackExactly) {
  const BirthRecord birth = buenos_aires();
  const Chart chart = compute_chart(birth);
  // The dwady columns are optional and stand between the cusps and the two angles, so both layouts
  // are checked by the same code.
  for (bool with_dwady : {false, true}) {
    SCOPED_TRACE(with_dwady);
    std::string text;
    append_csv_header(text, with_dwady);
    append_chart_csv(text, birth, chart, with_dwady);
    ASSERT_EQ(text.back(), '\n');
    const std::size_t end_of_header = text.find('\n');
    const std::vector<std::string> header = split(text.substr(0, end_of_header), ',');
    // The length leaves out the line break after the header and the one at the end: for "a\nb\n"
    // it is 4 - 1 - 2 = 1, the "b".
    const std::vector<std::string> row =
        split(text.substr(end_of_header + 1, text.size() - end_of_header - 2), ',');
    // 16 columns of birth and time data, 12 cusps and 2 angles make 30; the dwady add 144.
    ASSERT_EQ(header.size(), with_dwady ? 30u + 144 : 30u);
    ASSERT_EQ(row.size(), header.size());
    const std::vector<std::string> given = {"name",
                                            "date",
                                            "time",
                                            "calendar",
                                            "utc_offset_hours",
                                            "summer_time",
                                            "zone",
                                            "longitude",
                                            "latitude",
                                            "place_name",
                                            "place_region",
                                            "place_country",
                                            "place_geonames_id",
                                            "julian_day",
                                            "sidereal_time_hours",
                                            "ramc_degrees"};
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_EQ(header[i], given[i]);
    EXPECT_EQ(header[16], "cusp_1");
    EXPECT_EQ(header[27], "cusp_12");
    // The outer quotes are still there because split keeps them, and each quote within the name is
    // doubled.
    EXPECT_EQ(row[0], "\"Ana \"\"la\"\", \u017b\u00f3\u0142w\"");
    EXPECT_EQ(row[1], "1985-07-09");
    EXPECT_EQ(row[2], "08:05:30.25");
    EXPECT_EQ(row[3], "gregorian");
    EXPECT_EQ(row[5], "false");
    for (std::size_t c : {6, 9, 10, 11, 12})
      EXPECT_EQ(row[c], "") << header[c];  // no zone, no place
    std::vector<double> numbers = numbers_of(birth, chart);
    // Runs in parallel with numbers: entry k names the column of value k. The text columns between
    // them are skipped.
    std::vector<std::size_t> columns = {4, 7, 8, 13, 14, 15};
    for (std::size_t c = 16; c < 28; ++c) columns.push_back(c);
    if (with_dwady) {
      EXPECT_EQ(header[28], "dwada_1_1");
      EXPECT_EQ(header[29], "dwada_1_2");
      // House h, dwada d stands in column 28 + 12 * (h - 1) + (d - 1), so 12_12 is column 171,
      // third from the end of 174.
      EXPECT_EQ(header[28 + 12], "dwada_2_1");
      EXPECT_EQ(header[header.size() - 3], "dwada_12_12");
      for (int i = 0; i < 144; ++i) {
        numbers.push_back(chart.domy[i]);
        columns.push_back(28 + i);
      }
    }
    EXPECT_EQ(header[header.size() - 2], "ascendant");
    EXPECT_EQ(header.back(), "midheaven");
    // The angles come last in both layouts, so their columns are counted from the end: 28 and 29
    // without the dwady, 172 and 173 with them.
    numbers.push_back(chart.angles.ascendant);
    columns.push_back(header.size() - 2);
    numbers.push_back(chart.angles.midheaven);
    columns.push_back(header.size() - 1);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      EXPECT_EQ(row[columns[k]], shortest_text(numbers[k])) << header[columns[k]];
      EXPECT_EQ(std::stod(row[columns[k]]), numbers[k]) << header[columns[k]];
    }
  }
}

}  // namespace
}  // namespace houses
