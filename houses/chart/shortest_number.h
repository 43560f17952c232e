// Doubles written for machines: the shortest text that reads back to the
// same double ("0.1", "2448027.0208333335", "1e-07"), by std::to_chars.
#pragma once

#include <charconv>
#include <string>

namespace houses {

// Appends the shortest round-trip text of `value` to `out`. Not-a-number and
// the infinities, which have no such text in JSON or CSV, are the caller's
// to avoid.
inline void append_shortest(std::string& out, double value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

inline std::string shortest(double value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

}  // namespace houses
