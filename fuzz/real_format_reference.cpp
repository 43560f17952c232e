// The reference writer: the C library's "%.1100e" gives every digit of a
// double exactly (no double has that many), the digits are laid out by their
// power of ten, and rounding is done literally: add half a unit of the last
// place kept, carry, and cut off what lies below.
#include "real_format_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace houses::fuzz {
namespace {

constexpr int kFractionDigits = 1100;
constexpr int kLowestPower = -1500;
constexpr int kHighestPower = 420;

class DigitsByPower {
 public:
  DigitsByPower() : digits_(kHighestPower - kLowestPower + 1, 0) {}
  int& operator[](int power) {
    if (power < kLowestPower || power > kHighestPower) std::abort();
    return digits_[static_cast<std::size_t>(power - kLowestPower)];
  }

 private:
  std::vector<int> digits_;
};

}  // namespace

std::string reference_format_real(double value, int precision) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return std::signbit(value) ? "-inf" : "inf";
  if (value == 0) return "0";
  if (precision > 100) std::abort();
  const int places = precision > 0 ? precision : 6;
  const std::string sign = std::signbit(value) ? "-" : "";

  char text[kFractionDigits + 16];
  const int length = std::snprintf(text, sizeof text, "%.*e", kFractionDigits, std::fabs(value));
  if (length <= 0 || length >= static_cast<int>(sizeof text)) std::abort();
  if (text[1] != '.' || text[kFractionDigits + 2] != 'e') std::abort();
  const int exponent = std::atoi(text + kFractionDigits + 3);

  DigitsByPower at;
  at[exponent] = text[0] - '0';
  for (int i = 1; i <= kFractionDigits; ++i) at[exponent - i] = text[i + 1] - '0';

  const bool fixed = exponent >= -4 && exponent <= places;
  const int last = fixed ? -places : exponent - places;
  at[last - 1] += 5;
  for (int power = last - 1; at[power] >= 10; ++power) {
    at[power] -= 10;
    at[power + 1] += 1;
  }
  for (int power = kLowestPower; power < last; ++power) at[power] = 0;
  int top = kHighestPower;
  while (top >= last && at[top] == 0) --top;

  std::string result = sign;
  std::string fraction;
  if (fixed) {
    if (top < 0) result += '0';
    for (int power = top; power >= 0; --power) result += static_cast<char>('0' + at[power]);
    for (int power = -1; power >= -places; --power) fraction += static_cast<char>('0' + at[power]);
  } else {
    if (top < last) std::abort();  // a non-zero value cannot round to zero here
    result += static_cast<char>('0' + at[top]);
    for (int power = top - 1; power >= top - places; --power) {
      fraction += static_cast<char>('0' + at[power]);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) result += "." + fraction;
  if (!fixed) {
    char power_text[16];
    std::snprintf(power_text, sizeof power_text, "e%+03d", top);
    result += power_text;
  }
  return result;
}

}  // namespace houses::fuzz
