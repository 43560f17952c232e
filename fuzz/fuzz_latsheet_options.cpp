// The values of latsheet's options: any text is either refused or read as a
// range, obliquity or year within its bounds, and a range read back from its
// own canonical form is the same range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "latsheet/option_values.h"

using namespace houses::latsheet;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void check_range(std::string_view text, int lowest, int highest, bool circle = false) {
  const auto range = parse_degree_range(text, lowest, highest, circle);
  if (!range) return;
  check(range->from >= lowest && range->to <= highest && range->from <= highest &&
        range->to >= lowest);
  check(range->from <= range->to || (circle && range->turn == highest + 1));
  check(range->step >= 1 && range->count() >= 1);
  // Every value lies within the bounds, and the last one is at most `to`
  // degrees past `from` along the range.
  for (int k = 0; k < range->count(); ++k) {
    check(range->at(k) >= lowest && range->at(k) <= highest);
  }
  const int last = range->at(range->count() - 1);
  check(range->from <= range->to ? last <= range->to : (last >= range->from || last <= range->to));
  const std::string canonical = std::to_string(range->from) + ":" + std::to_string(range->to) +
                                ":" + std::to_string(range->step);
  check(parse_degree_range(canonical, lowest, highest, circle) == range);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_range(text, -89, 89);
  check_range(text, 0, 359);
  check_range(text, 0, 359, true);  // sidereal times, on the circle
  if (const auto degrees = parse_obliquity_degrees(text)) check(*degrees > 0 && *degrees < 90);
  if (const auto year = parse_year(text)) check(*year >= kFirstYear && *year <= kLastYear);
  return 0;
}
