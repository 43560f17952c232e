// The run's product on standard output, on Windows: bytes as they are to a
// file or pipe (WriteFile, no text mode), and as UTF-16 text to a console
// window, so that the help is readable there whatever the code page.
#include "streams/standard_output.h"

#include <errno.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "streams/console_text.h"
#include "streams/standard_descriptors.h"

namespace houses {
namespace {

HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }

}  // namespace

StandardOutput::StandardOutput() {
  if (standard_descriptors::was_closed(1) || output() == nullptr ||
      output() == INVALID_HANDLE_VALUE) {
    error_ = EBADF;
  }
}

bool StandardOutput::write(std::string_view bytes) {
  if (error_ != 0 || closed_) return false;
  if (console_text::is_console(console_text::Stream::kOutput)) {
    if (!console_text::write(console_text::Stream::kOutput, bytes)) error_ = EIO;
    return error_ == 0;
  }
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(output(), bytes.data(), chunk, &written, nullptr) || written == 0) {
      error_ = GetLastError() == ERROR_NO_DATA ? EPIPE : EIO;  // a pipe whose reader has gone
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool StandardOutput::close() {
  if (closed_) return error_ == 0;
  closed_ = true;
  const HANDLE handle = output();
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    // A file's data reaches the disk (FlushFileBuffers fails harmlessly on
    // consoles and pipes); standard output then goes to NUL, so that it never
    // reaches a file opened later.
    FlushFileBuffers(handle);
    if (!CloseHandle(handle) && error_ == 0) error_ = EIO;
    const HANDLE null = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    SetStdHandle(STD_OUTPUT_HANDLE, null);
  }
  return error_ == 0;
}

}  // namespace houses
