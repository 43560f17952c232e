#include "chart/chart_csv.h"

#include <cmath>

#include "chart/birth_text.h"
#include "chart/shortest_number.h"

namespace houses {
namespace {

void append_number(std::string& out, double value) {
  out += ',';
  if (std::isfinite(value)) append_shortest(out, value);
}

void append_text(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

void append_csv_header(std::string& out, bool with_dwady) {
  out +=
      "name,date,time,calendar,utc_offset_hours,summer_time,longitude,latitude,julian_day,"
      "sidereal_time_hours,ramc_degrees";
  for (int house = 1; house <= 12; ++house) out += ",cusp_" + std::to_string(house);
  if (with_dwady) {
    for (int house = 1; house <= 12; ++house) {
      for (int dwada = 1; dwada <= kDwadyPerHouse; ++dwada) {
        out += ",dwada_" + std::to_string(house) + "_" + std::to_string(dwada);
      }
    }
  }
  out += '\n';
}

void append_chart_csv(std::string& out, const BirthRecord& birth, const Chart& chart,
                      bool with_dwady) {
  if (birth.name) append_text(out, *birth.name);
  out += ',';
  out += date_text(birth.date);
  out += ',';
  out += clock_text(birth.G, birth.M, birth.S);
  out += ',';
  out += calendar_name(birth.calendar);
  append_number(out, birth.utc_offset_hours);
  out += birth.summer_time ? ",true" : ",false";
  append_number(out, birth.longitude.degrees);
  append_number(out, birth.latitude.degrees);
  append_number(out, chart.julian_day);
  append_number(out, chart.Czas_G);
  append_number(out, chart.ramc_degrees);
  for (int house = 1; house <= 12; ++house) append_number(out, chart.cusp(house));
  if (with_dwady) {
    for (int i = 0; i < kDwady; ++i) append_number(out, chart.domy[i]);
  }
  out += '\n';
}

}  // namespace houses
