// The values of --orbs: any text is either refused with a message or read
// as orbs from 0 to 30 degrees, and orbs written back in the option's own
// form read as the same orbs. find_aspects then finds each pair at most
// once, within its orb.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "aspects/aspekty.h"
#include "text/text.h"

using namespace houses::aspects;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// The shortest fixed form: an orb is at most 30, but may be as small as the
// smallest double, whose fixed form has about 330 digits after the point.
std::string shortest(double value) {
  char buffer[512];
  return std::string(
      buffer, houses::text::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = parse_orbs(text);
  if (const std::string* message = std::get_if<std::string>(&parsed)) {
    check(!message->empty());
    return 0;
  }
  const Orbs& orbs = std::get<Orbs>(parsed);
  const double all[] = {orbs.conjunction, orbs.opposition, orbs.square,
                        orbs.trine,       orbs.sextile,    orbs.luminaries};
  for (double orb : all) check(orb >= 0 && orb <= 30);
  const std::string again =
      "conjunction=" + shortest(orbs.conjunction) + ",opposition=" + shortest(orbs.opposition) +
      ",square=" + shortest(orbs.square) + ",trine=" + shortest(orbs.trine) +
      ",sextile=" + shortest(orbs.sextile) + ",luminaries=" + shortest(orbs.luminaries);
  const auto reread = parse_orbs(again);
  check(std::holds_alternative<Orbs>(reread));
  const Orbs& same = std::get<Orbs>(reread);
  check(same.conjunction == orbs.conjunction && same.opposition == orbs.opposition &&
        same.square == orbs.square && same.trine == orbs.trine && same.sextile == orbs.sextile &&
        same.luminaries == orbs.luminaries);

  // Points from the rest of the bytes, each pair found once and within its orb.
  std::vector<Point> points;
  for (std::size_t i = 0; i + 1 < size && points.size() < 12; i += 2) {
    points.push_back({(data[i] * 256 + data[i + 1]) / 182.0, data[i] / 16.0 - 8, data[i] % 5 == 0});
  }
  std::size_t last_a = 0, last_b = 0;
  bool first = true;
  for (const Aspect& a : find_aspects(points, orbs)) {
    check(a.a < a.b && a.b < points.size());
    check(first || a.a > last_a || (a.a == last_a && a.b > last_b));
    first = false;
    last_a = a.a;
    last_b = a.b;
    check(a.separation >= 0 && a.separation <= 180);
    const bool luminary = points[a.a].luminary || points[a.b].luminary;
    check(a.orb <= orbs.of(a.kind) + (luminary ? orbs.luminaries : 0));
  }
  return 0;
}
