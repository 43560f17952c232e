// The conversions behind the Windows console texts: UTF-8 to UTF-16 and
// back, and to the Polish code pages a redirected stream gets.
#include "streams/windows/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace houses::windows {
namespace {

constexpr const char* kPolishLetters = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

TEST(CodePage, PolishLettersInTheOemAndAnsiPages) {
  struct Case {
    unsigned code_page;
    std::string expected;
  };
  const Case cases[] = {
      {852, "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD"},
      {1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
      {65001, kPolishLetters},  // UTF-8 as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code_page);
    EXPECT_EQ(to_code_page(kPolishLetters, c.code_page), c.expected);
  }
}

TEST(CodePage, WholePromptKeepsItsAsciiAndLineBreaks) {
  EXPECT_EQ(to_code_page("\nPodaj strefę czasową: \n", 852), "\nPodaj stref\xA9 czasow\xA5: \n");
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(to_code_page(ascii, 852), ascii);
  EXPECT_EQ(to_code_page(ascii, 1250), ascii);
}

TEST(CodePage, Utf16RoundTripIncludingAPairOfSurrogates) {
  const std::string text = "zażółć gęślą jaźń 𝄞";
  const std::wstring wide = to_utf16(text);
  EXPECT_EQ(wide.size(), 20u);  // 15 letters, 3 spaces, the clef as two units
  EXPECT_EQ(wide[1], L'a');
  EXPECT_EQ(wide[2], L'\u017C');
  EXPECT_EQ(to_utf8(wide), text);
  EXPECT_EQ(to_utf16(""), L"");
  EXPECT_EQ(to_utf8(L""), "");
}

}  // namespace
}  // namespace houses::windows
