/*
 * Routes each piece of the table to the writer of the chosen format, which appends it to the
 * caller's string. Nothing is remembered between calls, so the caller keeps the order: start,
 * sections, end, with `first` set for the opening section. The two size functions let a caller
 * reserve room or announce a length beforehand.
 */
#include "latsheet/table_format.h"

#include "latsheet/csv_writer.h"
#include "latsheet/json_writer.h"
#include "latsheet/text_writer.h"

namespace houses::latsheet {

void append_table_start(std::string& out, Format format, const Grid& grid) {
  switch (format) {
    case Format::kText:
      return append_text_start(out, grid);
    case Format::kCsv:
      return append_csv_start(out);
    case Format::kJson:
      return append_json_start(out, grid);
  }
}

void append_table_section(std::string& out, Format format, const Section& section, bool first) {
  switch (format) {
    case Format::kText:
      return append_text_section(out, section);
    case Format::kCsv:
      return append_csv_section(out, section);
    case Format::kJson:
      return append_json_section(out, section, first);
  }
}

void append_table_end(std::string& out, Format format) {
  // Text and CSV end with their last section, so nothing is appended for them.
  if (format == Format::kJson) append_json_end(out);
}

std::size_t section_size_bound(Format format, int rows) {
  const auto count = static_cast<std::size_t>(rows);
  switch (format) {
    case Format::kCsv:
      return count * kCsvLineBound;
    case Format::kJson:
      return kJsonSectionBound + count * kJsonRowBound;
    case Format::kText:
      break;
  }
  // Exact for text, whose rows have a fixed width.
  return text_section_size(rows);
}

std::uint64_t known_table_size(Format format, const Grid& grid) {
  if (format != Format::kText) return 0;
  std::string start;
  // Built only to be measured: it is empty for the table's fixed obliquity. Then 360 sections of
  // 61 rows give 360 * 3757 = 1,352,520 bytes.
  append_text_start(start, grid);
  return start.size() +
         static_cast<std::uint64_t>(grid.ramc.count()) * text_section_size(grid.latitude.count());
}

}  // namespace houses::latsheet
