#include "streams/diagnostics.h"

#include <string.h>

#include <cstdio>
#include <string>

#include "streams/charset.h"
#include "streams/console_text.h"
#include "text/text.h"

namespace houses {
namespace {

// The text with every unprintable character (but line breaks, where they
// are kept) and every byte that is not UTF-8 escaped; at most `longest`
// characters of it, "…" after a cut.
std::string escaped(std::string_view text, std::size_t longest, bool keep_line_breaks) {
  std::string shown;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == longest) return shown + "…";
    const text::Utf8Character character = text::decode_utf8(text);
    char escape[16];
    if (!character.valid) {
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[0]));
      shown += escape;
    } else if (text::is_unprintable(character.code) &&
               !(keep_line_breaks && character.code == '\n')) {
      if (character.code < 0x80) {
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(character.code));
      } else {
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character.code));
      }
      shown += escape;
    } else {
      shown.append(text.substr(0, character.length));
    }
    text.remove_prefix(character.length);
    ++characters;
  }
  return shown;
}

}  // namespace

std::string echoed(std::string_view value) { return escaped(value, kLongestEchoedValue, false); }

void report_error(std::string_view program, std::string_view utf8_text) {
  std::string line(program);
  line += ": ";
  // The message's own line breaks (a list of places) stay; the values in it
  // were escaped where they were put in (echoed()).
  line += escaped(utf8_text, std::string::npos, true);
  line += "\n";
  show_on_standard_error(line);
}

void show_on_standard_error(std::string_view utf8_text) {
  // Nowhere left to say it if the write fails.
  console_text::write(console_text::Stream::kError, to_console_charset(utf8_text));
}

std::string wrong_value_text(std::string_view value, std::string_view why) {
  return "nieprawidłowa wartość \"" + echoed(value) + "\"; " + std::string(why);
}

std::string system_reason(int error) { return strerror(error); }

}  // namespace houses
