#include "drawing/detail/svg_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/text.h"

namespace houses::drawing::detail {

char* write_number(char* at, double value) {
  // Half a unit of the last decimal written: anything smaller is a zero,
  // written without a sign ("0.00", never "-0.00"; the double nearest 0.005
  // lies above it, so that nothing from it on rounds to zero).
  if (std::fabs(value) < 0.005) value = 0;
  return text::write_fixed(at, value, 2);
}

void append_number(std::string& out, double value) {
  char number[text::kMaxFixedLength];
  out.append(number, static_cast<std::size_t>(write_number(number, value) - number));
}

void append_escaped(std::string& out, std::string_view text) {
  // What needs no change is appended a stretch at a time.
  std::size_t kept = 0;  // the start of the stretch not yet appended
  std::size_t at = 0;
  const auto replace = [&](std::string_view with, std::size_t length) {
    out.append(text.substr(kept, at - kept));
    out.append(with);
    at += length;
    kept = at;
  };
  while (at < text.size()) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '&' && c != '<' && c != '>' && c != '"') {
      ++at;
      continue;
    }
    switch (c) {
      case '&':
        replace("&amp;", 1);
        break;
      case '<':
        replace("&lt;", 1);
        break;
      case '>':
        replace("&gt;", 1);
        break;
      case '"':
        replace("&quot;", 1);
        break;
      default:
        if (byte < 0x20) {
          // Control characters have no place in XML text: a space stands in.
          replace(" ", 1);
        } else {
          // Display text: a malformed byte shows as U+FFFD; a character
          // XML refuses (U+FFFE, U+FFFF) or that drives the screen (C1
          // controls, reordering marks) as a space.
          const text::Utf8Character character = text::decode_utf8(text.substr(at));
          if (!character.valid) {
            replace(text::kReplacementUtf8, character.length);
          } else if (text::is_unprintable(character.code)) {
            replace(" ", character.length);
          } else {
            at += character.length;
          }
        }
    }
  }
  out.append(text.substr(kept));
}

namespace {

// ` name="value"` at `at` (room for the name and text::kMaxFixedLength
// more); the end of it.
char* put_attribute(char* at, std::string_view name, double value) {
  *at++ = ' ';
  at = std::copy(name.begin(), name.end(), at);
  *at++ = '=';
  *at++ = '"';
  at = write_number(at, value);
  *at++ = '"';
  return at;
}

}  // namespace

void append_attribute(std::string& out, std::string_view name, double value) {
  // Appended at once: the wheel has thousands of these.
  constexpr std::size_t kShortName = 16;
  if (name.size() > kShortName) {
    out.push_back(' ');
    out.append(name);
    out.append("=\"");
    append_number(out, value);
    out.push_back('"');
    return;
  }
  char attribute[kShortName + 3 + text::kMaxFixedLength + 1];
  out.append(attribute,
             static_cast<std::size_t>(put_attribute(attribute, name, value) - attribute));
}

namespace {

// Room for one numeric attribute of the elements below.
constexpr std::size_t kAttributeRoom = 8 + text::kMaxFixedLength;

template <std::size_t N>
char* put(char* at, const char (&literal)[N]) {
  std::memcpy(at, literal, N - 1);
  return at + (N - 1);
}

// Attributes up to this long are copied into the element's text on the
// stack, which is then appended at once.
constexpr std::size_t kShortAttributes = 240;
constexpr std::size_t kOpeningRoom = 16 + kShortAttributes;

// `<name attributes` (the attributes may be empty) at `at`, or, when they are
// long, appended to `out` at once; the end of what was written at `at`.
template <std::size_t N>
char* open_element(std::string& out, char* at, const char (&name)[N], std::string_view attributes) {
  if (attributes.size() > kShortAttributes) {
    out.append(name, N - 1);
    out.push_back(' ');
    out.append(attributes);
    return at;
  }
  at = put(at, name);
  if (!attributes.empty()) {
    *at++ = ' ';
    std::memcpy(at, attributes.data(), attributes.size());
    at += attributes.size();
  }
  return at;
}

void append_from(std::string& out, const char* start, const char* end) {
  out.append(start, static_cast<std::size_t>(end - start));
}

}  // namespace

void append_line(std::string& out, std::string_view attributes, Point from, Point to) {
  char element[kOpeningRoom + 4 * kAttributeRoom + 3];
  char* p = open_element(out, element, "<line", attributes);
  p = put_attribute(p, "x1", from.x);
  p = put_attribute(p, "y1", from.y);
  p = put_attribute(p, "x2", to.x);
  p = put_attribute(p, "y2", to.y);
  p = put(p, "/>\n");
  append_from(out, element, p);
}

void append_circle(std::string& out, std::string_view attributes, Point centre, double radius) {
  char element[kOpeningRoom + 3 * kAttributeRoom + 3];
  char* p = open_element(out, element, "<circle", attributes);
  p = put_attribute(p, "cx", centre.x);
  p = put_attribute(p, "cy", centre.y);
  p = put_attribute(p, "r", radius);
  p = put(p, "/>\n");
  append_from(out, element, p);
}

void append_text(std::string& out, std::string_view attributes, Point at, double font_size,
                 bool bold, bool centred, std::string_view text) {
  char element[kOpeningRoom + 3 * kAttributeRoom + 64];
  char* p = open_element(out, element, "<text", attributes);
  p = put_attribute(p, "x", at.x);
  p = put_attribute(p, "y", at.y);
  p = put_attribute(p, "font-size", font_size);
  if (bold) p = put(p, " font-weight=\"bold\"");
  if (centred) p = put(p, " text-anchor=\"middle\"");
  *p++ = '>';
  append_from(out, element, p);
  append_escaped(out, text);
  out.append("</text>\n");
}

}  // namespace houses::drawing::detail
