// Fuzz target: format_real against the slow reference writer, for a double,
// a float widened to double and a short binary fraction (where exact ties
// are common), all taken from the input bytes with one precision; and the
// fixed form with up to six decimals against the library's characters.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "real_format_reference.h"
#include "text/text.h"

namespace {

void check(double value, int precision) {
  const std::string text = houses::text::format_real(value, precision);
  const std::string expected = houses::fuzz::reference_format_real(value, precision);
  if (text != expected) {
    std::fprintf(stderr, "format_real(%a, %d) gave \"%s\", expected \"%s\"\n", value, precision,
                 text.c_str(), expected.c_str());
    std::abort();
  }
}

void check_fixed(double value) {
  for (int decimals = 0; decimals <= 6; ++decimals) {
    char written[houses::text::kMaxFixedLength];
    char expected[houses::text::kMaxFixedLength];
    const std::string text(written, houses::text::write_fixed(written, value, decimals));
    const std::string library(expected,
                              houses::text::to_chars(expected, expected + sizeof expected, value,
                                                     std::chars_format::fixed, decimals)
                                  .ptr);
    if (text != library) {
      std::fprintf(stderr, "write_fixed(%a, %d) gave \"%s\", the library \"%s\"\n", value, decimals,
                   text.c_str(), library.c_str());
      std::abort();
    }
  }
}

void check_all(double value, int precision) {
  check(value, precision);
  check_fixed(value);
}

}  // namespace

// Input: 8 bytes of a double, 4 bytes of a float, 1 precision byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 13) return 0;
  double wide;
  float narrow;
  std::uint32_t narrow_bits;
  std::memcpy(&wide, data, sizeof wide);
  std::memcpy(&narrow, data + 8, sizeof narrow);
  std::memcpy(&narrow_bits, data + 8, sizeof narrow_bits);
  // Mostly the small precisions the programs use, sometimes 0 or less
  // (meaning 6) and sometimes long ones.
  const int precision = data[12] < 200 ? data[12] % 10 : data[12] - 210;

  check_all(wide, precision);
  check_all(static_cast<double>(narrow), precision);
  // Up to 24 bits over a power of two up to 2^63: few digits, many ties.
  const double fraction = std::ldexp(static_cast<double>(narrow_bits & 0xFFFFFF),
                                     -static_cast<int>((narrow_bits >> 24) & 63));
  check_all((narrow_bits & 0x40000000) ? -fraction : fraction, precision);
  return 0;
}
