/*
 * Folds a name in one pass over its UTF-8 characters. Each is appended in folded form through
 * letter, dropped as a combining mark, or remembered as a gap, which letter writes as one space
 * only when more text follows.
 */
#include "atlas/detail/name_folding.h"

#include "text/text.h"

namespace houses::atlas::detail {

std::string fold_name(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  bool gap = false;  // a separator is pending before the next letter
  const auto letter = [&](std::string_view piece) {
    // In "--New  York-" the leading gap is discarded because folded is still empty, the two spaces
    // give one, and the last gap is never written: "new york".
    if (gap && !folded.empty()) folded += ' ';
    gap = false;
    folded += piece;
  };
  std::size_t at = 0;
  text::for_each_character(
      utf8, text::Utf8Policy::kReplacement, [&](const text::Utf8Character& character) {
        const char32_t code = character.code;
        const std::string_view original = utf8.substr(at, character.length);
        at += character.length;
        if (code < 0x80) {
          const char c = static_cast<char>(code);
          if (c >= 'A' && c <= 'Z') {
            const char lower = static_cast<char>(c - 'A' + 'a');
            letter(std::string_view(&lower, 1));
          } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            letter(original);
          } else {
            gap = true;
          }
        } else if (text::is_combining_mark(code)) {
          // gap stays as it was, so a combining accent after a letter does not split the word.
          return;
        } else if (const std::string_view base = text::latin_base_letters(code); !base.empty()) {
          letter(base);
        } else if (code == 0xA0 || code == 0x2019 || code == 0x2018 || code == 0x02BC ||
                   (code >= 0x2000 && code <= 0x206F) || code == 0xFFFD) {
          gap = true;  // no-break space, typographic apostrophes, dashes, broken bytes
        } else {
          // Copied byte for byte, capitals included: only ASCII and Latin letters are lowered.
          letter(original);
        }
      });
  return folded;
}

}  // namespace houses::atlas::detail
