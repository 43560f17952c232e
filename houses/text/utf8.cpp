/*
 * Decodes UTF-8 and classifies characters. The validity checks sit in decode_utf8, which the two
 * whole-text functions reach through for_each_character, one stopping at a malformed byte, the
 * other counting it.
 */
#include "text/text.h"

namespace houses::text {

int utf8_length(unsigned char lead) {
  if (lead < 0xC0) return 1;  // ASCII, or a continuation byte out of place
  // 0xC0, 0xC1 and 0xF5 to 0xF7 get a length too; decode_utf8 rejects whatever they would encode.
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

Utf8Character decode_utf8(std::string_view text) {
  constexpr Utf8Character kMalformed = {kReplacementCharacter, 1, false};
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = utf8_length(lead);
  if (length == 1) return lead < 0x80 ? Utf8Character{lead, 1, true} : kMalformed;
  if (text.size() < static_cast<std::size_t>(length)) return kMalformed;
  // The mask keeps the lead's payload bits, 0x1F for length 2: 0xC5 0x82 gives 5, then 5 * 64 + 2
  // = 0x142.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!is_utf8_continuation(byte)) return kMalformed;
    code = (code << 6) | (byte & 0x3F);
  }
  // Indexed by length: 0xC0 0xAF decodes to 0x2F, below 0x80, so it is overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < kSmallest[length];
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return kMalformed;
  return {code, static_cast<std::size_t>(length), true};
}

bool is_unprintable(char32_t code) {
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return true;
  if (code >= 0xFDD0 && code <= 0xFDEF) return true;
  // The mask drops the plane and the lowest bit, so 0x1FFFF matches as 0xFFFE does.
  if ((code & 0xFFFE) == 0xFFFE) return true;
  return code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

bool is_valid_utf8(std::string_view text) {
  return for_each_character(text, Utf8Policy::kStrict, [](const Utf8Character&) {});
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for_each_character(text, Utf8Policy::kReplacement, [&](const Utf8Character&) { ++count; });
  return count;
}

}  // namespace houses::text
