#include "chart/chart_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "chart/birth_text.h"
#include "chart/shortest_number.h"

namespace houses {
namespace {

void append_number(std::string& out, double value) {
  if (std::isfinite(value)) {
    append_shortest(out, value);
  } else {
    out += "null";
  }
}

// A string with JSON's escapes; bytes that are not UTF-8 become U+FFFD.
void append_string(std::string& out, std::string_view text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append_key(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

}  // namespace

void append_chart_json(std::string& out, const BirthRecord& birth, const Chart& chart) {
  out += '{';
  append_key(out, "name");
  if (birth.name) {
    append_string(out, *birth.name);
  } else {
    out += "null";
  }
  out += ',';
  append_key(out, "date");
  append_string(out, date_text(birth.date));
  out += ',';
  append_key(out, "time");
  append_string(out, clock_text(birth.G, birth.M, birth.S));
  out += ',';
  append_key(out, "calendar");
  append_string(out, calendar_name(birth.calendar));
  out += ',';
  append_key(out, "utc_offset_hours");
  append_number(out, birth.utc_offset_hours);
  out += ',';
  append_key(out, "summer_time");
  out += birth.summer_time ? "true" : "false";
  out += ',';
  append_key(out, "longitude");
  append_number(out, birth.longitude.degrees);
  out += ',';
  append_key(out, "latitude");
  append_number(out, birth.latitude.degrees);
  out += ',';
  append_key(out, "julian_day");
  append_number(out, chart.julian_day);
  out += ',';
  append_key(out, "sidereal_time_hours");
  append_number(out, chart.Czas_G);
  out += ',';
  append_key(out, "ramc_degrees");
  append_number(out, chart.ramc_degrees);
  out += ',';
  append_key(out, "cusps");
  for (int house = 1; house <= 12; ++house) {
    out += house == 1 ? '[' : ',';
    append_number(out, chart.cusp(house));
  }
  out += "],";
  append_key(out, "dwady");
  for (int i = 0; i < kDwady; ++i) {
    out += i == 0 ? '[' : ',';
    append_number(out, chart.domy[i]);
  }
  out += "]}";
}

}  // namespace houses
