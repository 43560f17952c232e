#include "drawing/detail/text_box.h"

#include <array>

#include "text/text.h"

namespace houses::drawing::detail {
namespace {

// Advance widths in parts of the font size, rounded up from the widest of
// the usual sans-serif faces.
constexpr double advance(char32_t c) {
  if (c == ' ') return 0.33;
  if (c >= '0' && c <= '9') return 0.64;
  if (c == 'i' || c == 'l' || c == 'j' || c == 'I' || c == '.' || c == ',' || c == ':' ||
      c == '\'' || c == '|' || c == '!')
    return 0.34;
  if (c == 'm' || c == 'w') return 0.98;
  if (c == 'M' || c == 'W') return 1.0;
  if (c >= 'a' && c <= 'z') return 0.64;
  if (c >= 'A' && c <= 'Z') return 0.78;
  if (c == U'°' || c == U'′' || c == U'″') return 0.5;
  return 0.8;  // other letters (Polish ones among them) and signs
}

// The advances of the ASCII characters, looked up without the tests.
constexpr auto kAsciiAdvances = [] {
  std::array<double, 128> advances{};
  for (char32_t c = 0; c < 128; ++c) advances[c] = advance(c);
  return advances;
}();

}  // namespace

double text_width(std::string_view text, double font_size, bool bold) {
  double width = 0;
  // Measured as shown: a malformed byte as U+FFFD (append_escaped).
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      width += kAsciiAdvances[byte];
      ++at;
    } else {
      const text::Utf8Character c = text::decode_utf8(text.substr(at));
      width += advance(c.code);
      at += c.length;
    }
  }
  return width * font_size * (bold ? kBoldWidening : 1.0);
}

Box text_box(std::string_view text, double font_size, bool bold, double x, double baseline,
             Anchor anchor) {
  const double width = text_width(text, font_size, bold);
  const double left = anchor == Anchor::kStart    ? x
                      : anchor == Anchor::kMiddle ? x - width / 2
                                                  : x - width;
  return {left, baseline - kAscent * font_size, left + width, baseline + kDescent * font_size};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace houses::drawing::detail
