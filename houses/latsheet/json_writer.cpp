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
  // The rows are laid out in place, in room made for the longest ones.
  const std::size_t start = out.size();
  out.resize(start + section.rows.size() * kJsonRowBound);
  char* p = out.data() + start;
  bool first_row = true;
  for (const Row& row : section.rows) {
    if (!first_row) p = put_text(p, ", ");
    first_row = false;
    p = put_integer(put_text(p, "{\"latitude\": "), row.szerokosc);
    // Each key its own literal, so that each is copied by stores of its known size.
    p = put_number(put_text(p, ", \"cusps\": {\"1\": "), row.domy[0]);
    p = put_number(put_text(p, ", \"2\": "), row.domy[1]);
    p = put_number(put_text(p, ", \"3\": "), row.domy[2]);
    p = put_number(put_text(p, ", \"11\": "), row.domy[10]);
    p = put_number(put_text(p, ", \"12\": "), row.domy[11]);
    p = put_text(p, "}}");
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
  out += "]}";
}

void append_json_end(std::string& out) { out += "\n]}\n"; }

}  // namespace houses::latsheet
