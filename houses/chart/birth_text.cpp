/*
 * Writes a birth record's date, clock time and calendar as text. The append functions add to the
 * caller's string, and date_text and clock_text wrap them to return a fresh one. Clock parts are
 * floats and keep their decimals; date parts are padded whole numbers.
 */
#include "chart/detail/birth_text.h"

#include <charconv>
#include <cmath>

#include "text/text.h"

namespace houses {
namespace {

void append_padded(std::string& out, int value, int width) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<int>(result.ptr - digits);
  // Only pads, never cuts: a year of 12000 keeps its five digits at width 4.
  if (length < width) out.append(width - length, '0');
  out.append(digits, result.ptr);
}

// A clock part, whole numbers below 10 padded to two digits ("05", "30.25",
// "05.5", "00.0001").
void append_clock_part(std::string& out, float value) {
  // The test looks at the value, not at its text, so 9.5 still becomes "09.5".
  if (value >= 0 && value < 10) out += '0';
  append_clock_number(out, value);
}

}  // namespace

void append_clock_number(std::string& out, float value) {
  char digits[64];
  const auto result =
      text::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  out.append(digits, result.ptr);
}

void append_date_text(std::string& out, const CalendarDate& date) {
  // The sign is written apart so that the padding counts digits alone: year -44 gives "-0044".
  if (date.year < 0) out += '-';
  append_padded(out, std::abs(date.year), 4);
  out += '-';
  append_padded(out, date.month, 2);
  out += '-';
  append_padded(out, date.day, 2);
}

std::string date_text(const CalendarDate& date) {
  std::string text;
  append_date_text(text, date);
  return text;
}

void append_clock_text(std::string& out, float G, float M, float S) {
  append_clock_part(out, G);
  out += ':';
  append_clock_part(out, M);
  out += ':';
  append_clock_part(out, S);
}

std::string clock_text(float G, float M, float S) {
  std::string text;
  append_clock_text(text, G, M, S);
  return text;
}

std::string_view calendar_name(Calendar calendar) {
  return calendar == Calendar::kJulian ? "julian" : "gregorian";
}

}  // namespace houses
