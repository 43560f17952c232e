/*
 * Writes one chart as a JSON object, key by key in a fixed order, without building a JSON tree.
 * Free text goes through nlohmann::json for its escapes; numbers go through append_number or a
 * NumberRun, and both routes write null for a value that is not finite. Whatever the run holds has
 * to be flushed to the output before anything is appended there directly. Planets, aspects and
 * windows appear only when the chart holds them, while the notes always close the object, as an
 * empty array if there are none.
 */
#include "chart/detail/chart_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "chart/detail/birth_text.h"
#include "chart/detail/number_run.h"
#include "chart/detail/window_json.h"

namespace houses {
namespace {

// JSON has no form for NaN or infinity, hence the null.
void append_number(std::string& out, double value) {
  if (std::isfinite(value)) {
    text::append_shortest(out, value);
  } else {
    out += "null";
  }
}

// A string with JSON's escapes; bytes that are not UTF-8 become U+FFFD.
void append_string(std::string& out, std::string_view text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The numbers of an object after the summer-time key, and the most bytes
// of keys and separators before any one of them
// (",\"greenwich_sidereal_time_less_ut_hours\":").
constexpr std::size_t kNumbersPerObject = 6 + 4 + 12 + kDwady;
// The key quoted above has 37 characters; the comma, two quotes and the colon make 41. A longer
// text put before a number in append_chart_json needs this raised.
constexpr std::size_t kMaxKeyLength = 41;

// The key is not escaped, so it must be a plain name without quotes, backslashes or control
// characters.
void append_key(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":";
}

// {"name":…,"region":…,"country":…,"geonames_id":…}, or null.
void append_place(std::string& out, const std::optional<BirthPlace>& place) {
  if (!place) {
    out += "null";
    return;
  }
  out += '{';
  append_key(out, "name");
  append_string(out, place->name);
  out += ',';
  append_key(out, "region");
  append_string(out, place->region);
  out += ',';
  append_key(out, "country");
  append_string(out, place->country);
  out += ',';
  append_key(out, "geonames_id");
  out += std::to_string(place->geonames_id);
  out += '}';
}

// "planets": one object per body, in the report's order; a body without a
// position has null numbers and its house and dwada null, and says why.
void append_planets(std::string& out, const ChartPlanets& planets,
                    const std::optional<TimeWindows>& windows) {
  append_key(out, "planets");
  for (int i = 0; i < planets::kBodyCount; ++i) {
    const planets::BodyPosition& body = planets.positions.bodies[i];
    const std::optional<planets::Placement>& placed = planets.placements[i];
    // The first body brings the array's opening bracket with it, so the array is well formed only
    // if the loop runs at least once.
    out += i == 0 ? "[{" : ",{";
    append_key(out, "body");
    append_string(out, planets::body_id(body.body));
    out += ',';
    append_key(out, "longitude");
    append_number(out, body.longitude);
    out += ',';
    append_key(out, "latitude");
    append_number(out, body.latitude);
    out += ',';
    append_key(out, "speed");
    append_number(out, body.speed);
    out += ',';
    append_key(out, "retrograde");
    // The flag is read only for a body that has a position; otherwise the answer is null and not
    // false.
    out += !body.available() ? "null" : body.retrograde ? "true" : "false";
    out += ',';
    append_key(out, "house");
    // House and dwada depend on the placement and not on available(), so a body with a longitude
    // but no placement has null for both.
    out += placed ? std::to_string(placed->house) : "null";
    out += ',';
    append_key(out, "dwada");
    out += placed ? std::to_string(placed->dwada) : "null";
    out += ',';
    append_key(out, "note");
    if (body.available()) {
      out += "null";
    } else {
      append_string(out, planets::availability_note(body.availability));
    }
    if (windows) {
      // The window is picked by the same index as the position, so both arrays must hold the
      // bodies in one order.
      append_body_window_json(out, windows->bodies[i], windows->uncertainty_minutes.has_value());
    }
    out += '}';
  }
  out += ']';
}

// "aspects": [{"a","b","aspect","angle","separation","orb","applying"}, ...].
void append_aspects(std::string& out, const std::vector<aspects::Aspect>& found) {
  append_key(out, "aspects");
  out += '[';
  for (std::size_t i = 0; i < found.size(); ++i) {
    const aspects::Aspect& aspect = found[i];
    if (i > 0) out += ',';
    out += "{\"a\":";
    append_string(out, aspect_point_id(aspect.a));
    out += ",\"b\":";
    append_string(out, aspect_point_id(aspect.b));
    out += ",\"aspect\":";
    append_string(out, aspects::kind_id(aspect.kind));
    out += ",\"angle\":";
    append_number(out, aspects::kind_angle(aspect.kind));
    out += ",\"separation\":";
    append_number(out, aspect.separation);
    out += ",\"orb\":";
    append_number(out, aspect.orb);
    out += ",\"applying\":";
    // `applying` is an optional bool with three outcomes: empty gives null, and only a held value
    // is dereferenced. Testing it as a plain flag would take a held false for true.
    out += !aspect.applying ? "null" : *aspect.applying ? "true" : "false";
    out += '}';
  }
  out += ']';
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
  out += ",\"zone\":";
  // An empty zone becomes null, whereas a name that is present but empty is written as an empty
  // string.
  if (birth.zone.empty()) {
    out += "null";
  } else {
    append_string(out, birth.zone);
  }
  // The numbers, each after its key or its comma, written at once.
  NumberRun<kNumbersPerObject, kMaxKeyLength> numbers;
  // `before` carries the comma and any bracket or outer key, so the lambda adds no separator of
  // its own.
  auto put = [&numbers](std::string_view before, double value) {
    numbers.put(before);
    if (std::isfinite(value)) {
      numbers.put(value);
    } else {
      numbers.put(std::string_view("null"));
    }
  };
  put(",\"longitude\":", birth.longitude.degrees);
  put(",\"latitude\":", birth.latitude.degrees);
  // The place is appended straight to `out`, so the coordinates have to be there first; the clear
  // then keeps them from being written again with the next batch.
  out += numbers.text();
  numbers.clear();
  out += ",\"place\":";
  append_place(out, birth.place);
  put(",\"julian_day\":", chart.julian_day);
  put(",\"greenwich_sidereal_time_less_ut_hours\":", chart.Czas_G);
  put(",\"ramc_degrees\":", chart.ramc_degrees());
  put(",\"local_sidereal_time_hours\":", chart.local_sidereal_time_hours());
  // The text before the number also opens the nested object; the brace put after imum_coeli closes
  // it.
  put(",\"angles\":{\"ascendant\":", chart.angles.ascendant);
  put(",\"midheaven\":", chart.angles.midheaven);
  put(",\"descendant\":", chart.angles.descendant);
  put(",\"imum_coeli\":", chart.angles.imum_coeli);
  numbers.put('}');
  out += numbers.text();
  numbers.clear();
  // The first cusp opens the array and the others bring a plain comma. The closing bracket comes
  // with the text before the first dwada.
  for (int house = 1; house <= 12; ++house)
    put(house == 1 ? ",\"cusps\":[" : ",", chart.cusp(house));
  // domy[0] is written here because its text both closes the cusps and opens the dwady; the loop
  // therefore starts at 1, and the last bracket is appended after the flush.
  put("],\"dwady\":[", chart.domy[0]);
  for (int i = 1; i < kDwady; ++i) put(",", chart.domy[i]);
  out += numbers.text();
  out += ']';
  if (chart.planets) {
    out += ',';
    append_planets(out, *chart.planets, chart.windows);
    out += ',';
    append_aspects(out, chart.planets->aspects);
  }
  // The angles' windows do not depend on the planets, but a body's window is written inside its
  // entry in "planets" and so needs both.
  if (chart.windows) append_angles_windows_json(out, *chart.windows);
  out += ",\"notes\":[";
  for (std::size_t i = 0; i < chart.notes.size(); ++i) {
    if (i > 0) out += ',';
    append_string(out, chart.notes[i]);
  }
  out += "]}";
}

}  // namespace houses
