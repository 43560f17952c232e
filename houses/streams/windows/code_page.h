// Text between the programs' UTF-8 and what the Windows console takes: UTF-16
// for a real console window, a code page (852, the Polish OEM page, or 1250,
// the Polish ANSI page) for a redirected stream. The conversions are the
// Windows API's own; a character the code page has no form for becomes its
// best-fit form or "?".
#pragma once

#include <string>
#include <string_view>

namespace houses::windows {

// UTF-8 to UTF-16 and back; a malformed sequence becomes U+FFFD.
std::wstring to_utf16(std::string_view utf8_text);
std::string to_utf8(std::wstring_view utf16_text);

// The text in code page `code_page`.
std::string to_code_page(std::string_view utf8_text, unsigned code_page);

// The code page of the console's output: the console's own when the program
// has one, the system's OEM code page (what a console window would use)
// when it has none.
unsigned console_output_code_page();

}  // namespace houses::windows
