// The text's rows, as laid out in place, against the same rows written the
// plain way: each cell from the rounded form, printed field by field.
#include "latsheet/text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/notation.h"
#include "longitude_edges.h"

namespace houses::latsheet {
namespace {

constexpr int kColumns[] = {0, 1, 2, 10, 11};

// The rows of `section`, a sign written only where it differs from the one
// last written in its column, none yet after an undefined cell.
std::string plain_rows(const Section& section) {
  std::string text;
  int last[5] = {-1, -1, -1, -1, -1};
  char field[32];
  for (const Row& row : section.rows) {
    std::snprintf(field, sizeof field, "%5dst | ", row.szerokosc);
    text += field;
    for (int c = 0; c < 5; ++c) {
      const ZodiacalForm form = zodiacal_form(row.domy[kColumns[c]], Minutes::kRounded);
      if (!form.defined) {
        text += "------ | ";
        last[c] = -1;
        continue;
      }
      const std::string sign = form.j == last[c] ? "  " : std::string(sign_bare(form.j));
      last[c] = form.j;
      std::snprintf(field, sizeof field, "%2d%s%2d | ", form.h, sign.c_str(), form.m);
      text += field;
    }
    text += "\r\n";
  }
  return text;
}

// What follows the heading and the three lines under it, up to the ruled line
// that closes the section.
std::string rows_of(const std::string& text, std::size_t rows) {
  std::size_t at = 0;
  for (int line = 0; line < 4; ++line) at = text.find("\r\n", at) + 2;
  return text.substr(at, rows * 57);
}

// Sections whose cells run through every edge longitude and random ones;
// each cell stays near the one above it half of the time, so that columns
// keep their signs for a while, and some cells are undefined.
std::vector<Section> sections_of_edges() {
  const std::vector<double> edges = rounding_edge_longitudes();
  std::mt19937_64 random(24);
  std::vector<Section> sections;
  std::size_t next_edge = 0;
  const std::int16_t latitudes[] = {-89, -10, -1, 0, 5, 60, 89};
  for (int s = 0; s < 40; ++s) {
    Section section{static_cast<std::int16_t>(s), s / 15.0, {}};
    for (int r = 0; r < 61; ++r) {
      Row row{latitudes[r % std::size(latitudes)], {}};
      for (int i = 0; i < 12; ++i) {
        const double above = r > 0 ? section.rows.back().domy[i] : 0;
        const std::uint64_t choice = random() % 8;
        if (choice < 4 && std::isfinite(above) && above >= 0 && above < 359) {
          row.domy[i] = above + static_cast<double>(random() % 1000) / 997;
        } else if (choice < 6) {
          row.domy[i] = edges[next_edge++ % edges.size()];
        } else {
          row.domy[i] = random_longitude(random);
        }
      }
      section.rows.push_back(row);
    }
    sections.push_back(section);
  }
  return sections;
}

TEST(TextWriter, RowsAsThePlainWriterWritesThem) {
  const std::vector<Section> sections = sections_of_edges();
  int blank_signs = 0, undefined = 0;
  for (const Section& section : sections) {
    std::string text;
    append_text_section(text, section);
    ASSERT_EQ(text.size(), text_section_size(static_cast<int>(section.rows.size())));
    const std::string plain = plain_rows(section);
    ASSERT_EQ(rows_of(text, section.rows.size()), plain) << "section " << section.ramc;
    for (std::size_t at = 0; at + 9 <= plain.size(); at += 57) {
      for (std::size_t cell = at + 10; cell < at + 55; cell += 9) {
        blank_signs += plain.compare(cell + 2, 2, "  ") == 0;
        undefined += plain.compare(cell, 6, "------") == 0;
      }
    }
  }
  // The cases the memo of signs must tell apart all occur.
  EXPECT_GT(blank_signs, 1000);
  EXPECT_GT(undefined, 100);
}

}  // namespace
}  // namespace houses::latsheet
