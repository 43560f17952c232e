// Writing a real number: the exact decimal expansion of the double is made
// with a small big integer and then rounded half up on its digits, so that
// exact ties always go up (the C library's conversions round them to even).
#include "core/real_format.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace houses {
namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
 public:
  explicit BigDecimal(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // Multiplies by `factor` raised to `count`, in steps whose multiplier stays
  // below 2^32, so that limb * multiplier + carry fits in 64 bits.
  void multiply_by_power(std::uint32_t factor, int steps_per_word, int count) {
    std::uint32_t word = 1;
    for (int i = 0; i < steps_per_word; ++i) word *= factor;
    while (count >= steps_per_word) {
      multiply(word);
      count -= steps_per_word;
    }
    std::uint32_t rest = 1;
    for (int i = 0; i < count; ++i) rest *= factor;
    if (rest != 1) multiply(rest);
  }

  // Decimal digits, without leading zeros ("0" for zero).
  std::string digits() const {
    std::string text = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
      std::string limb = std::to_string(*it);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  std::vector<std::uint32_t> limbs_;
};

// A decimal number digits × 10^(exponent − digits.size() + 1): `exponent` is
// the power of ten of the first digit. No digits means zero.
struct Decimal {
  std::string digits;
  std::int64_t exponent = 0;
};

// The exact decimal value of a finite, positive double.
Decimal exact_decimal(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int binary_exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    binary_exponent = biased - 1075;
  }
  // Fewer factors to multiply by; the value stays mantissa × 2^binary_exponent.
  const int spare_zeros = std::countr_zero(mantissa);
  mantissa >>= spare_zeros;
  binary_exponent += spare_zeros;

  BigDecimal number(mantissa);
  std::int64_t point_from_right = 0;
  if (binary_exponent >= 0) {
    number.multiply_by_power(2, 31, binary_exponent);
  } else {
    // m × 2^-n = m × 5^n / 10^n.
    number.multiply_by_power(5, 13, -binary_exponent);
    point_from_right = -binary_exponent;
  }
  Decimal result;
  result.digits = number.digits();
  result.exponent = static_cast<std::int64_t>(result.digits.size()) - 1 - point_from_right;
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

}  // namespace houses
