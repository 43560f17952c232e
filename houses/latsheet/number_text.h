// Numbers as the table's writers put them down.
#pragma once

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "text/text.h"

namespace houses::latsheet {

// The shortest decimal form that reads back to exactly `value`:
// "23.445833", "1e-05", "138.18198443907386".
using text::append_shortest;
using text::put_shortest;

// A whole number in decimal, at most 11 characters.
inline char* put_integer(char* at, int value) { return std::to_chars(at, at + 12, value).ptr; }

inline void append_integer(std::string& out, int value) {
  char digits[12];
  out.append(digits, put_integer(digits, value));
}

inline char* put_text(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// Characters of `value` in decimal, its sign included.
inline int digit_count(int value) {
  char digits[12];
  return static_cast<int>(put_integer(digits, value) - digits);
}

}  // namespace houses::latsheet
