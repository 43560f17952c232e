// The console character set on Windows. Texts stay in UTF-8 up to the
// console's writer (console_text.h), which gives a console window UTF-16 and
// a redirected stream the console's code page; named code pages ("CP852")
// are converted by the Windows API.
#include <cstdlib>
#include <string>

#include "streams/charset.h"
#include "streams/windows/code_page.h"

namespace houses {

std::string to_console_charset(std::string_view utf8_text, std::string_view codeset) {
  if (is_utf8_codeset(codeset)) return std::string(utf8_text);
  if (codeset.size() > 2 && (codeset[0] == 'C' || codeset[0] == 'c') &&
      (codeset[1] == 'P' || codeset[1] == 'p')) {
    const std::string number(codeset.substr(2));
    char* end = nullptr;
    const unsigned long code_page = std::strtoul(number.c_str(), &end, 10);
    if (end != number.c_str() && *end == '\0') {
      return windows::to_code_page(utf8_text, static_cast<unsigned>(code_page));
    }
  }
  return utf8_to_mazovia(utf8_text);
}

const std::string& console_codeset() {
  static const std::string codeset = "UTF-8";
  return codeset;
}

std::string to_console_charset(std::string_view utf8_text) {
  return to_console_charset(utf8_text, console_codeset());
}

}  // namespace houses
