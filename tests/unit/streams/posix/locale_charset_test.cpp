/*
 * Checks how UTF-8 text becomes the bytes a console's character set needs, and how long a
 * character is by its lead byte. The codeset name given to to_console_charset decides the way:
 * UTF-8 passes through, ISO-8859-2 goes through iconv, and plain ASCII, empty or unknown names get
 * Mazovia, the conversion that utf8_to_mazovia does directly. Tests that need ISO-8859-2 first ask
 * iconv_has_iso_8859_2 and then skip or expect the Mazovia bytes instead.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "streams/charset.h"
#include "text/text.h"

namespace houses {
namespace {

TEST(Charset, EveryPolishLetterHasItsMazoviaByte) {
  struct Case {
    const char* letter;
    unsigned char byte;
  };
  const Case cases[] = {
      {"ą", 0x86}, {"ć", 0x8D}, {"ę", 0x91}, {"ł", 0x92}, {"ń", 0xA4}, {"ó", 0xA2},
      {"ś", 0x9E}, {"ź", 0xA6}, {"ż", 0xA7}, {"Ą", 0x8F}, {"Ć", 0x95}, {"Ę", 0x90},
      {"Ł", 0x9C}, {"Ń", 0xA5}, {"Ó", 0xA3}, {"Ś", 0x98}, {"Ź", 0xA0}, {"Ż", 0xA1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    const std::string expected(1, static_cast<char>(c.byte));
    EXPECT_EQ(utf8_to_mazovia(c.letter), expected);
    // The name glibc gives to ASCII, its codeset in the C locale; it must lead to the same Mazovia
    // byte.
    EXPECT_EQ(to_console_charset(c.letter, "ANSI_X3.4-1968"), expected);
  }
}

TEST(Charset, WholePromptInMazovia) {
  // A hex escape takes in every hex digit after it, so each one here must be followed by some
  // other character, such as the r after \x9E.
  EXPECT_EQ(to_console_charset("\nPodaj strefę czasową (1 - czas środkowo-europejski): ",
                               "ANSI_X3.4-1968"),
            "\nPodaj stref\x91 czasow\x86 (1 - czas \x9Erodkowo-europejski): ");
  EXPECT_EQ(to_console_charset("Czy w momencie narodzin obowiązywał czas letni (t/n)?  ",
                               "ANSI_X3.4-1968"),
            "Czy w momencie narodzin obowi\x86zywa\x92 czas letni (t/n)?  ");
}

TEST(Charset, AsciiIsUnchangedInEverySet) {
  std::string ascii;
  // Starts at 0, so the string holds a NUL in front and a conversion that stopped at it would
  // return nothing.
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  for (const char* codeset : {"UTF-8", "ANSI_X3.4-1968", "ISO-8859-2", ""}) {
    SCOPED_TRACE(codeset);
    EXPECT_EQ(to_console_charset(ascii, codeset), ascii);
  }
}

TEST(Charset, WhatMazoviaCannotShowBecomesAQuestionMark) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"letters of other languages", "é ü ß", "? ? ?"},
      {"a three-byte character", "5€", "5?"},
      {"a four-byte character", "a𝄞b", "a?b"},
      {"a stray continuation byte", "a\x85z", "a?z"},
      {"a character cut short", "\xc5z", "?z"},
      {"a character cut by the end", "ok\xe2\x82", "ok??"},
      {"an overlong form of '/'", "\xc0\xaf", "??"},
      {"a surrogate", "\xed\xa0\x80", "???"},
      {"past the last code point", "\xf4\x90\x80\x80", "????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8_to_mazovia(c.text), c.expected);
  }
}

// Whether the C library's iconv has ISO-8859-2 (Emscripten's has only a
// few character sets; the console then falls back to Mazovia).
bool iconv_has_iso_8859_2() {
  const iconv_t converter = iconv_open("ISO-8859-2", "UTF-8");
  // iconv_open reports failure as -1 cast to iconv_t, not as a null pointer.
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(converter);
  return true;
}

TEST(Charset, ChoiceOfConversionFollowsTheCodesetName) {
  const std::string text = "zażółć";
  const std::string mazovia = "za\xa7\xa2\x92\x8d";
  struct Case {
    const char* codeset;
    std::string expected;
  };
  const Case cases[] = {
      {"UTF-8", text},
      {"utf8", text},
      {"ANSI_X3.4-1968", mazovia},
      {"ASCII", mazovia},
      {"", mazovia},
      {"NO-SUCH-CHARACTER-SET", mazovia},
      {"ISO-8859-2", iconv_has_iso_8859_2() ? "za\xbf\xf3\xb3\xe6" : mazovia},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codeset);
    EXPECT_EQ(to_console_charset(text, c.codeset), c.expected);
  }
}

TEST(Charset, PolishInIso88592ThroughIconv) {
  if (!iconv_has_iso_8859_2()) GTEST_SKIP() << "no ISO-8859-2 in this C library's iconv";
  EXPECT_EQ(
      to_console_charset("zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "ISO-8859-2"),
      "za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1 ja\xbc\xf1 ZA\xaf\xd3\xa3\xc6 G\xca\xa6L\xa1 JA\xac\xd1");
}

TEST(Charset, Iso88592GoesOnAfterWhatItCannotShow) {
  if (!iconv_has_iso_8859_2()) GTEST_SKIP() << "no ISO-8859-2 in this C library's iconv";
  // Greek has no form in ISO-8859-2, transliterated or not, and a broken
  // sequence is no character at all: the conversion goes on after each.
  const std::string converted = to_console_charset("Ω ą \xc5 ł", "ISO-8859-2");
  // Without this, size() - 5 would wrap round on a shorter result and substr would throw.
  ASSERT_GE(converted.size(), 5u);
  // Only the end is compared, because what stands for Ω may differ between iconv libraries; the
  // loop below merely limits it to ASCII bytes.
  EXPECT_EQ(converted.substr(converted.size() - 5), "\xb1 ? \xb3");
  for (const char c : converted) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte < 0x80 || byte == 0xb1 || byte == 0xb3) << "byte " << int{byte};
  }
}

TEST(Charset, Utf8LengthFromTheLeadByte) {
  struct Case {
    unsigned char lead;
    int length;
  };
  // Continuation bytes and leads from 0xF8 up count as 1, so a caller stepping by this length
  // still moves forward on malformed text.
  const Case cases[] = {
      {0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC2, 2}, {0xDF, 2},
      {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4}, {0xF8, 1}, {0xFF, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::utf8_length(c.lead), c.length) << "lead " << int{c.lead};
  }
}

}  // namespace
}  // namespace houses
