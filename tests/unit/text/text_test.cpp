// Tests of the text room: the one UTF-8 decoder under its two policies and
// the short offset form (the full one is tested with the zones, the report
// number form in real_format_test, the Latin letters in name_folding_test).
#include "text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace houses::text {
namespace {

// Each malformed case expects the replacement character, valid false and a length of 1 however
// many bytes the sequence announced, so a caller that advances by length resumes at the very next
// byte. For "\xC5x" that keeps the 'x', which a length of 2 would swallow.
TEST(Utf8, DecodesWellFormedAndRejectsEveryMalformedKind) {
  struct Case {
    std::string_view bytes;
    char32_t code;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"A", U'A', 1, true},
      {"\xC5\x82x", U'ł', 2, true},
      {"\xE2\x80\xB2", U'′', 3, true},
      {"\xF0\x9F\x9C\x81", 0x1F701, 4, true},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"\xC0\xAF", kReplacementCharacter, 1, false},          // overlong '/'
      {"\xE0\x80\xAF", kReplacementCharacter, 1, false},      // overlong '/'
      {"\xED\xA0\x80", kReplacementCharacter, 1, false},      // surrogate U+D800
      {"\xF4\x90\x80\x80", kReplacementCharacter, 1, false},  // above U+10FFFF
      {"\xC5", kReplacementCharacter, 1, false},              // cut off
      {"\xC5x", kReplacementCharacter, 1, false},             // not continued
      {"\x82", kReplacementCharacter, 1, false},              // stray continuation
      {"\xFF", kReplacementCharacter, 1, false},
  };
  for (const Case& c : cases) {
    const Utf8Character decoded = decode_utf8(c.bytes);
    EXPECT_EQ(decoded.code, c.code) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(decoded.valid, c.valid) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(Utf8, StrictStopsAtTheFirstMalformedByteReplacementGoesOn) {
  // Five bytes that make four characters: 'a', one replacement for \xC0, another for \xAF, and ł
  // from the last two. The overlong pair counts twice because each malformed step consumes a
  // single byte.
  const std::string_view text = "a\xC0\xAF\xC5\x82";
  std::vector<char32_t> strict, shown;
  // The callback has already received 'a' when the strict pass fails, so a false result does not
  // mean that nothing was delivered.
  EXPECT_FALSE(for_each_character(text, Utf8Policy::kStrict,
                                  [&](const Utf8Character& c) { strict.push_back(c.code); }));
  EXPECT_TRUE(for_each_character(text, Utf8Policy::kReplacement,
                                 [&](const Utf8Character& c) { shown.push_back(c.code); }));
  EXPECT_EQ(strict, (std::vector<char32_t>{U'a'}));
  EXPECT_EQ(shown, (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD, U'ł'}));
  EXPECT_FALSE(is_valid_utf8(text));
  EXPECT_TRUE(is_valid_utf8("Łódź"));
  EXPECT_TRUE(is_valid_utf8(""));
  EXPECT_EQ(character_count("Łódź"), 4u);
  // Counting follows the replacement policy, so malformed text still has a length: 4 here, the
  // size of `shown`.
  EXPECT_EQ(character_count(text), 4u);
}

// Hours are rounded to the nearest minute before they are split: 13.99999 h is 839.9994 min, hence
// 840 and "+14", not "+13:59". The sign follows the rounded value, so -0.001 h gives "+0", while
// -0.25 h keeps its minus although its hour part is zero. Zero minutes are not written.
TEST(UtcOffset, ShortFormToTheMinute) {
  const std::pair<double, std::string_view> cases[] = {
      {1, "+1"},       {5.5, "+5:30"},  {-3, "-3"},          {0, "+0"},         {-0.001, "+0"},
      {-9.5, "-9:30"}, {5.75, "+5:45"}, {1.0 / 60, "+0:01"}, {13.99999, "+14"}, {-0.25, "-0:15"},
  };
  for (const auto& [hours, text] : cases) EXPECT_EQ(format_short_utc_offset(hours), text) << hours;
}

TEST(LatinLetters, BaseLettersAndCapitals) {
  EXPECT_EQ(latin_base_letters(U'Ł'), "l");
  EXPECT_EQ(latin_base_letters(U'ß'), "ss");
  EXPECT_EQ(latin_base_letters(U'ệ'), "e");
  // The multiplication sign lies among the accented letters of Latin-1 but is no letter; like the
  // Cyrillic one below, it yields an empty string.
  EXPECT_EQ(latin_base_letters(U'×'), "");
  EXPECT_EQ(latin_base_letters(U'ж'), "");
  EXPECT_TRUE(is_latin_capital(U'Ł'));
  EXPECT_FALSE(is_latin_capital(U'ł'));
  EXPECT_TRUE(is_latin_capital(U'Ź'));
  EXPECT_FALSE(is_latin_capital(U'ź'));
  EXPECT_TRUE(is_latin_capital(U'Ẽ'));
}

}  // namespace
}  // namespace houses::text
