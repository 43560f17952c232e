// Writing a real number: the exact decimal expansion of the double comes
// from std::to_chars and is then rounded half up on its digits, so that exact
// ties always go up (the library's own rounding takes them to even).
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "text/text.h"

namespace houses::text {
namespace {

// A decimal number digits × 10^(exponent − digits.size() + 1): `exponent` is
// the power of ten of the first digit. No digits means zero.
struct Decimal {
  std::string digits;
  std::int64_t exponent = 0;
};

// Enough significant digits for the exact expansion of any double: the
// longest, those of the subnormals just below the smallest normal number,
// have 767.
constexpr int kAllDigits = 767;

// The exact decimal value of a finite, positive double. std::to_chars with
// a precision rounds correctly, so with more digits than the expansion has
// it rounds nothing and gives the expansion itself (padded with zeros).
Decimal exact_decimal(double magnitude) {
  // "d.ddd…e-ddd": one digit, the point, the rest of the digits, the exponent.
  std::array<char, kAllDigits + 16> text;
  [[maybe_unused]] const auto [end, error] =
      to_chars(text.data(), text.data() + text.size(), magnitude,
                    std::chars_format::scientific, kAllDigits - 1);
  assert(error == std::errc{});
  const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
  const std::size_t e = written.find('e');
  Decimal result;
  result.digits.reserve(kAllDigits);
  result.digits += written[0];
  result.digits.append(written.substr(2, e - 2));
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  const std::string_view power = written.substr(e + 1);
  const bool negative = power[0] == '-';
  int magnitude_of_power = 0;
  std::from_chars(power.data() + 1, power.data() + power.size(), magnitude_of_power);
  result.exponent = negative ? -magnitude_of_power : magnitude_of_power;
  return result;
}

// Rounds half up so that the last digit kept has the power of ten `last`.
Decimal round_half_up(const Decimal& exact, std::int64_t last) {
  const std::int64_t available = static_cast<std::int64_t>(exact.digits.size());
  const std::int64_t keep = exact.exponent - last + 1;
  Decimal result;
  if (keep < 0) return result;  // below half a unit: zero
  if (keep == 0) {
    if (exact.digits[0] >= '5') result = {"1", last};
    return result;
  }
  result.exponent = exact.exponent;
  result.digits = exact.digits.substr(0, static_cast<std::size_t>(std::min(keep, available)));
  if (keep > available) {
    result.digits.append(static_cast<std::size_t>(keep - available), '0');
    return result;
  }
  if (keep == available || exact.digits[static_cast<std::size_t>(keep)] < '5') return result;
  // Add one unit of the last place, carrying through nines.
  std::int64_t i = keep - 1;
  while (i >= 0 && result.digits[static_cast<std::size_t>(i)] == '9') {
    result.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++result.digits[static_cast<std::size_t>(i)];
  } else {
    result.digits.insert(result.digits.begin(), '1');
    ++result.exponent;
  }
  return result;
}

// Appends "." and `fraction` without its trailing zeros, or nothing when
// only zeros are left.
void append_fraction(std::string& text, std::string_view fraction) {
  const std::size_t end = fraction.find_last_not_of('0');
  if (end == std::string_view::npos) return;
  text += '.';
  text.append(fraction.substr(0, end + 1));
}

// Fixed-point form with `precision` digits after the point before trimming.
std::string fixed_form(const Decimal& exact, int precision) {
  const Decimal rounded = round_half_up(exact, -precision);
  if (rounded.digits.empty()) return "0";
  std::string text;
  std::string fraction;
  if (rounded.exponent < 0) {
    text = "0";
    fraction.assign(static_cast<std::size_t>(-rounded.exponent - 1), '0');
    fraction += rounded.digits;
  } else {
    const auto integer_digits = static_cast<std::size_t>(rounded.exponent + 1);
    text = rounded.digits.substr(0, integer_digits);
    fraction = rounded.digits.substr(integer_digits);
  }
  append_fraction(text, fraction);
  return text;
}

// Exponent form: a mantissa in [1, 10) with `precision` digits after its
// point before trimming, "e", the sign and at least two exponent digits.
std::string exponent_form(const Decimal& exact, int precision) {
  const Decimal rounded = round_half_up(exact, exact.exponent - precision);
  std::string text(1, rounded.digits[0]);
  // After a carry to a new leading digit all other digits are zeros.
  append_fraction(text, std::string_view(rounded.digits).substr(1));
  text += rounded.exponent < 0 ? "e-" : "e+";
  const std::string power =
      std::to_string(rounded.exponent < 0 ? -rounded.exponent : rounded.exponent);
  if (power.size() < 2) text += '0';
  text += power;
  return text;
}

}  // namespace

std::string format_real(double value, int precision) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  if (precision <= 0) precision = 6;
  const std::string sign = value < 0 ? "-" : "";
  const Decimal exact = exact_decimal(std::fabs(value));
  // A double has at most 767 significant digits and none below 10^-1074, so
  // rounding to more places than that changes nothing once zeros are trimmed.
  constexpr int kMoreThanAnyExpansion = 1100;
  const int places = std::min(precision, kMoreThanAnyExpansion);
  if (exact.exponent >= -4 && exact.exponent <= precision) {
    return sign + fixed_form(exact, places);
  }
  return sign + exponent_form(exact, places);
}

}  // namespace houses::text
