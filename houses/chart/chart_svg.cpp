/*
 * Turns a birth record and its chart into a wheel, and hands that to the drawing code for SVG, PNG
 * or a PDF page. Helpers word the title lines; WheelData then gathers the title, the bodies and
 * the aspect lines beside a drawing::Wheel that points at them. Each output function makes its own
 * WheelData and keeps it alive through the drawing call. The page forms also take tables: the
 * cusps, and with planets the bodies and the aspects.
 */
#include "chart/detail/chart_svg.h"

#include <cmath>
#include <cstdlib>

#include "chart/detail/birth_text.h"
#include "chart/detail/wheel_bodies.h"
#include "text/text.h"

namespace houses {
namespace {

constexpr const char* kMonths[12] = {"stycznia", "lutego",       "marca",     "kwietnia",
                                     "maja",     "czerwca",      "lipca",     "sierpnia",
                                     "września", "października", "listopada", "grudnia"};

std::string two_digits(long long value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// A float as typed, shortest form, with the Polish decimal comma.
std::string decimal(float value) {
  std::string typed;
  append_clock_number(typed, value);
  for (char& c : typed) {
    if (c == '.') c = ',';
  }
  return typed;
}

// The clock time as typed: "13:45", "9:05:30", "9:05:30,25".
std::string clock_time(const BirthRecord& birth) {
  std::string text = decimal(birth.G);
  // The leading zero is chosen from the number and the digits come from its typed form, so 5.5
  // minutes gives ":05,5".
  text += birth.M < 10 ? ":0" : ":";
  text += decimal(birth.M);
  // Seconds of exactly 0 are left out, so 13, 45 and 0 give "13:45".
  if (birth.S != 0) {
    text += birth.S < 10 ? ":0" : ":";
    text += decimal(birth.S);
  }
  return text;
}

// Universal Time to the whole second, with the day it falls on when that
// is not the day of the date.
std::string universal_time_text(double hour) {
  // llround has no specified result for NaN or infinity, and the loops below need a finite count.
  if (!std::isfinite(hour)) return "--";
  // Rounding comes before the split into days and hours, so a carry is passed on: 23.9999 hours is
  // 86399.64 seconds, rounds to 86400 and reads "0:00" on the next day instead of 24:00.
  long long seconds = std::llround(hour * 3600);
  int day_shift = 0;
  // Brings the seconds into one day and counts the days moved: -0.5 hours is -1800, becomes 84600
  // with a shift of -1, and reads "23:30 poprzedniego dnia".
  while (seconds < 0) {
    seconds += 86400;
    --day_shift;
  }
  while (seconds >= 86400) {
    seconds -= 86400;
    ++day_shift;
  }
  std::string text = std::to_string(seconds / 3600);
  text += ':';
  text += two_digits(seconds / 60 % 60);
  if (seconds % 60 != 0) {
    text += ':';
    text += two_digits(seconds % 60);
  }
  if (day_shift < 0) text += " poprzedniego dnia";
  if (day_shift > 0) text += " następnego dnia";
  return text;
}

// Degrees and minutes to the hundredth of a minute, trailing zeros dropped,
// and the hemisphere: "21°01′E", "52°13,75′N", "58°23′W".
std::string coordinate_text(double degrees, char positive, char negative) {
  // Counts whole hundredths of a minute, 6000 to a degree, so that rounding carries into minutes
  // and degrees. 52.22917 gives 313375: 52 degrees, 13 minutes and a rest of 75, written
  // "52°13,75′".
  const long long hundredths = std::llround(std::fabs(degrees) * 6000);
  std::string text = std::to_string(hundredths / 6000);
  text += "°";
  text += two_digits(hundredths / 100 % 60);
  if (long long rest = hundredths % 100; rest != 0) {
    text += ',';
    text += two_digits(rest);
    // `rest` is 1 to 99 here, so one zero at most can go: 50 becomes ",5", while 5 is ",05" and
    // keeps the zero that gives it its value.
    if (text.back() == '0') text.pop_back();
  }
  text += "′";
  // A small negative value that rounds to zero takes the positive letter: -0.00001 reads "0°00′E".
  text.push_back(degrees < 0 && hundredths != 0 ? negative : positive);
  return text;
}

}  // namespace

std::vector<std::string> wheel_title(const BirthRecord& birth, const Chart& chart) {
  std::vector<std::string> lines;
  if (birth.name && !birth.name->empty()) lines.push_back(*birth.name);

  const CalendarDate& date = birth.date;
  std::string when = std::to_string(date.day) + " ";
  // The range check keeps the index inside kMonths; a month outside 1 to 12 shows as "--".
  when += date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : "--";
  when += ' ';
  when += std::to_string(date.year);
  when += ", godz. ";
  when += clock_time(birth);
  if (birth.calendar == Calendar::kJulian) when += " (kalendarz juliański)";
  lines.push_back(when);

  // The offset in all, summer time included, as the report writes it.
  std::string zone = "Strefa ";
  if (!birth.zone.empty()) zone += birth.zone + ", ";
  const double hours = birth.utc_offset_hours + (birth.summer_time ? 1 : 0);
  // The offset is handed over in seconds: one hour with summer time on is 2 hours, passed as 7200.
  zone += "UTC" + text::format_utc_offset(hours * 3600);
  zone += birth.summer_time ? " (czas letni)" : " (bez czasu letniego)";
  zone += "; czas uniwersalny " + universal_time_text(chart.hour);
  lines.push_back(zone);

  std::string where;
  if (birth.place && !birth.place->name.empty()) where = birth.place->name + ", ";
  where += coordinate_text(birth.longitude.degrees, 'E', 'W') + " " +
           coordinate_text(birth.latitude.degrees, 'N', 'S');
  lines.push_back(where);
  return lines;
}

std::vector<drawing::WheelAspect> wheel_aspects(const Chart& chart) {
  std::vector<drawing::WheelAspect> lines;
  if (!chart.planets) return lines;
  for (const aspects::Aspect& aspect : chart.planets->aspects) {
    // Lines only between bodies: the angles have their own lines.
    if (aspect.a >= 10 || aspect.b >= 10) continue;
    // The ids are string views; the wheel's line gets strings of its own.
    lines.push_back({std::string(aspect_point_id(aspect.a)), std::string(aspect_point_id(aspect.b)),
                     std::string(aspects::kind_id(aspect.kind))});
  }
  return lines;
}

namespace {

// The wheel's parts, and the wheel pointing at them.
struct WheelData {
  // Members are initialised in the order they are declared, so these three must stay above
  // `wheel`, which is built from them.
  std::vector<std::string> title;
  std::vector<drawing::WheelBody> bodies;
  std::vector<drawing::WheelAspect> aspect_lines;
  drawing::Wheel wheel;

  // Without planets the list of bodies is empty; with planets but no windows, wheel_bodies is
  // given a null pointer for them.
  WheelData(const BirthRecord& birth, const Chart& chart, bool mono)
      : title(wheel_title(birth, chart)),
        bodies(chart.planets ? wheel_bodies(chart.planets->positions,
                                            chart.windows ? &*chart.windows : nullptr)
                             : std::vector<drawing::WheelBody>{}),
        aspect_lines(wheel_aspects(chart)),
        wheel{chart.domy,
              {chart.angles.ascendant, chart.angles.midheaven, chart.angles.descendant,
               chart.angles.imum_coeli},
              bodies,
              aspect_lines,
              title,
              mono} {}
  // A copied wheel would still point at the title, bodies and aspect lines of the object it came
  // from. Deleting the copy also leaves no implicit move.
  WheelData(const WheelData&) = delete;
};

drawing::TableCell text_cell(std::string text) { return {std::move(text)}; }
// The longitude goes in as a number beside the text "--"; it is not put into zodiacal notation
// here.
drawing::TableCell position_cell(double longitude) { return {"--", longitude}; }
drawing::TableCell number_cell(std::optional<int> value) {
  return {value ? std::to_string(*value) : std::string("--")};
}

}  // namespace

std::vector<drawing::PageTable> page_tables(const Chart& chart) {
  std::vector<drawing::PageTable> tables;
  drawing::PageTable cusps{"Wierzchołki domów", {"Dom", "Wierzchołek"}, {}};
  for (int house = 1; house <= 12; ++house) {
    cusps.rows.push_back({text_cell(std::to_string(house)), position_cell(chart.cusp(house))});
  }
  cusps.rows.push_back({text_cell("ASC"), position_cell(chart.angles.ascendant)});
  cusps.rows.push_back({text_cell("MC"), position_cell(chart.angles.midheaven)});
  tables.push_back(std::move(cusps));
  // The two remaining tables both read chart.planets, so a chart without planets ends with the
  // cusps.
  if (!chart.planets) return tables;

  drawing::PageTable bodies{"Planety", {"Ciało", "Pozycja", "", "Dom", "Dwada"}, {}};
  for (int i = 0; i < planets::kBodyCount; ++i) {
    const planets::BodyPosition& body = chart.planets->positions.bodies[i];
    const auto& placed = chart.planets->placements[i];
    // A body without a position shows the reason in place of a longitude, and "--" for a house or
    // dwada it was not given. The column with the empty heading holds the retrograde mark.
    bodies.rows.push_back(
        {text_cell(std::string(planet_name(body.body))),
         body.available() ? position_cell(body.longitude)
                          : text_cell(std::string(planets::availability_note(body.availability))),
         text_cell(body.retrograde ? "R" : ""),
         number_cell(placed ? std::optional<int>(placed->house) : std::nullopt),
         number_cell(placed ? std::optional<int>(placed->dwada) : std::nullopt)});
  }
  tables.push_back(std::move(bodies));

  drawing::PageTable found{"Aspekty", {"Punkty", "Aspekt", "Orb", "Faza"}, {}};
  // Unlike wheel_aspects, this keeps the aspects to ASC and MC, which the wheel leaves out as
  // lines.
  for (const aspects::Aspect& aspect : chart.planets->aspects) {
    found.rows.push_back(
        {text_cell(std::string(aspect_point_name(aspect.a)) + " – " +
                   std::string(aspect_point_name(aspect.b))),
         text_cell(std::string(aspects::kind_name(aspect.kind))),
         text_cell(aspects::orb_text(aspect.orb)),
         text_cell(aspect.applying ? std::string(aspects::phase_name(aspect.applying)) : "—")});
  }
  tables.push_back(std::move(found));
  return tables;
}

std::string chart_svg(const BirthRecord& birth, const Chart& chart, bool mono) {
  const WheelData data(birth, chart, mono);
  return drawing::wheel_svg(data.wheel);
}

// The result is write_wheel_svg's own, so the caller has to check it to learn whether the drawing
// was written.
bool write_chart_svg(ByteSink& sink, const BirthRecord& birth, const Chart& chart, bool mono) {
  const WheelData data(birth, chart, mono);
  return drawing::write_wheel_svg(data.wheel, sink);
}

drawing::Rendering chart_png(const BirthRecord& birth, const Chart& chart, bool mono) {
  const WheelData data(birth, chart, mono);
  return drawing::wheel_png(data.wheel, kPngScale);
}

// Uses the same wheel and tables as chart_pdf, so a change in page_tables shows in both page
// forms.
std::string chart_page_svg(const BirthRecord& birth, const Chart& chart, bool mono) {
  const WheelData data(birth, chart, mono);
  return drawing::page_svg(data.wheel, page_tables(chart));
}

drawing::Rendering chart_pdf(const BirthRecord& birth, const Chart& chart, bool mono) {
  const WheelData data(birth, chart, mono);
  return drawing::page_pdf(data.wheel, page_tables(chart));
}

}  // namespace houses
