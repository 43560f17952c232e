// The character set console texts are shown in.
//
// The programs hold their texts in UTF-8. A UTF-8 locale gets them unchanged;
// the C/POSIX locale gets the Polish DOS code page (Mazovia), which is what
// the programs' users have always seen on a text-mode console; any other
// locale character set is reached through iconv.
#pragma once

#include <string>
#include <string_view>

namespace houses {

// True for the names under which a character set can be UTF-8 ("UTF-8",
// "utf8", ...).
bool is_utf8_codeset(std::string_view codeset);

// The text in Mazovia: ASCII as it is, the eighteen Polish letters as their
// code page bytes, every other character (and every byte that is not valid
// UTF-8) as "?".
std::string utf8_to_mazovia(std::string_view utf8_text);

// The three below have a POSIX form (streams/posix/locale_charset.cpp, iconv
// and the locale) and a Windows form (streams/windows/console_charset.cpp:
// UTF-8 for the console's writer, "CPnnn" through the Windows API).

// The text for a console whose character set is `codeset`, named as
// nl_langinfo(CODESET) names it: "UTF-8" unchanged, "ANSI_X3.4-1968" or
// "ASCII" (the C/POSIX locale, glibc's and musl's name) or no name in
// Mazovia, any other set through iconv with transliteration where iconv has
// it, and Mazovia when iconv does not know the set. A character
// that cannot be shown at all becomes "?".
std::string to_console_charset(std::string_view utf8_text, std::string_view codeset);

// The character set of the user's locale. The first call sets LC_CTYPE (and
// nothing else, so that numbers are still read and written the C way) from
// the environment. When the environment names a locale that is not installed,
// the character set named in the locale's name ("pl_PL.UTF-8") is used.
const std::string& console_codeset();

// The text in the user's console character set.
std::string to_console_charset(std::string_view utf8_text);

}  // namespace houses
