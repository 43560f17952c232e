/*
 * Turns the text of an orb list into an Orbs value or a Polish error sentence. The parser starts
 * from the default orbs and walks the items from left to right, looking up each name in a table
 * that leads to the field it sets. The first faulty item ends the reading, so no partly filled
 * result is returned. For example, "square=6.5,trine=8" changes two orbs and keeps the other
 * defaults.
 */
#include <array>
#include <charconv>
#include <optional>

#include "aspects/aspekty.h"
#include "text/text.h"

namespace houses::aspects {
namespace {

constexpr double kWidest = 30;  // an orb wider than this admits a different aspect

// Pairs a name with a pointer to the member it sets, so one loop serves all the orbs.
struct OrbName {
  std::string_view name;
  double Orbs::*orb;
};
constexpr std::array<OrbName, 6> kOrbNames = {{{"conjunction", &Orbs::conjunction},
                                               {"opposition", &Orbs::opposition},
                                               {"square", &Orbs::square},
                                               {"trine", &Orbs::trine},
                                               {"sextile", &Orbs::sextile},
                                               {"luminaries", &Orbs::luminaries}}};

std::string quoted(std::string_view text) {
  std::string q(1, '"');
  q.append(text);
  q.push_back('"');
  return q;
}

// Digits, optionally a point and more digits: nothing else (no sign, no
// exponent, no spaces).
std::optional<double> degrees(std::string_view text) {
  std::size_t digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // The digit count is tested first, so front() and back() are not reached for empty text. "7."
  // and ".5" are refused, "7.5" and "07" pass.
  if (digits == 0 || points > 1 || text.front() == '.' || text.back() == '.') return std::nullopt;
  double value = 0;
  const auto [end, error] = text::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, and a number outside the range of a double is refused as
  // well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::variant<Orbs, std::string> parse_orbs(std::string_view text) {
  Orbs orbs;
  std::array<bool, kOrbNames.size()> given{};
  if (text.empty()) return std::string("pusta lista orbów");
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma the position is npos and substr takes all that is left. After a trailing
    // comma the next item is empty and is refused for lacking "=".
    const std::string_view item = text.substr(0, comma);
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
      return "element " + quoted(item) + " nie ma postaci nazwa=stopnie";
    }
    const std::string_view name = item.substr(0, equals);
    std::size_t k = 0;
    while (k < kOrbNames.size() && kOrbNames[k].name != name) ++k;
    if (k == kOrbNames.size()) {
      return "nieznany aspekt " + quoted(name) +
             "; dozwolone: conjunction, opposition, square, trine, sextile, luminaries";
    }
    if (given[k]) return "orb " + quoted(name) + " podany dwa razy";
    given[k] = true;
    const std::optional<double> value = degrees(item.substr(equals + 1));
    // Only the upper bound needs testing, because degrees() accepts no sign.
    if (!value || *value > kWidest) {
      return "orb " + quoted(name) + ": nieprawidłowa wartość " + quoted(item.substr(equals + 1)) +
             "; dozwolone stopnie od 0 do 30, np. 7.5";
    }
    orbs.*kOrbNames[k].orb = *value;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return orbs;
}

}  // namespace houses::aspects
