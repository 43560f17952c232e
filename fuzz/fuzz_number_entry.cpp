// Fuzz target: arbitrary bytes as one typed line. Both parsers must not
// crash, must accept exactly the lines that are numbers in range, and must
// give the value the line stands for.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/detail/number_entry.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view line) {
  // The %.*s stops at a NUL byte inside the line, so the size shows when the printed text is cut
  // short.
  std::fprintf(stderr, "%s for the line \"%.*s\" (%zu bytes)\n", what,
               static_cast<int>(line.size()), line.data(), line.size());
  std::abort();
}

// The line less one final CR and the spaces and tabs around it; nothing for
// a line too long to be an entry.
std::string_view core_of(std::string_view line) {
  // The CR goes before the length is measured, so a line of exactly kMaxEntryLength characters
  // followed by CR still counts as an entry.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > houses::kMaxEntryLength) return {};
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// True for empty text as well, so callers that need a digit test for emptiness themselves.
bool all_digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Takes off one sign at most: "+-5" leaves "-5", which then fails the digit test.
std::string_view without_sign(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return text;
}

bool is_int_text(std::string_view text) {
  const std::string_view digits = without_sign(text);
  return !digits.empty() && all_digits(digits);
}

// [sign] digits [point digits] [e [sign] digits], digits beside the point.
bool is_real_text(std::string_view text) {
  const std::size_t e = text.find_first_of("eE");
  // Without an exponent e is npos, and substr(0, e) takes the whole text.
  std::string_view mantissa = without_sign(text.substr(0, e));
  if (e != std::string_view::npos) {
    const std::string_view power = without_sign(text.substr(e + 1));
    if (power.empty() || !all_digits(power)) return false;
  }
  const std::size_t point = mantissa.find_first_of(".,");
  if (point != std::string_view::npos) {
    // A second point or comma lands in this part and fails the digit test, so "1.2.3" is refused.
    const std::string_view after = mantissa.substr(point + 1);
    if (!all_digits(after)) return false;
    // "5." and ".5" are numbers, but a point with no digits on either side is not.
    if (point == 0 && after.empty()) return false;
    mantissa = mantissa.substr(0, point);
  }
  // The integer part may be empty only if there was a point: ".5" passes, "e5" does not.
  return all_digits(mantissa) && (!mantissa.empty() || point != std::string_view::npos);
}

void check_int(std::string_view line) {
  const std::optional<std::int16_t> value = houses::parse_int_entry(line);
  const std::string_view text = core_of(line);
  bool expected = is_int_text(text);
  long long number = 0;
  if (expected) {
    // The view has no terminating NUL, which strtoll needs. errno is cleared first because strtoll
    // sets it on overflow but never resets it.
    const std::string copy(text);
    errno = 0;
    number = std::strtoll(copy.c_str(), nullptr, 10);
    expected = errno != ERANGE && number >= -32768 && number <= 32767;
  }
  if (value.has_value() != expected) fail(expected ? "int entry rejected" : "int accepted", line);
  if (!value) return;
  if (*value != number) fail("int entry has a wrong value", line);
  if (houses::parse_int_entry(std::to_string(*value)) != value)
    fail("int does not round-trip", line);
}

void check_float(std::string_view line) {
  const std::optional<float> value = houses::parse_float_entry(line);
  const std::string_view text = core_of(line);
  bool expected = is_real_text(text);
  float number = 0;
  if (expected) {
    std::string copy(text);
    // strtof in the default C locale reads only a point, while an entry may use a comma.
    for (char& c : copy) c = c == ',' ? '.' : c;
    number = std::strtof(copy.c_str(), nullptr);
    // Overflow gives infinity, so "1e39" must be refused. Underflow stays finite, so "1e-50" must
    // be accepted.
    expected = std::isfinite(number);
  }
  if (value.has_value() != expected) {
    fail(expected ? "real entry rejected" : "real accepted", line);
  }
  if (!value) return;
  // Comparing bytes tells -0 from 0, which == would not.
  if (std::memcmp(&*value, &number, sizeof number) != 0) fail("real entry has a wrong value", line);
  char shortest[32];
  // Nine significant digits are enough to bring back any float exactly: 0.1f is written as
  // 0.100000001 and reads as the same bits.
  std::snprintf(shortest, sizeof shortest, "%.9g", static_cast<double>(*value));
  const std::optional<float> again = houses::parse_float_entry(shortest);
  if (!again || std::memcmp(&*again, &*value, sizeof *value) != 0) {
    fail("real does not round-trip", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  check_int(line);
  check_float(line);
  return 0;
}
