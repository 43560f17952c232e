/*
 * Turns option text into checked values, or into an empty optional when the text breaks a rule.
 * Ranges and years share one helper for whole numbers, which must use up its entire text, so stray
 * characters refuse the value. Nothing is printed here; the caller words the message.
 */
#include "latsheet/option_values.h"
#include "text/text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace houses::latsheet {
namespace {

// A whole number filling all of `text`, with an optional sign.
std::optional<int> whole_number(std::string_view text) {
  // std::from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DegreeRange> parse_degree_range(std::string_view text, int lowest, int highest,
                                              bool circle) {
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(':', first + 1);
  const std::optional<int> from = whole_number(text.substr(0, first));
  // Without a second colon `second` is npos and the length is huge; substr cuts it at the end of
  // the text, so "0:60" gives "60".
  const std::optional<int> to = whole_number(text.substr(first + 1, second - first - 1));
  std::optional<int> step = 1;
  if (second != std::string_view::npos) {
    const std::string_view step_text = text.substr(second + 1);
    // whole_number() would accept "+2", but a step takes no sign.
    if (step_text.empty() || step_text.front() == '-' || step_text.front() == '+') {
      return std::nullopt;
    }
    step = whole_number(step_text);
  }
  if (!from || !to || !step) return std::nullopt;
  if (*from < lowest || *to > highest || *from > highest || *to < lowest || *step < 1) {
    return std::nullopt;
  }
  if (*from <= *to) return DegreeRange{*from, *to, *step};
  if (!circle || lowest != 0) return std::nullopt;
  // For 350:10 with highest 359 the turn is 360, so count() gives (10 - 350 + 360) / 1 + 1 = 21.
  return DegreeRange{*from, *to, *step, highest + 1};
}

std::optional<double> parse_obliquity_degrees(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = text::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  if (!std::isfinite(value) || !(value > 0 && value < 90)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> parse_year(std::string_view text) {
  const std::optional<int> year = whole_number(text);
  if (!year || *year < kFirstYear || *year > kLastYear) return std::nullopt;
  return static_cast<std::int16_t>(*year);
}

}  // namespace houses::latsheet
