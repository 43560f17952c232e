/*
 * Appends the table to a string in pieces: the start with the obliquity, then one line for each
 * section, then the end. The caller has to keep that order and pass `first` for the opening
 * section alone, because a comma is written before a section and not after it. The text helpers
 * check no bounds, so room is made before they write.
 */
#include "latsheet/json_writer.h"

#include <cmath>

#include "latsheet/number_text.h"

namespace houses::latsheet {
namespace {

// A value that could not be computed is null.
char* put_number(char* at, double value) {
  return std::isfinite(value) ? put_shortest(at, value) : put_text(at, "null");
}

void append_number(std::string& out, double value) {
  char digits[32];
  out.append(digits, put_number(digits, value));
}

}  // namespace

void append_json_start(std::string& out, const Grid& grid) {
  out += "{\"obliquity_degrees\": ";
  append_number(out, grid.obliquity_degrees);
  out += ", \"sections\": [";
}

void append_json_section(std::string& out, const Section& section, bool first) {
  out += first ? "\n" : ",\n";
  out += "{\"ramc_degrees\": ";
  append_integer(out, section.ramc);
  out += ", \"sidereal_time_hours\": ";
  append_number(out, section.hours);
  out += ", \"local_sidereal_time_hours\": ";
  append_number(out, section.hours);
  out += ", \"mc\": ";
  append_number(out, section.MC());
  out += ", \"rows\": [";
  constexpr std::string_view kKeys[] = {
      ", \"cusps\": {\"1\": ", ", \"2\": ", ", \"3\": ", ", \"11\": ", ", \"12\": "};
  // Places in `domy`, one below the house number: the key "11" takes domy[10].
  constexpr int kColumns[] = {0, 1, 2, 10, 11};
  // The rows are laid out in place, in room made for the longest ones.
  const std::size_t start = out.size();
  // A row with latitude -89 and five numbers of 24 characters takes 187 of the 244 characters
  // allowed; a longer key or another cusp must still fit. `p` stays valid because `out` does not
  // grow again before the cut below.
  out.resize(start + section.rows.size() * kJsonRowBound);
  char* p = out.data() + start;
  bool first_row = true;
  for (const Row& row : section.rows) {
    if (!first_row) p = put_text(p, ", ");
    first_row = false;
    p = put_integer(put_text(p, "{\"latitude\": "), row.szerokosc);
    for (int c = 0; c < 5; ++c) p = put_number(put_text(p, kKeys[c]), row.domy[kColumns[c]]);
    p = put_text(p, "}}");
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  out += "]}";
}

void append_json_end(std::string& out) { out += "\n]}\n"; }

}  // namespace houses::latsheet
