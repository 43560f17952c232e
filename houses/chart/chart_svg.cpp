#include "chart/chart_svg.h"

#include <cmath>
#include <cstdlib>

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
  text::append_shortest(typed, value);
  for (char& c : typed) {
    if (c == '.') c = ',';
  }
  return typed;
}

// The clock time as typed: "13:45", "9:05:30", "9:05:30,25".
std::string clock_time(const BirthRecord& birth) {
  std::string text = decimal(birth.G);
  text += birth.M < 10 ? ":0" : ":";
  text += decimal(birth.M);
  if (birth.S != 0) {
    text += birth.S < 10 ? ":0" : ":";
    text += decimal(birth.S);
  }
  return text;
}

// An offset in hours as "UTC+1", "UTC+5:30", "UTC-3", "UTC+0".
std::string offset_text(double hours) { return "UTC" + text::format_short_utc_offset(hours); }

// Universal Time to the whole second, with the day it falls on when that
// is not the day of the date.
std::string universal_time_text(double hour) {
  if (!std::isfinite(hour)) return "--";
  long long seconds = std::llround(hour * 3600);
  int day_shift = 0;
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
  const long long hundredths = std::llround(std::fabs(degrees) * 6000);
  std::string text = std::to_string(hundredths / 6000);
  text += "°";
  text += two_digits(hundredths / 100 % 60);
  if (long long rest = hundredths % 100; rest != 0) {
    text += ',';
    text += two_digits(rest);
    if (text.back() == '0') text.pop_back();
  }
  text += "′";
  text.push_back(degrees < 0 && hundredths != 0 ? negative : positive);
  return text;
}

}  // namespace

std::vector<std::string> wheel_title(const BirthRecord& birth, const Chart& chart) {
  const CalendarDate& date = birth.date;
  std::string when = std::to_string(date.day) + " ";
  when += date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : "--";
  when += ' ';
  when += std::to_string(date.year);
  when += ", godz. ";
  when += clock_time(birth);
  if (birth.calendar == Calendar::kJulian) when += " (kalendarz juliański)";

  std::string zone = "Strefa ";
  if (!birth.zone.empty()) zone += birth.zone + " ";
  zone += offset_text(birth.utc_offset_hours);
  zone += birth.summer_time ? ", czas letni" : ", bez czasu letniego";
  zone += "; czas uniwersalny " + universal_time_text(chart.hour);

  std::string where;
  if (birth.place && !birth.place->name.empty()) where = birth.place->name + ", ";
  where += coordinate_text(birth.longitude.degrees, 'E', 'W') + " " +
           coordinate_text(birth.latitude.degrees, 'N', 'S');
  return {when, zone, where};
}

bool write_chart_svg(ByteSink& sink, const BirthRecord& birth, const Chart& chart,
                     std::span<const drawing::WheelBody> bodies) {
  const std::vector<std::string> title = wheel_title(birth, chart);
  return drawing::write_wheel_svg({chart.domy, bodies, title}, sink);
}

}  // namespace houses
