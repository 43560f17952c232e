#include "latsheet/csv_writer.h"

#include <cmath>
#include <cstring>

#include "latsheet/number_text.h"

namespace houses::latsheet {
namespace {

// A value that could not be computed is an empty field.
char* put_field(char* at, double value) {
  *at++ = ',';
  return std::isfinite(value) ? put_shortest(at, value) : at;
}

}  // namespace

void append_csv_start(std::string& out) {
  out += "ramc_degrees,sidereal_time_hours,mc,latitude,cusp_1,cusp_2,cusp_3,cusp_11,cusp_12\n";
}

void append_csv_section(std::string& out, const Section& section) {
  // The lines are laid out in place, in room made for the longest ones.
  const std::size_t start = out.size();
  out.resize(start + section.rows.size() * kCsvLineBound);
  // Every line's lead, "ramc,hours,mc", put down once and copied whole to
  // each line, in room that the line's own bound holds.
  char lead[kCsvLeadBound];
  const auto lead_length = static_cast<std::size_t>(
      put_field(put_field(put_integer(lead, section.ramc), section.hours), section.MC()) - lead);
  char* p = out.data() + start;
  for (const Row& row : section.rows) {
    std::memcpy(p, lead, sizeof lead);
    p += lead_length;
    *p++ = ',';
    p = put_integer(p, row.szerokosc);
    for (int i : {0, 1, 2, 10, 11}) p = put_field(p, row.domy[i]);
    *p++ = '\n';
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace houses::latsheet
