/*
 * Sends UTF-8 text to a standard handle and picks the form on each write: UTF-16 through
 * WriteConsoleW for a console window, code page bytes through WriteFile for anything else. The
 * handle is looked up anew in each call, so a replaced one is picked up.
 */
#include "streams/console_text.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "streams/windows/code_page.h"

namespace houses::console_text {
namespace {

HANDLE handle_of(Stream stream) {
  return GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool is_console_handle(HANDLE handle) {
  DWORD mode;
  // GetConsoleMode succeeds only on a console handle, so its result is the test and the mode is
  // ignored.
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool write_console(HANDLE handle, std::wstring_view text) {
  while (!text.empty()) {
    // Older consoles take a few thousand characters at a time.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 8192));
    DWORD written = 0;
    // Success with nothing written counts as failure, or the loop might never end.
    if (!WriteConsoleW(handle, text.data(), chunk, &written, nullptr) || written == 0) return false;
    // Counted in UTF-16 units, not bytes: 10000 units go as 8192 and then 1808.
    text.remove_prefix(written);
  }
  return true;
}

bool write_file(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool is_console(Stream stream) { return is_console_handle(handle_of(stream)); }

bool write(Stream stream, std::string_view text) {
  const HANDLE handle = handle_of(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  if (is_console_handle(handle)) return write_console(handle, windows::to_utf16(text));
  return write_file(handle, windows::to_code_page(text, windows::console_output_code_page()));
}

void clear(Stream stream) {
  const HANDLE handle = handle_of(stream);
  CONSOLE_SCREEN_BUFFER_INFO info;
  // Fails for a file or pipe, which is then left untouched.
  if (!GetConsoleScreenBufferInfo(handle, &info)) return;
  // The whole buffer, not just the visible part: 80 by 300 gives 24000 cells.
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD done = 0;
  FillConsoleOutputCharacterW(handle, L' ', cells, home, &done);
  FillConsoleOutputAttribute(handle, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(handle, home);
}

}  // namespace houses::console_text
