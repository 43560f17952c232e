// The values of latsheet's options, read from their text: ranges of whole
// degrees, an obliquity in decimal degrees and a year.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace houses::latsheet {

// Whole degrees from `from` to `to`, both included, every `step` degrees
// (the last value is the highest one not beyond `to`). A range on a circle of
// `turn` degrees may pass through 0: from 350 to 10 on a circle of 360 is
// 350, 351, ..., 359, 0, ..., 10 (`turn` is 0 for a range that does not).
struct DegreeRange {
  int from;
  int to;
  int step;
  int turn = 0;

  int count() const { return (to - from + (to < from ? turn : 0)) / step + 1; }
  int at(int k) const {
    const int value = from + k * step;
    return turn > 0 && value >= turn ? value - turn : value;
  }
  bool operator==(const DegreeRange&) const = default;
};

// "FROM:TO" or "FROM:TO:STEP": whole numbers in decimal, FROM and TO with an
// optional sign, lowest <= FROM, TO <= highest, 1 <= STEP, and FROM <= TO
// unless the values lie on a circle (`circle`: lowest to highest is the whole
// circle, and a range with FROM > TO passes through `lowest`, which must be
// 0). Nothing else is accepted (no spaces, no fractions, no empty fields).
std::optional<DegreeRange> parse_degree_range(std::string_view text, int lowest, int highest,
                                              bool circle = false);

// A decimal number of degrees ("23.4392911", "23"), finite and strictly
// between 0 and 90.
std::optional<double> parse_obliquity_degrees(std::string_view text);

// A year of the astronomical count (0 is 1 BC), kFirstYear..kLastYear.
constexpr int kFirstYear = -9999;
constexpr int kLastYear = 9999;
std::optional<std::int16_t> parse_year(std::string_view text);

}  // namespace houses::latsheet
