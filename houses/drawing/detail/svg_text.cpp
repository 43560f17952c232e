#include "drawing/detail/svg_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/text.h"

namespace houses::drawing::detail {

namespace {

// The number of append_number written at `at` (room for text::kMaxFixedLength
// characters); the end of it.
char* write_number(char* at, double value) {
  // Half a unit of the last decimal written: anything smaller is a zero.
  if (std::fabs(value) < 0.005) value = 0;
  char* end = text::write_fixed(at, value, 2);
  if (std::string_view(at, static_cast<std::size_t>(end - at)) == "-0.00") {
    std::memmove(at, at + 1, 4);
    --end;
  }
  return end;
}

}  // namespace

void append_number(std::string& out, double value) {
  char number[text::kMaxFixedLength];
  out.append(number, static_cast<std::size_t>(write_number(number, value) - number));
}

void append_escaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const char c = text.front();
    std::size_t length = 1;
    switch (c) {
      case '&':
        out.append("&amp;");
        break;
      case '<':
        out.append("&lt;");
        break;
      case '>':
        out.append("&gt;");
        break;
      case '"':
        out.append("&quot;");
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          // Control characters have no place in XML text: a space stands in.
          out.push_back(' ');
        } else {
          // Display text: a malformed byte shows as U+FFFD; a character
          // XML refuses (U+FFFE, U+FFFF) or that drives the screen (C1
          // controls, reordering marks) as a space.
          const text::Utf8Character character = text::decode_utf8(text);
          length = character.length;
          if (!character.valid) {
            out.append(text::kReplacementUtf8);
          } else if (text::is_unprintable(character.code)) {
            out.push_back(' ');
          } else {
            out.append(text.substr(0, length));
          }
        }
    }
    text.remove_prefix(length);
  }
}

void append_attribute(std::string& out, std::string_view name, double value) {
  // ` name="` and `"` around the number, appended at once: the wheel has
  // thousands of these.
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
  char* p = attribute;
  *p++ = ' ';
  p = std::copy(name.begin(), name.end(), p);
  *p++ = '=';
  *p++ = '"';
  p = write_number(p, value);
  *p++ = '"';
  out.append(attribute, static_cast<std::size_t>(p - attribute));
}

namespace {

void open_element(std::string& out, std::string_view name, std::string_view attributes) {
  out.push_back('<');
  out.append(name);
  if (!attributes.empty()) {
    out.push_back(' ');
    out.append(attributes);
  }
}

}  // namespace

void append_line(std::string& out, std::string_view attributes, Point from, Point to) {
  open_element(out, "line", attributes);
  append_attribute(out, "x1", from.x);
  append_attribute(out, "y1", from.y);
  append_attribute(out, "x2", to.x);
  append_attribute(out, "y2", to.y);
  out.append("/>\n");
}

void append_circle(std::string& out, std::string_view attributes, Point centre, double radius) {
  open_element(out, "circle", attributes);
  append_attribute(out, "cx", centre.x);
  append_attribute(out, "cy", centre.y);
  append_attribute(out, "r", radius);
  out.append("/>\n");
}

void append_text(std::string& out, std::string_view attributes, Point at, double font_size,
                 bool bold, bool centred, std::string_view text) {
  open_element(out, "text", attributes);
  append_attribute(out, "x", at.x);
  append_attribute(out, "y", at.y);
  append_attribute(out, "font-size", font_size);
  if (bold) out.append(" font-weight=\"bold\"");
  if (centred) out.append(" text-anchor=\"middle\"");
  out.push_back('>');
  append_escaped(out, text);
  out.append("</text>\n");
}

}  // namespace houses::drawing::detail
