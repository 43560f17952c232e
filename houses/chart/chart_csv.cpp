/*
 * Builds CSV text, a header line and one row per chart, on the end of the caller's string. Header
 * and row agree only when the caller's flags match the chart: the header is told whether there are
 * planets and windows, while a row writes those columns whenever the chart holds them. Numbers
 * gather in a NumberRun, which is flushed to the row before any text that must follow them and
 * cleared before it is used again.
 */
#include "chart/detail/chart_csv.h"

#include <cmath>

#include "chart/detail/birth_text.h"
#include "chart/detail/number_run.h"
#include "chart/detail/window_json.h"

namespace houses {
namespace {

// The numbers of a row: the offset, the coordinates, the Julian Day, the
// sidereal time, the midheaven, the cusps and the dwady.
constexpr std::size_t kNumbersPerRow = 6 + 12 + kDwady + 2;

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

// The place's name, region, country and id, each after its comma; four
// empty fields when no place was named.
void append_place_columns(std::string& out, const std::optional<BirthPlace>& place) {
  if (!place) {
    out += ",,,,";
    return;
  }
  for (const std::string* text : {&place->name, &place->region, &place->country}) {
    out += ',';
    append_text(out, *text);
  }
  out += ',' + std::to_string(place->geonames_id);
}

}  // namespace

void append_csv_header(std::string& out, bool with_dwady, bool with_planets, bool with_windows,
                       bool with_uncertainty) {
  out +=
      "name,date,time,calendar,utc_offset_hours,summer_time,zone,longitude,latitude,place_name,"
      "place_region,place_country,place_geonames_id,julian_day,sidereal_time_hours,ramc_degrees";
  for (int house = 1; house <= 12; ++house) out += ",cusp_" + std::to_string(house);
  if (with_dwady) {
    for (int house = 1; house <= 12; ++house) {
      for (int dwada = 1; dwada <= kDwadyPerHouse; ++dwada) {
        out += ",dwada_" + std::to_string(house) + "_" + std::to_string(dwada);
      }
    }
  }
  if (with_planets) {
    // The order here, body by body with longitude, house and dwada, must stay that of the loop in
    // append_chart_csv.
    for (planets::Body body : planets::kBodies) {
      for (std::string_view column : {"_longitude", "_house", "_dwada"}) {
        out += ',';
        out += planets::body_id(body);
        out += column;
      }
    }
  }
  out += ",ascendant,midheaven";
  if (with_windows) append_window_csv_header(out, with_uncertainty);
  out += '\n';
}

void append_chart_csv(std::string& out, const BirthRecord& birth, const Chart& chart,
                      bool with_dwady) {
  if (birth.name) append_text(out, *birth.name);
  out += ',';
  append_date_text(out, birth.date);
  out += ',';
  append_clock_text(out, birth.G, birth.M, birth.S);
  out += ',';
  out += calendar_name(birth.calendar);

  // Every number and the comma before it; a value that is not a number
  // leaves its field empty.
  NumberRun<kNumbersPerRow, 1> numbers;
  auto put = [&numbers](double value) {
    numbers.put(',');
    // The comma is already out at this point, so a value that is not finite still takes up its
    // column and the later ones keep their places.
    if (std::isfinite(value)) numbers.put(value);
  };
  put(birth.utc_offset_hours);
  numbers.put(',');
  out += numbers.text();
  out += birth.summer_time ? "true" : "false";
  out += ',';
  append_text(out, birth.zone);
  // Without this the offset, already copied to the row, would be written a second time along with
  // the coordinates.
  numbers.clear();
  put(birth.longitude.degrees);
  put(birth.latitude.degrees);
  out += numbers.text();
  numbers.clear();
  append_place_columns(out, birth.place);
  put(chart.julian_day);
  put(chart.Czas_G);
  put(chart.ramc_degrees());
  // The cusps are the houses' first dwady: each is written once and its
  // text repeated among the dwady.
  std::size_t cusp_start[12], cusp_length[12];
  for (int house = 1; house <= 12; ++house) {
    numbers.put(',');
    // Taken after the comma, so that the remembered span is the number alone; a cusp that is not
    // finite gets length 0 and repeats as an empty field. The spans are offsets into `numbers`,
    // which must not be cleared until the dwady are written.
    cusp_start[house - 1] = numbers.size();
    if (std::isfinite(chart.cusp(house))) numbers.put(chart.cusp(house));
    cusp_length[house - 1] = numbers.size() - cusp_start[house - 1];
  }
  if (with_dwady) {
    for (int i = 0; i < kDwady; ++i) {
      // domy runs house by house, 12 dwady to a house: i = 24 opens house 3 and repeats the span
      // in cusp_start[2], while i = 25 is formatted on its own.
      if (i % kDwadyPerHouse == 0) {
        numbers.put(',');
        numbers.repeat(cusp_start[i / kDwadyPerHouse], cusp_length[i / kDwadyPerHouse]);
      } else {
        put(chart.domy[i]);
      }
    }
  }
  out += numbers.text();
  if (chart.planets) {
    for (int i = 0; i < planets::kBodyCount; ++i) {
      out += ',';
      const double longitude = chart.planets->positions.bodies[i].longitude;
      if (std::isfinite(longitude)) text::append_shortest(out, longitude);
      const std::optional<planets::Placement>& placed = chart.planets->placements[i];
      out += ',';
      // A body without a placement still writes both commas, so each body fills three fields.
      if (placed) out += std::to_string(placed->house);
      out += ',';
      if (placed) out += std::to_string(placed->dwada);
    }
  }
  numbers.clear();
  put(chart.angles.ascendant);
  put(chart.angles.midheaven);
  out += numbers.text();
  if (chart.windows) append_window_csv(out, *chart.windows);
  out += '\n';
}

}  // namespace houses
