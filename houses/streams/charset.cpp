#include "streams/charset.h"

#include <cstdint>

namespace houses {
namespace {

struct MazoviaLetter {
  char32_t code;
  unsigned char byte;
};

constexpr MazoviaLetter kMazoviaLetters[] = {
    {U'ą', 0x86}, {U'ć', 0x8D}, {U'ę', 0x91}, {U'ł', 0x92}, {U'ń', 0xA4}, {U'ó', 0xA2},
    {U'ś', 0x9E}, {U'ź', 0xA6}, {U'ż', 0xA7}, {U'Ą', 0x8F}, {U'Ć', 0x95}, {U'Ę', 0x90},
    {U'Ł', 0x9C}, {U'Ń', 0xA5}, {U'Ó', 0xA3}, {U'Ś', 0x98}, {U'Ź', 0xA0}, {U'Ż', 0xA1},
};

char to_mazovia(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  for (const MazoviaLetter& letter : kMazoviaLetters) {
    if (letter.code == code) return static_cast<char>(letter.byte);
  }
  return '?';
}

std::string normalised_name(std::string_view codeset) {
  std::string name;
  for (char c : codeset) {
    if (c == '-' || c == '_') continue;
    name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return name;
}

}  // namespace

Utf8Character decode_utf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = utf8_length(lead);
  if (length == 1) return {lead < 0x80 ? char32_t{lead} : kNotUtf8, 1};
  if (text.size() < static_cast<std::size_t>(length)) return {kNotUtf8, 1};
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_utf8_continuation(byte)) return {kNotUtf8, 1};
    code = (code << 6) | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < kSmallest[length];
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return {kNotUtf8, 1};
  return {code, static_cast<std::size_t>(length)};
}

bool is_unprintable(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;
  if (code >= 0xFDD0 && code <= 0xFDEF) return true;
  if ((code & 0xFFFE) == 0xFFFE) return true;
  return code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

int utf8_length(unsigned char lead) {
  if (lead < 0xC0) return 1;  // ASCII, or a continuation byte out of place
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

std::size_t utf8_character_length(std::string_view text) { return decode_utf8(text).length; }

bool is_utf8_codeset(std::string_view codeset) { return normalised_name(codeset) == "UTF8"; }

std::string utf8_to_mazovia(std::string_view utf8_text) {
  std::string converted;
  converted.reserve(utf8_text.size());
  while (!utf8_text.empty()) {
    const Utf8Character character = decode_utf8(utf8_text);
    converted += character.code == kNotUtf8 ? '?' : to_mazovia(character.code);
    utf8_text.remove_prefix(character.length);
  }
  return converted;
}

}  // namespace houses
