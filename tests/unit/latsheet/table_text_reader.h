// Reads the table text back into numbers, for the tests of the table's
// forms: each cell as sign, degrees and minutes, with the blank sign fields
// ("as above") filled from the sign last written in the same column.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"

namespace houses::latsheet {

struct Cell {
  int j, h, m;  // sign 0..11, degrees within it, minutes
  bool operator==(const Cell&) const = default;
};

struct TextRow {
  int latitude;
  std::array<Cell, 5> cells;  // houses 1, 2, 3, 11, 12
};

struct TextSection {
  int ramc;  // the heading's whole degrees
  Cell mc;
  std::vector<TextRow> rows;
};

inline int sign_index(std::string_view abbreviation) {
  for (int j = 0; j < 12; ++j) {
    if (sign_bare(j) == abbreviation) return j;
  }
  ADD_FAILURE() << "no sign \"" << abbreviation << "\"";
  return -1;
}

inline int number_in(std::string_view field) { return std::stoi(std::string(field)); }

inline Cell rounded_cell(double longitude) {
  const ZodiacalForm form = zodiacal_form(longitude, Minutes::kRounded);
  return {form.j, form.h, form.m};
}

// The sections of a table text with DOS line ends (and no opening line).
inline std::vector<TextSection> read_table_text(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  std::vector<TextSection> sections;
  std::size_t k = 0;
  while (k < lines.size()) {
    const std::string_view heading = lines[k];
    TextSection section{number_in(heading.substr(21, 3)),
                        {sign_index(heading.substr(47, 2)), number_in(heading.substr(42, 4)),
                         number_in(heading.substr(50, 2))},
                        {}};
    std::array<int, 5> last_sign{};
    for (k += 4; lines[k].substr(3, 3) != "---"; ++k) {
      const std::string_view line = lines[k];
      EXPECT_EQ(line.size(), 55u) << line;
      TextRow row{number_in(line.substr(0, 5)), {}};
      for (std::size_t c = 0; c < 5; ++c) {
        const std::string_view cell = line.substr(10 + 9 * c, 9);
        if (cell.substr(2, 2) != "  ") last_sign[c] = sign_index(cell.substr(2, 2));
        row.cells[c] = {last_sign[c], number_in(cell.substr(0, 2)), number_in(cell.substr(4, 2))};
      }
      section.rows.push_back(row);
    }
    k += 2;  // the ruled line and the empty line
    sections.push_back(std::move(section));
  }
  return sections;
}

}  // namespace houses::latsheet
