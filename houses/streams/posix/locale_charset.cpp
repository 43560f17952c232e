// The console character set of a POSIX locale: UTF-8 as it is, the C locale
// in Mazovia, any other set through iconv.
#include <errno.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>

#include "streams/charset.h"
#include "text/text.h"

namespace houses {
namespace {

std::string through_iconv(std::string_view utf8_text, std::string_view codeset) {
  const std::string target = std::string(codeset) + "//TRANSLIT";
  iconv_t converter = iconv_open(target.c_str(), "UTF-8");
  // musl's iconv (WebAssembly's C library) knows no //TRANSLIT: the set alone.
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    converter = iconv_open(std::string(codeset).c_str(), "UTF-8");
  }
  if (converter == reinterpret_cast<iconv_t>(-1)) return utf8_to_mazovia(utf8_text);

  std::string converted;
  char chunk[512];
  // iconv's interface takes a non-const input pointer but does not write
  // through it.
  char* in = const_cast<char*>(utf8_text.data());
  std::size_t in_left = utf8_text.size();
  while (in_left > 0) {
    char* out = chunk;
    std::size_t out_left = sizeof chunk;
    const std::size_t result = iconv(converter, &in, &in_left, &out, &out_left);
    converted.append(chunk, static_cast<std::size_t>(out - chunk));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A character the set has no form for, even transliterated, or a broken
    // sequence: shown as "?", and the conversion goes on after it.
    converted += '?';
    const std::size_t skip = text::decode_utf8(std::string_view(in, in_left)).length;
    in += skip;
    in_left -= skip;
  }
  // A stateful set may need a closing sequence to return to its initial state.
  for (;;) {
    char* out = chunk;
    std::size_t out_left = sizeof chunk;
    const std::size_t result = iconv(converter, nullptr, nullptr, &out, &out_left);
    converted.append(chunk, static_cast<std::size_t>(out - chunk));
    if (result != static_cast<std::size_t>(-1) || errno != E2BIG) break;
  }
  iconv_close(converter);
  return converted;
}

// The character set part of a locale name: "UTF-8" in "pl_PL.UTF-8@euro".
std::string_view codeset_in_locale_name(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  name.remove_prefix(dot + 1);
  return name.substr(0, name.find('@'));
}

// The locale name that setlocale(LC_CTYPE, "") takes: the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty; null when none is.
const char* ctype_locale_name() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return nullptr;
}

std::string find_console_codeset() {
  const char* name = ctype_locale_name();
  // A name that says UTF-8 settles it, installed or not, without loading the
  // locale (the archive, the alias file and the character tables, at every
  // start). Nothing else here depends on LC_CTYPE: the programs convert
  // their text themselves, and ASCII is classified alike in every locale.
  if (name != nullptr && is_utf8_codeset(codeset_in_locale_name(name))) return "UTF-8";
  if (setlocale(LC_CTYPE, "") == nullptr && name != nullptr) {
    // The locale is not installed. Its name still says what the terminal
    // shows, which is a better guess than the C locale's ASCII.
    const std::string_view codeset = codeset_in_locale_name(name);
    if (!codeset.empty()) return std::string(codeset);
  }
  return nl_langinfo(CODESET);
}

}  // namespace

std::string to_console_charset(std::string_view utf8_text, std::string_view codeset) {
  if (is_utf8_codeset(codeset)) return std::string(utf8_text);
  // The C locale's ASCII, by glibc's name and by musl's (WebAssembly's C
  // library), is shown in Mazovia.
  if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII") {
    return utf8_to_mazovia(utf8_text);
  }
  return through_iconv(utf8_text, codeset);
}

const std::string& console_codeset() {
  static const std::string codeset = find_console_codeset();
  return codeset;
}

std::string to_console_charset(std::string_view utf8_text) {
  return to_console_charset(utf8_text, console_codeset());
}

}  // namespace houses
