// Parsing the numbers typed in the dialog: integers by std::from_chars; for
// reals the syntax is checked here and the decimal-to-float rounding is left
// to strtof on a normalised copy.
#include "console/detail/number_entry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace houses {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The line without a trailing CR and without leading and trailing blanks;
// nothing at all for a line too long to be an entry.
std::string_view trimmed(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxEntryLength) return {};
  while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
  return line;
}

// Moves past a run of digits and returns how many there were.
std::size_t skip_digits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos - start;
}

}  // namespace

std::optional<std::int16_t> parse_int_entry(std::string_view line) {
  std::string_view text = trimmed(line);
  // from_chars takes a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range (error), no digits (error) or anything after them: not an entry.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> parse_float_entry(std::string_view line) {
  const std::string_view text = trimmed(line);
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t mantissa_digits = skip_digits(text, pos);
  if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
    ++pos;
    mantissa_digits += skip_digits(text, pos);
  }
  if (mantissa_digits == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (skip_digits(text, pos) == 0) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;

  // Only the decimal comma differs from what strtof reads in the C locale,
  // which stays in force for numbers because LC_NUMERIC is never set.
  std::string normalised(text);
  for (char& c : normalised) {
    if (c == ',') c = '.';
  }
  char* end = nullptr;
  const float value = std::strtof(normalised.c_str(), &end);
  if (end != normalised.c_str() + normalised.size()) return std::nullopt;
  // An underflow to a subnormal or zero is still the nearest float; an
  // overflow is not a number the dialog can use.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace houses
