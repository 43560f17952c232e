#include "latsheet/csv_writer.h"

#include <cmath>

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
  // Each line: at most 12 + 2 * 25 + 12 + 5 * 25 + 1 characters.
  char line[256];
  char* const lead_end =
      put_field(put_field(put_integer(line, section.ramc), section.hours), section.MC());
  for (const Row& row : section.rows) {
    char* p = lead_end;
    *p++ = ',';
    p = put_integer(p, row.szerokosc);
    for (int i : {0, 1, 2, 10, 11}) p = put_field(p, row.domy[i]);
    *p++ = '\n';
    out.append(line, p);
  }
}

}  // namespace houses::latsheet
