// Reading standard input on Windows. A file or pipe is read with ReadFile,
// byte for byte as on any other system. A console window gives one key per
// read while line input is off (terminal_modes: a key is awaited), and a
// whole line as the window's line editing hands it over otherwise; both
// arrive as UTF-16 and are kept as UTF-8. Ctrl-Z at the start of a line is
// the end of the input, as the window's own programs take it.
#include <errno.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "console/detail/input_reader.h"
#include "streams/windows/code_page.h"

namespace houses {
namespace {

HANDLE input_handle() { return GetStdHandle(STD_INPUT_HANDLE); }

// The character of the next key pressed; nothing when the console has gone.
std::optional<std::wstring> read_console_key(HANDLE console) {
  std::wstring key;
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputW(console, &record, 1, &count)) return std::nullopt;
    if (count == 0 || record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
    const wchar_t unit = event.uChar.UnicodeChar;
    if (!event.bKeyDown || unit == 0) continue;  // releases, Shift, arrows and the like
    key += unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) continue;  // a surrogate pair: its second half follows
    return key;
  }
}

// What one read of a line gives (the line editing hands a line over in
// pieces when it is longer than the buffer).
std::optional<std::wstring> read_console_line(HANDLE console) {
  wchar_t chunk[1024];
  DWORD count = 0;
  if (!ReadConsoleW(console, chunk, 1024, &count, nullptr) || count == 0) return std::nullopt;
  return std::wstring(chunk, count);
}

}  // namespace

bool InputReader::fill(Shown shown) {
  if (at_end_) return false;
  const HANDLE handle = input_handle();
  DWORD mode;
  if (GetConsoleMode(handle, &mode)) {
    const bool key = (mode & ENABLE_LINE_INPUT) == 0;
    const std::optional<std::wstring> typed =
        key ? read_console_key(handle) : read_console_line(handle);
    if (!typed || (!key && typed->front() == L'\x1a')) {
      if (!typed) error_ = EIO;
      at_end_ = true;
      return false;
    }
    const std::string bytes = windows::to_utf8(*typed);
    buffer_ += bytes;
    if (shown != Shown::all || unshown_ > 0) unshown_ += bytes.size();
    return true;
  }
  char chunk[4096];
  DWORD count = 0;
  const BOOL read = ReadFile(handle, chunk, sizeof chunk, &count, nullptr);
  if (!read || count == 0) {
    // A pipe whose writer has gone is a plain end of the input.
    const DWORD error = read ? ERROR_HANDLE_EOF : GetLastError();
    if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) error_ = EIO;
    at_end_ = true;
    return false;
  }
  const std::size_t arrived = count;
  std::size_t shown_count = std::min(arrived, shown_ahead_);
  shown_ahead_ -= shown_count;
  if (shown == Shown::all) shown_count = arrived;
  if (unshown_ > 0) shown_count = 0;
  buffer_.append(chunk, arrived);
  unshown_ += arrived - shown_count;
  return true;
}

void InputReader::fill_from_waiting(Shown) {
  // A console window keeps what is typed after a key in its input buffer,
  // unshown, for the next read, which shows it then.
}

}  // namespace houses
