#include "text/text.h"

namespace houses::text {
namespace {

// Base letters of U+00C0 to U+024F (Latin-1 Supplement, Latin Extended-A
// and -B); "" keeps the letter as it is (×, ÷ and letters with no base).
constexpr const char* kLatin[] = {
    "a",  "a",  "a",  "a",  "a",  "a",  "ae", "c",   // U+00C0
    "e",  "e",  "e",  "e",  "i",  "i",  "i",  "i",   // U+00C8
    "d",  "n",  "o",  "o",  "o",  "o",  "o",  "",    // U+00D0
    "o",  "u",  "u",  "u",  "u",  "y",  "th", "ss",  // U+00D8
    "a",  "a",  "a",  "a",  "a",  "a",  "ae", "c",   // U+00E0
    "e",  "e",  "e",  "e",  "i",  "i",  "i",  "i",   // U+00E8
    "d",  "n",  "o",  "o",  "o",  "o",  "o",  "",    // U+00F0
    "o",  "u",  "u",  "u",  "u",  "y",  "th", "y",   // U+00F8
    "a",  "a",  "a",  "a",  "a",  "a",  "c",  "c",   // U+0100
    "c",  "c",  "c",  "c",  "c",  "c",  "d",  "d",   // U+0108
    "d",  "d",  "e",  "e",  "e",  "e",  "e",  "e",   // U+0110
    "e",  "e",  "e",  "e",  "g",  "g",  "g",  "g",   // U+0118
    "g",  "g",  "g",  "g",  "h",  "h",  "h",  "h",   // U+0120
    "i",  "i",  "i",  "i",  "i",  "i",  "i",  "i",   // U+0128
    "i",  "i",  "ij", "ij", "j",  "j",  "k",  "k",   // U+0130
    "k",  "l",  "l",  "l",  "l",  "l",  "l",  "l",   // U+0138
    "l",  "l",  "l",  "n",  "n",  "n",  "n",  "n",   // U+0140
    "n",  "n",  "",   "",   "o",  "o",  "o",  "o",   // U+0148
    "o",  "o",  "oe", "oe", "r",  "r",  "r",  "r",   // U+0150
    "r",  "r",  "s",  "s",  "s",  "s",  "s",  "s",   // U+0158
    "s",  "s",  "t",  "t",  "t",  "t",  "t",  "t",   // U+0160
    "u",  "u",  "u",  "u",  "u",  "u",  "u",  "u",   // U+0168
    "u",  "u",  "u",  "u",  "w",  "w",  "y",  "y",   // U+0170
    "y",  "z",  "z",  "z",  "z",  "z",  "z",  "s",   // U+0178
    "b",  "b",  "",   "",   "",   "",   "",   "c",   // U+0180
    "c",  "",   "d",  "",   "",   "",   "",   "",    // U+0188
    "",   "",   "f",  "",   "",   "",   "",   "i",   // U+0190
    "k",  "k",  "l",  "",   "",   "n",  "n",  "",    // U+0198
    "o",  "o",  "",   "",   "p",  "p",  "",   "",    // U+01A0
    "",   "",   "",   "t",  "t",  "t",  "t",  "u",   // U+01A8
    "u",  "",   "",   "y",  "y",  "z",  "z",  "",    // U+01B0
    "",   "",   "",   "",   "",   "",   "",   "",    // U+01B8
    "",   "",   "",   "",   "dz", "dz", "dz", "lj",  // U+01C0
    "lj", "lj", "nj", "nj", "nj", "a",  "a",  "i",   // U+01C8
    "i",  "o",  "o",  "u",  "u",  "u",  "u",  "u",   // U+01D0
    "u",  "u",  "u",  "u",  "u",  "",   "a",  "a",   // U+01D8
    "a",  "a",  "",   "",   "g",  "g",  "g",  "g",   // U+01E0
    "k",  "k",  "o",  "o",  "o",  "o",  "",   "",    // U+01E8
    "j",  "dz", "dz", "dz", "g",  "g",  "",   "",    // U+01F0
    "n",  "n",  "a",  "a",  "",   "",   "",   "",    // U+01F8
    "a",  "a",  "a",  "a",  "e",  "e",  "e",  "e",   // U+0200
    "i",  "i",  "i",  "i",  "o",  "o",  "o",  "o",   // U+0208
    "r",  "r",  "r",  "r",  "u",  "u",  "u",  "u",   // U+0210
    "s",  "s",  "t",  "t",  "",   "",   "h",  "h",   // U+0218
    "",   "",   "",   "",   "z",  "z",  "a",  "a",   // U+0220
    "e",  "e",  "o",  "o",  "o",  "o",  "o",  "o",   // U+0228
    "o",  "o",  "y",  "y",  "",   "",   "",   "",    // U+0230
    "",   "",   "a",  "c",  "c",  "l",  "t",  "s",   // U+0238
    "z",  "",   "",   "",   "u",  "",   "e",  "e",   // U+0240
    "j",  "j",  "",   "",   "r",  "r",  "y",  "y",   // U+0248
};

// Base letters of U+1E00 to U+1EFF (Latin Extended Additional).
constexpr const char* kLatinAdditional[] = {
    "a", "a", "b", "b", "b", "b", "b", "b",  // U+1E00
    "c", "c", "d", "d", "d", "d", "d", "d",  // U+1E08
    "d", "d", "d", "d", "e", "e", "e", "e",  // U+1E10
    "e", "e", "e", "e", "e", "e", "f", "f",  // U+1E18
    "g", "g", "h", "h", "h", "h", "h", "h",  // U+1E20
    "h", "h", "h", "h", "i", "i", "i", "i",  // U+1E28
    "k", "k", "k", "k", "k", "k", "l", "l",  // U+1E30
    "l", "l", "l", "l", "l", "l", "m", "m",  // U+1E38
    "m", "m", "m", "m", "n", "n", "n", "n",  // U+1E40
    "n", "n", "n", "n", "o", "o", "o", "o",  // U+1E48
    "o", "o", "o", "o", "p", "p", "p", "p",  // U+1E50
    "r", "r", "r", "r", "r", "r", "r", "r",  // U+1E58
    "s", "s", "s", "s", "s", "s", "s", "s",  // U+1E60
    "s", "s", "t", "t", "t", "t", "t", "t",  // U+1E68
    "t", "t", "u", "u", "u", "u", "u", "u",  // U+1E70
    "u", "u", "u", "u", "v", "v", "v", "v",  // U+1E78
    "w", "w", "w", "w", "w", "w", "w", "w",  // U+1E80
    "w", "w", "x", "x", "x", "x", "y", "y",  // U+1E88
    "z", "z", "z", "z", "z", "z", "h", "t",  // U+1E90
    "w", "y", "a", "s", "",  "",  "",  "",   // U+1E98
    "a", "a", "a", "a", "a", "a", "a", "a",  // U+1EA0
    "a", "a", "a", "a", "a", "a", "a", "a",  // U+1EA8
    "a", "a", "a", "a", "a", "a", "a", "a",  // U+1EB0
    "e", "e", "e", "e", "e", "e", "e", "e",  // U+1EB8
    "e", "e", "e", "e", "e", "e", "e", "e",  // U+1EC0
    "i", "i", "i", "i", "o", "o", "o", "o",  // U+1EC8
    "o", "o", "o", "o", "o", "o", "o", "o",  // U+1ED0
    "o", "o", "o", "o", "o", "o", "o", "o",  // U+1ED8
    "o", "o", "o", "o", "u", "u", "u", "u",  // U+1EE0
    "u", "u", "u", "u", "u", "u", "u", "u",  // U+1EE8
    "u", "u", "y", "y", "y", "y", "y", "y",  // U+1EF0
    "y", "y", "",  "",  "",  "",  "",  "",   // U+1EF8
};

static_assert(sizeof kLatin / sizeof kLatin[0] == 0x250 - 0xC0);
static_assert(sizeof kLatinAdditional / sizeof kLatinAdditional[0] == 0x100);

}  // namespace

std::string_view latin_base_letters(char32_t code) {
  if (code >= 0xC0 && code < 0x250) return kLatin[code - 0xC0];
  if (code >= 0x1E00 && code < 0x1F00) return kLatinAdditional[code - 0x1E00];
  return {};
}

// Whether a letter of U+00C0 to U+024F or U+1E00 to U+1EFF is a capital:
// Latin-1 capitals come first, Latin Extended-A and Additional pair each
// capital with the small letter after it (from U+0139 to U+0148 and U+0179
// to U+017E with the one before it).
bool is_latin_capital(char32_t code) {
  if (code < 0x100) return code <= 0xDE;
  if (code >= 0x1E00) return code % 2 == 0;
  if (code == 0x178) return true;
  if ((code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E)) return code % 2 == 1;
  if (code < 0x17F) return code % 2 == 0;
  return false;  // Latin Extended-B: taken as small letters
}

std::string ascii_name(std::string_view utf8) {
  std::string ascii;
  ascii.reserve(utf8.size());
  for_each_character(utf8, Utf8Policy::kReplacement, [&](const Utf8Character& character) {
    const char32_t code = character.code;
    if (code < 0x80) {
      ascii += static_cast<char>(code);
      return;
    }
    if (is_combining_mark(code)) return;
    std::string_view base = latin_base_letters(code);
    if (code == 0xA0) base = " ";
    if (code == 0x2018 || code == 0x2019 || code == 0x02BC) base = "'";
    if (code >= 0x2010 && code <= 0x2015) base = "-";
    if (base.empty()) {
      ascii += '?';
      return;
    }
    std::string letters(base);
    if (is_latin_capital(code) && letters != " " && letters != "'" && letters != "-") {
      letters[0] = static_cast<char>(letters[0] - 'a' + 'A');
    }
    ascii += letters;
  });
  return ascii;
}

}  // namespace houses::text
