// std::to_chars and std::from_chars of floating numbers where the standard
// library has none (text.h): {fmt} gives the shortest digits that read back
// to the value, laid out here the way std::to_chars lays them out (fmt's
// own layout differs: "0.0001" where std::to_chars writes "1e-04"), and the
// correctly rounded forms with a precision; fast_float reads them.
#include <fast_float/fast_float.h>

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "text/text.h"

namespace houses::text::detail {
namespace {

// A finite value as digits d1 d2 ... dn (d1 not 0, dn not 0; "0" for zero)
// and the decimal exponent of d1: |value| = d1.d2...dn * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Reads fmt's shortest text ("-1.5e-07", "1000000000000000", "0.0001").
Decimal decimal_of(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  int before_point = 0;
  bool point = false;
  std::size_t at = 0;
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') {
      point = true;
    } else {
      d.digits += text[at];
      if (!point) ++before_point;
    }
  }
  int power = 0;
  if (at < text.size()) {
    std::string_view e = text.substr(at + 1);
    if (!e.empty() && e.front() == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), power);
  }
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) return {d.negative, "0", 0};
  d.digits.erase(0, first);
  before_point -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.exponent = before_point + power - 1;
  return d;
}

std::string scientific(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  out += d.exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

std::string fixed(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
    return out;
  }
  const auto whole = static_cast<std::size_t>(d.exponent) + 1;
  if (d.digits.size() <= whole) {
    out += d.digits;
    out.append(whole - d.digits.size(), '0');
  } else {
    out.append(d.digits, 0, whole);
    out += '.';
    out.append(d.digits, whole);
  }
  return out;
}

std::to_chars_result put(char* first, char* last, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(last - first)) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

template <class T>
std::to_chars_result shortest_chars(char* first, char* last, T value,
                                    std::optional<std::chars_format> format) {
  if (!std::isfinite(value)) return put(first, last, fmt::format("{}", value));
  const Decimal d = decimal_of(fmt::format("{}", value));
  // At and beyond 2^(digits of the significand) every value is a whole
  // number, and its fixed form is its exact digits: as short as the
  // shortest digits padded with zeros, or shorter, and nearer.
  const bool whole = std::fabs(value) >= std::ldexp(T{1}, std::numeric_limits<T>::digits);
  const auto fixed_text = [&] { return whole ? fmt::format("{:.0f}", value) : fixed(d); };
  if (format == std::chars_format::fixed) return put(first, last, fixed_text());
  if (format == std::chars_format::scientific) return put(first, last, scientific(d));
  const std::string f = fixed_text();
  const std::string s = scientific(d);
  if (format == std::chars_format::general) {
    // printf's %g with the shortest digits: fixed for decimal exponents
    // from -4 to below %g's default precision, 6.
    return put(first, last, d.exponent >= -4 && d.exponent < 6 ? fixed(d) : s);
  }
  // The shorter of the two, fixed on a tie.
  return put(first, last, f.size() <= s.size() ? f : s);
}

std::from_chars_result from_fast_float(const char* first, const char* last, auto& value,
                                       std::chars_format format) {
  fast_float::chars_format read = fast_float::chars_format::general;
  if (format == std::chars_format::fixed) read = fast_float::chars_format::fixed;
  if (format == std::chars_format::scientific) read = fast_float::chars_format::scientific;
  auto number = value;
  const auto [end, error] = fast_float::from_chars(first, last, number, read);
  if (error != std::errc{}) return {end, error};
  // fast_float gives an infinity or a zero for what is out of range;
  // std::from_chars says so and leaves the value as it was.
  const std::string_view text(first, static_cast<std::size_t>(end - first));
  const std::string_view significand = text.substr(0, text.find_first_of("eE"));
  const bool spelled_infinity = text.find_first_of("iI") != std::string_view::npos;
  if ((std::isinf(number) && !spelled_infinity) ||
      (number == 0 && significand.find_first_of("123456789") != std::string_view::npos)) {
    return {end, std::errc::result_out_of_range};
  }
  value = number;
  return {end, std::errc{}};
}

}  // namespace

std::to_chars_result formatted_chars(char* first, char* last, double value) {
  return shortest_chars(first, last, value, std::nullopt);
}
std::to_chars_result formatted_chars(char* first, char* last, float value) {
  return shortest_chars(first, last, value, std::nullopt);
}
std::to_chars_result formatted_chars(char* first, char* last, double value,
                                     std::chars_format format) {
  return shortest_chars(first, last, value, format);
}
std::to_chars_result formatted_chars(char* first, char* last, float value,
                                     std::chars_format format) {
  return shortest_chars(first, last, value, format);
}

std::to_chars_result formatted_chars(char* first, char* last, double value,
                                     std::chars_format format, int precision) {
  // Both round the exact binary value correctly, as std::to_chars does.
  if (format == std::chars_format::scientific) {
    return put(first, last, fmt::format("{:.{}e}", value, precision));
  }
  if (format == std::chars_format::general) {
    return put(first, last, fmt::format("{:.{}g}", value, precision));
  }
  return put(first, last, fmt::format("{:.{}f}", value, precision));
}

std::from_chars_result read_chars(const char* first, const char* last, double& value,
                                  std::chars_format format) {
  return from_fast_float(first, last, value, format);
}
std::from_chars_result read_chars(const char* first, const char* last, float& value,
                                  std::chars_format format) {
  return from_fast_float(first, last, value, format);
}

}  // namespace houses::text::detail
