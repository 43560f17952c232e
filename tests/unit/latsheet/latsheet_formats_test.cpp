// The table's CSV and JSON forms read back: the same grid as the text, every
// number exactly the computed double, and every text cell that double
// rounded.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "latsheet/options.h"
#include "latsheet/section.h"
#include "latsheet/table_run.h"
#include "table_text_reader.h"
#include "text/text.h"

namespace houses::latsheet {
namespace {

// Compares the three written forms of one table with sections computed directly by
// compute_section. The text is read back and matched against the rounded values first; then the
// CSV or JSON numbers must equal the same doubles exactly, which ties the forms to each other.
// kColumns maps the five printed columns to zero-based places in a row's cusps, so column 3 is
// index 10, house 11. The last test covers a table whose obliquity is not the default.
constexpr int kColumns[] = {0, 1, 2, 10, 11};

// A grid with both hemispheres, the poles' neighbours and every RAMC.
Options grid_with(Format format) {
  Options options;
  // Steps of 8 from -89 give 23 rows and end at 87, as the next step would pass 89.
  options.grid.latitude = {-89, 89, 8};
  options.format = format;
  return options;
}

std::string table_in(Format format) {
  StringSink sink;
  // EXPECT, not ASSERT, because a fatal assertion can only stand in a function that returns void.
  EXPECT_TRUE(write_table(grid_with(format), sink, nullptr));
  return sink.text;
}

std::vector<Section> computed_sections() {
  // The format has no effect on the grid, so these sections serve as the reference for every form.
  const Grid grid = grid_with(Format::kText).grid;
  std::vector<Section> sections(static_cast<std::size_t>(grid.ramc.count()));
  for (int k = 0; k < grid.ramc.count(); ++k) {
    compute_section(grid, static_cast<std::int16_t>(grid.ramc.at(k)), sections[k]);
  }
  return sections;
}

// Parses the field and requires that the number uses all of it, so stray characters are reported.
// The field is a view into a longer string, hence the explicit end pointer.
double exact_number(std::string_view field) {
  double value = 0;
  const auto [end, error] = text::from_chars(field.data(), field.data() + field.size(), value);
  EXPECT_TRUE(error == std::errc() && end == field.data() + field.size()) << field;
  return value;
}

// The fields are views into the caller's string, which must outlive them. A line with n separators
// gives n + 1 fields, so an empty line gives one empty field and a separator at the end gives an
// empty last one.
std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t at = line.find(separator);
    fields.push_back(line.substr(0, at));
    if (at == std::string_view::npos) return fields;
    line.remove_prefix(at + 1);
  }
}

// What the text shows of each computed value: the heading's whole degrees
// and midheaven, each row's latitude and cells.
void expect_text_of(const std::vector<Section>& sections) {
  const std::vector<TextSection> text = read_table_text(table_in(Format::kText));
  ASSERT_EQ(text.size(), sections.size());
  for (std::size_t s = 0; s < sections.size(); ++s) {
    ASSERT_EQ(text[s].ramc, sections[s].ramc);
    // The cast cuts off the fraction, so hours that multiply back to slightly less than the whole
    // degree would fail. RAMC 21 is 1.4 hours.
    EXPECT_EQ(static_cast<int>(sections[s].hours * 15), sections[s].ramc);
    EXPECT_EQ(text[s].mc, rounded_cell(sections[s].MC()));
    ASSERT_EQ(text[s].rows.size(), sections[s].rows.size());
    for (std::size_t r = 0; r < text[s].rows.size(); ++r) {
      const Row& row = sections[s].rows[r];
      ASSERT_EQ(text[s].rows[r].latitude, row.szerokosc);
      for (std::size_t c = 0; c < 5; ++c) {
        ASSERT_EQ(text[s].rows[r].cells[c], rounded_cell(row.domy[kColumns[c]]))
            << "ramc " << sections[s].ramc << " latitude " << row.szerokosc;
      }
    }
  }
}

TEST(TableForms, CsvCarriesTheDoublesTheTextIsRoundedFrom) {
  const std::vector<Section> sections = computed_sections();
  expect_text_of(sections);

  const std::string csv = table_in(Format::kCsv);
  std::vector<std::string_view> lines = split(csv, '\n');
  // The break after the last line leaves an empty piece, which is removed so that the count below
  // covers only real lines.
  ASSERT_EQ(lines.back(), "") << "the last line ends with a line break";
  lines.pop_back();
  ASSERT_EQ(lines.front(),
            "ramc_degrees,sidereal_time_hours,mc,latitude,cusp_1,cusp_2,cusp_3,cusp_11,cusp_12");
  // The header and one line for each row: 1 + 360 * 23 = 8281.
  ASSERT_EQ(lines.size(), 1 + 360u * 23);
  // Starts past the header. It goes up as each line is split, so the failure message below names
  // line - 1.
  std::size_t line = 1;
  for (const Section& section : sections) {
    for (const Row& row : section.rows) {
      const std::vector<std::string_view> fields = split(lines[line++], ',');
      ASSERT_EQ(fields.size(), 9u);
      EXPECT_EQ(fields[0], std::to_string(section.ramc));
      EXPECT_EQ(exact_number(fields[1]), section.hours);
      // A section's hours and midheaven are repeated on each of its rows.
      EXPECT_EQ(exact_number(fields[2]), section.MC());
      EXPECT_EQ(fields[3], std::to_string(row.szerokosc));
      for (std::size_t c = 0; c < 5; ++c) {
        ASSERT_EQ(exact_number(fields[4 + c]), row.domy[kColumns[c]]) << lines[line - 1];
      }
    }
  }
}

TEST(TableForms, JsonCarriesTheDoublesTheTextIsRoundedFrom) {
  const std::vector<Section> sections = computed_sections();
  // Malformed JSON makes parse throw, which fails the test.
  const nlohmann::json table = nlohmann::json::parse(table_in(Format::kJson));
  EXPECT_EQ(table.at("obliquity_degrees").get<double>(), 23.445833);
  const nlohmann::json& json_sections = table.at("sections");
  ASSERT_EQ(json_sections.size(), sections.size());
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const nlohmann::json& section = json_sections[s];
    // Exactly the five keys read below; an added key must be added here too.
    EXPECT_EQ(section.size(), 5u);
    EXPECT_EQ(section.at("ramc_degrees").get<int>(), sections[s].ramc);
    EXPECT_EQ(section.at("sidereal_time_hours").get<double>(), sections[s].hours);
    EXPECT_EQ(section.at("local_sidereal_time_hours").get<double>(), sections[s].hours);
    EXPECT_EQ(section.at("mc").get<double>(), sections[s].MC());
    const nlohmann::json& rows = section.at("rows");
    ASSERT_EQ(rows.size(), sections[s].rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const Row& row = sections[s].rows[r];
      EXPECT_EQ(rows[r].at("latitude").get<int>(), row.szerokosc);
      const nlohmann::json& cusps = rows[r].at("cusps");
      ASSERT_EQ(cusps.size(), 5u);
      // The keys are house numbers counted from one: index 10 is found under "11".
      for (int i : kColumns) {
        ASSERT_EQ(cusps.at(std::to_string(i + 1)).get<double>(), row.domy[i]);
      }
    }
  }
}

TEST(TableForms, OtherObliquityIsNamedAboveTheText) {
  Options options;
  options.grid.ramc = {0, 0, 1};
  options.grid.latitude = {52, 52, 1};
  options.grid.obliquity_degrees = 23.4392911;
  // Both fields must be set: E holds the angle in radians and does not follow from assigning the
  // degrees.
  options.grid.E = obliquity_radians(23.4392911);
  StringSink text, json;
  ASSERT_TRUE(write_table(options, text, nullptr));
  EXPECT_EQ(text.text.substr(0, 47), "    Nachylenie ekliptyki: 23.4392911 st\r\n\r\n    ");
  // The obliquity line has 39 characters and the two breaks 4, so the table proper starts at 43
  // with its heading's four spaces.
  EXPECT_EQ(read_table_text(std::string_view(text.text).substr(43)).size(), 1u);
  options.format = Format::kJson;
  ASSERT_TRUE(write_table(options, json, nullptr));
  EXPECT_EQ(nlohmann::json::parse(json.text).at("obliquity_degrees").get<double>(), 23.4392911);
}

}  // namespace
}  // namespace houses::latsheet
