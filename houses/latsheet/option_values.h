// The values of latsheet's options, read from their text: ranges of whole
// degrees, an obliquity in decimal degrees and a year.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace houses::latsheet {

// Whole degrees from `from` to `to`, both included, every `step` degrees
// (the last value is the highest one not beyond `to`).
struct DegreeRange {
  int from;
  int to;
  int step;

  int count() const { return (to - from) / step + 1; }
  int at(int k) const { return from + k * step; }
  bool operator==(const DegreeRange&) const = default;
};

// "FROM:TO" or "FROM:TO:STEP": whole numbers in decimal, FROM and TO with an
// optional sign, lowest <= FROM <= TO <= highest, 1 <= STEP. Nothing else is
// accepted (no spaces, no fractions, no empty fields).
std::optional<DegreeRange> parse_degree_range(std::string_view text, int lowest, int highest);

// A decimal number of degrees ("23.4392911", "23"), finite and strictly
// between 0 and 90.
std::optional<double> parse_obliquity_degrees(std::string_view text);

// A year of the astronomical count (0 is 1 BC), kFirstYear..kLastYear.
constexpr int kFirstYear = -9999;
constexpr int kLastYear = 9999;
std::optional<std::int16_t> parse_year(std::string_view text);

}  // namespace houses::latsheet
