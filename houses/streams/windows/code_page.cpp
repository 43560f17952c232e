/*
 * Converts between UTF-8, UTF-16 and code pages by calling the Windows API twice, first to measure
 * and then to fill. UTF-16 is the middle step on the way to a code page, because the API converts
 * only to or from it. Lengths are passed explicitly, so no terminator is counted.
 */
#include "streams/windows/code_page.h"

#include <windows.h>

namespace houses::windows {

std::wstring to_utf16(std::string_view utf8_text) {
  // The API treats a length of 0 as an error, so empty text is answered here.
  if (utf8_text.empty()) return {};
  const int length = static_cast<int>(utf8_text.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8_text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8_text.data(), length, wide.data(), needed);
  return wide;
}

std::string to_utf8(std::wstring_view utf16_text) {
  if (utf16_text.empty()) return {};
  const int length = static_cast<int>(utf16_text.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, utf16_text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16_text.data(), length, narrow.data(), needed, nullptr,
                      nullptr);
  return narrow;
}

std::string to_code_page(std::string_view utf8_text, unsigned code_page) {
  // This way out leaves malformed bytes as they are; for other pages they have become U+FFFD in
  // UTF-16.
  if (code_page == CP_UTF8) return std::string(utf8_text);
  const std::wstring wide = to_utf16(utf8_text);
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  // For "ą" in page 1250, 2 bytes of UTF-8 become 1 UTF-16 unit and needed is 1.
  const int needed =
      WideCharToMultiByte(code_page, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string(utf8_text);  // a code page Windows does not have
  std::string converted(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(code_page, 0, wide.data(), length, converted.data(), needed, nullptr,
                      nullptr);
  return converted;
}

unsigned console_output_code_page() {
  const UINT code_page = GetConsoleOutputCP();
  return code_page != 0 ? code_page : GetOEMCP();
}

}  // namespace houses::windows
