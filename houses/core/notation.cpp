#include "core/notation.h"

#include <bit>
#include <cmath>
#include <limits>

#include "core/extended.h"

namespace houses {
namespace {

// Minutes and seconds of time are scaled by this 4-byte constant.
constexpr float kSixty = 60.0f;

}  // namespace

ClockForm clock_form(double t) {
  if (!(t >= 0 && t < 32768)) return {false, 0, 0, 0};
  auto h = static_cast<std::int16_t>(std::floor(t));
  const ext in_minutes = (ext{t} - h) * kSixty;
  auto m = static_cast<std::int16_t>(in_minutes);
  auto s = static_cast<float>((in_minutes - m) * kSixty);
  return {true, h, m, s};
}

}  // namespace houses
