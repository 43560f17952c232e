/*
 * Turns UTF-8 text into single-byte Mazovia and recognises the spellings of the UTF-8 name. The
 * conversion decodes one character at the front of the text, maps it through the letter table and
 * drops the decoded bytes, until nothing is left.
 */
#include "streams/charset.h"

#include "text/text.h"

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

// Folds only a to z, independently of the locale, so "utf_8" and "UTF-8" both become "UTF8".
std::string normalised_name(std::string_view codeset) {
  std::string name;
  for (char c : codeset) {
    if (c == '-' || c == '_') continue;
    name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return name;
}

}  // namespace

bool is_utf8_codeset(std::string_view codeset) { return normalised_name(codeset) == "UTF8"; }

std::string utf8_to_mazovia(std::string_view utf8_text) {
  std::string converted;
  // Enough for the whole result, as each character gives one byte: "ął" is 4 bytes here and 2 in
  // Mazovia.
  converted.reserve(utf8_text.size());
  while (!utf8_text.empty()) {
    const text::Utf8Character character = text::decode_utf8(utf8_text);
    converted += to_mazovia(character.code);  // U+FFFD, a malformed byte too, is '?'
    utf8_text.remove_prefix(character.length);
  }
  return converted;
}

}  // namespace houses
