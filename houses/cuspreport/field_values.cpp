#include "cuspreport/field_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/extended.h"

namespace houses::cuspreport {
namespace {

constexpr double kMaxZoneHours = 14;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits at the front of `text`, taken off it.
std::string_view take_digits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && is_digit(text[n])) ++n;
  std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

bool is_decimal_mark(char c) { return c == '.' || c == ','; }

// Where the fraction of a decimal begins: its point or its comma.
std::size_t decimal_mark(std::string_view decimal) { return decimal.find_first_of(".,"); }

// Digits, optionally followed by a point or a decimal comma and at least one
// more digit, taken off the front of `text`.
std::string_view take_decimal(std::string_view& text) {
  const std::string_view start = text;
  if (take_digits(text).empty()) return {};
  if (text.size() >= 2 && is_decimal_mark(text[0]) && is_digit(text[1])) {
    text.remove_prefix(1);
    take_digits(text);
  }
  return start.substr(0, start.size() - text.size());
}

// A small whole number of at most `max_digits` digits; -1 if it is not one.
int whole_number(std::string_view digits, std::size_t max_digits) {
  if (digits.empty() || digits.size() > max_digits) return -1;
  int value = 0;
  for (char c : digits) {
    if (!is_digit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A decimal of digits and a point (or a decimal comma, read as the point),
// rounded once to nearest as the dialog's number entries are (strtof and
// strtod in the C locale, which the programs never change for numbers): too
// large a value gives an infinity.
std::string with_point(std::string_view decimal) {
  std::string copy(decimal);
  if (const std::size_t mark = decimal_mark(copy); mark != std::string::npos) copy[mark] = '.';
  return copy;
}

float to_float(std::string_view decimal) {
  return std::strtof(with_point(decimal).c_str(), nullptr);
}

double to_double(std::string_view decimal) {
  return std::strtod(with_point(decimal).c_str(), nullptr);
}

bool skip(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// +1 or -1 for a hemisphere letter of the axis, 0 for anything else. Only
// capitals: "1e30" must not pass for 1 degree 30 minutes east.
int hemisphere_sign(char letter, Axis axis) {
  switch (letter) {
    case 'E':
      return axis == Axis::kLongitude ? 1 : 0;
    case 'W':
      return axis == Axis::kLongitude ? -1 : 0;
    case 'N':
      return axis == Axis::kLatitude ? 1 : 0;
    case 'S':
      return axis == Axis::kLatitude ? -1 : 0;
  }
  return 0;
}

std::string coordinate_forms(Axis axis) {
  return axis == Axis::kLongitude
             ? "dozwolone: stopnie, minuty i litera E lub W (21E00, 21E00.5, 58W23, 21:00E, "
               "21°00'E) albo stopnie ze znakiem (21.0, -58.3833), od -180 do 180 stopni"
             : "dozwolone: stopnie, minuty i litera N lub S (52N13.75, 34S36, 52:13.75N, "
               "52°13.75'N) albo stopnie ze znakiem (52.2, -34.6), od -90 do 90 stopni bez "
               "granic";
}

bool within_range(double degrees, Axis axis) {
  return axis == Axis::kLongitude ? std::fabs(degrees) <= 180 : std::fabs(degrees) < 90;
}

// Degrees, minutes and a hemisphere letter: "21E00.5", "21E", "21:00E",
// "21°00'E", "21°E". Nothing when the text is not of this form.
std::optional<GeoCoordinate> hemisphere_form(std::string_view text, Axis axis, bool& bad_letter) {
  const std::string_view degrees = take_digits(text);
  if (degrees.empty() || degrees.size() > 3 || text.empty()) return std::nullopt;
  std::string_view minutes;
  int sign = 0;
  const char letter = text.front();
  if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
    // Letter between degrees and two digits of minutes: "21E00.5".
    sign = hemisphere_sign(letter, axis);
    text.remove_prefix(1);
    minutes = take_decimal(text);
    if (!text.empty()) return std::nullopt;
    if (!minutes.empty() && minutes.substr(0, decimal_mark(minutes)).size() != 2) {
      return std::nullopt;
    }
  } else {
    const bool degree_sign = skip(text, "°");
    if (!degree_sign && !skip(text, ":")) return std::nullopt;
    minutes = take_decimal(text);
    if (minutes.substr(0, decimal_mark(minutes)).size() > 2) return std::nullopt;
    if (!minutes.empty()) {
      if (!skip(text, "'")) skip(text, "′");
    } else if (!degree_sign) {
      return std::nullopt;  // "21:E"
    }
    if (text.size() != 1) return std::nullopt;
    sign = hemisphere_sign(text.front(), axis);
  }
  if (sign == 0) {
    bad_letter = true;
    return std::nullopt;
  }
  float stopnie = static_cast<float>(whole_number(degrees, 3));  // exact
  float minuty = minutes.empty() ? 0.0f : to_float(minutes);
  if (minuty >= 60) return std::nullopt;
  if (sign < 0) {
    stopnie = -stopnie;
    minuty = -minuty;
  }
  return typed_coordinate(stopnie, minuty);
}

}  // namespace

Parsed<CalendarDate> parse_date(std::string_view text) {
  const auto problem = [] {
    return Problem{
        "dozwolona jest data RRRR-MM-DD lub DD.MM.RRRR: rok od 0001 do 9999, miesiąc od 01 do "
        "12"};
  };
  // DD.MM.RRRR, as Polish dates are written (the day and the month may have
  // one digit: 5.6.1990).
  if (text.find('.') != std::string_view::npos) {
    std::string_view rest = text;
    const int day = whole_number(take_digits(rest), 2);
    if (!skip(rest, ".")) return problem();
    const int month = whole_number(take_digits(rest), 2);
    if (!skip(rest, ".")) return problem();
    const std::string_view year_digits = take_digits(rest);
    const int year = year_digits.size() == 4 ? whole_number(year_digits, 4) : -1;
    if (!rest.empty() || year < 1 || month < 1 || month > 12 || day < 1 || day > 31) {
      return problem();
    }
    return CalendarDate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day)};
  }
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return problem();
  const int year = whole_number(text.substr(0, 4), 4);
  const int month = whole_number(text.substr(5, 2), 2);
  const int day = whole_number(text.substr(8, 2), 2);
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!is_digit(text[i])) return problem();
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return problem();
  return CalendarDate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                      static_cast<std::int16_t>(day)};
}

Parsed<ClockTime> parse_time(std::string_view text) {
  const auto problem = [] {
    return Problem{"dozwolona jest godzina GG:MM, GG:MM:SS lub GG:MM:SS.s od 00:00 do 23:59:59"};
  };
  std::string_view rest = text;
  const int hours = whole_number(take_digits(rest), 2);
  if (hours < 0 || hours > 23 || !skip(rest, ":")) return problem();
  const std::string_view minute_digits = take_digits(rest);
  const int minutes = minute_digits.size() == 2 ? whole_number(minute_digits, 2) : -1;
  if (minutes < 0 || minutes > 59) return problem();
  float seconds = 0;
  if (!rest.empty()) {
    if (!skip(rest, ":")) return problem();
    const std::string_view second_text = take_decimal(rest);
    // Two digits of whole seconds, then perhaps a fraction.
    const std::size_t point = decimal_mark(second_text);
    const std::string_view whole_seconds = second_text.substr(0, point);
    if (whole_seconds.size() != 2 || !rest.empty()) return problem();
    if (whole_number(whole_seconds, 2) > 59) return problem();
    seconds = to_float(second_text);
    // As the computation holds them (a float): 59.9999999 is 60, the next minute.
    if (!(seconds < 60)) return problem();
  }
  return ClockTime{static_cast<float>(hours), static_cast<float>(minutes), seconds};
}

Parsed<CalendarChoice> parse_calendar(std::string_view text) {
  if (text == "auto") return CalendarChoice::kAuto;
  if (text == "gregorian") return CalendarChoice::kGregorian;
  if (text == "julian") return CalendarChoice::kJulian;
  return Problem{"dozwolone: gregorian, julian lub auto"};
}

Parsed<ZoneValue> parse_zone(std::string_view text) {
  const auto problem = [] {
    return Problem{
        "dozwolone jest przesunięcie od -14 do +14 godzin na wschód od Greenwich: 1, 5.5, -3, "
        "+05:30, +1:24"};
  };
  std::string_view rest = text;
  const bool negative = skip(rest, "-");
  const bool signed_text = negative || skip(rest, "+");
  if (!rest.empty() && !is_digit(rest.front())) {
    // Letters and slashes: the name of a zone.
    const bool name_like = !signed_text && rest.find_first_not_of(
                                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu"
                                               "vwxyz0123456789/_-+") == std::string_view::npos;
    if (name_like) return ZoneValue{std::nullopt, std::string(text)};
    return problem();
  }
  double hours;
  const std::string_view whole = take_digits(rest);
  if (whole.empty() || whole.size() > 2) return problem();
  if (skip(rest, ":")) {
    // Hours and minutes.
    const int minutes = rest.size() == 2 && is_digit(rest[0]) ? whole_number(rest, 2) : -1;
    if (minutes < 0 || minutes > 59) return problem();
    hours = static_cast<double>(ext(whole_number(whole, 2)) + ext(minutes) / 60);
  } else {
    // Decimal hours.
    if ((skip(rest, ".") || skip(rest, ",")) && take_digits(rest).empty()) return problem();
    if (!rest.empty()) return problem();
    hours = to_double(text.substr(signed_text ? 1 : 0));
  }
  if (hours > kMaxZoneHours) return problem();
  return ZoneValue{negative ? -hours : hours, {}};
}

Parsed<bool> parse_summer(std::string_view text) {
  if (text == "tak" || text == "yes") return true;
  if (text == "nie" || text == "no") return false;
  return Problem{"dozwolone: tak lub nie (yes lub no)"};
}

Parsed<GeoCoordinate> parse_coordinate(std::string_view text, Axis axis) {
  bool bad_letter = false;
  if (std::optional<GeoCoordinate> typed = hemisphere_form(text, axis, bad_letter)) {
    if (!within_range(typed->degrees, axis)) return Problem{coordinate_forms(axis)};
    return *typed;
  }
  if (bad_letter) {
    return Problem{axis == Axis::kLongitude
                       ? "długość oznacza litera E (wschodnia) lub W (zachodnia)"
                       : "szerokość oznacza litera N (północna) lub S "
                         "(południowa)"};
  }
  // Signed decimal degrees.
  std::string_view rest = text;
  const bool negative = skip(rest, "-");
  if (!negative) skip(rest, "+");
  const std::string_view number = take_decimal(rest);
  if (number.empty() || !rest.empty()) return Problem{coordinate_forms(axis)};
  float stopnie = to_float(number);
  if (negative) stopnie = -stopnie;
  const GeoCoordinate coordinate = typed_coordinate(stopnie, 0);
  if (!within_range(coordinate.degrees, axis)) return Problem{coordinate_forms(axis)};
  return coordinate;
}

int days_in_month(int year, int month, Calendar calendar) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month != 2) return kDays[month - 1];
  const bool leap = calendar == Calendar::kJulian
                        ? year % 4 == 0
                        : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 29 : 28;
}

}  // namespace houses::cuspreport
