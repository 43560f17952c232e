#include "chart/birth_text.h"

#include <charconv>
#include <cmath>

namespace houses {
namespace {

void append_padded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// A float in its shortest read-back form, whole numbers below 100 padded to
// two digits ("05", "30.25", "05.5").
void append_clock_part(std::string& out, float value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  if (value >= 0 && value < 10) out += '0';
  out.append(digits, result.ptr);
}

}  // namespace

std::string date_text(const CalendarDate& date) {
  std::string text;
  if (date.year < 0) text += '-';
  append_padded(text, std::abs(date.year), 4);
  text += '-';
  append_padded(text, date.month, 2);
  text += '-';
  append_padded(text, date.day, 2);
  return text;
}

std::string clock_text(float G, float M, float S) {
  std::string text;
  append_clock_part(text, G);
  text += ':';
  append_clock_part(text, M);
  text += ':';
  append_clock_part(text, S);
  return text;
}

std::string_view calendar_name(Calendar calendar) {
  return calendar == Calendar::kJulian ? "julian" : "gregorian";
}

}  // namespace houses
