#include "core/notation.h"

#include <cmath>
#include <limits>

namespace houses {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the decompositions are exact only in 80-bit extended precision");

using ld = long double;

constexpr std::string_view kSignsSpaced[12] = {" Ar ", " Ta ", " Ge ", " Cn ", " Le ", " Vi ",
                                               " Li ", " Sc ", " Sg ", " Cp ", " Aq ", " Pi "};

// Minutes and tenths are scaled by these 4-byte constants.
constexpr float kSixty = 60.0f;
constexpr float kTen = 10.0f;

}  // namespace

std::string_view sign_spaced(int j) { return kSignsSpaced[j]; }
std::string_view sign_bare(int j) { return kSignsSpaced[j].substr(1, 2); }

ZodiacalForm zodiacal_form(double x, Minutes minutes) {
  if (!(x >= 0 && x < 360)) return {false, 0, 0, 0, 0};
  // x - h has at most 53 significant bits, times 60 at most 59 and times 10
  // at most 63: all of it is exact in the 64-bit mantissa.
  auto h = static_cast<std::int16_t>(std::floor(x));
  const ld in_minutes = (ld{x} - h) * kSixty;
  auto m = static_cast<std::int16_t>(std::floor(in_minutes));
  auto s1 = static_cast<std::int16_t>((in_minutes - m) * kTen);
  if (minutes == Minutes::kRounded && s1 >= 5) {
    if (++m == 60) {
      m = 0;
      ++h;
    }
  }
  std::int16_t j = 0;
  while (h >= 30) {
    h -= 30;
    ++j;
  }
  if (minutes == Minutes::kRounded && j == 12) j = 0;
  return {true, j, h, m, s1};
}

ClockForm clock_form(double t) {
  if (!(t >= 0 && t < 32768)) return {false, 0, 0, 0};
  auto h = static_cast<std::int16_t>(std::floor(t));
  const ld in_minutes = (ld{t} - h) * kSixty;
  auto m = static_cast<std::int16_t>(in_minutes);
  auto s = static_cast<float>((in_minutes - m) * kSixty);
  return {true, h, m, s};
}

}  // namespace houses
