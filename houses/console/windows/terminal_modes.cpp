// The console window's input mode on Windows. Between reads the mode stays
// as it was found: the window shows nothing typed until a read asks for it,
// and a number line is then typed with the window's own echo and line
// editing. While a key is awaited, line input and echo are off and Ctrl-C
// stays a console event; the clean-up chain puts the mode as found back if
// the program is ended meanwhile.
#include "console/detail/terminal_modes.h"

#include <windows.h>

#include "process/cleanup.h"

namespace houses::terminal_modes {
namespace {

HANDLE input = nullptr;  // the console input, once taken
DWORD as_found = 0;
bool key_mode = false;
int cleanup_handle = -1;

void restore_as_found(void* = nullptr) {
  if (key_mode) SetConsoleMode(input, as_found);
}

}  // namespace

bool take(int) {
  const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    return false;
  }
  cleanup::Critical critical;
  input = handle;
  as_found = mode;
  key_mode = false;
  return true;
}

bool typing_is_echoed() {
  constexpr DWORD kEchoedLines = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
  return input != nullptr && (as_found & kEchoedLines) == kEchoedLines;
}

std::size_t begin_key_read() {
  if (input == nullptr) return 0;
  cleanup::Critical critical;
  if (cleanup_handle < 0) cleanup_handle = cleanup::add(restore_as_found, nullptr);
  key_mode = true;
  SetConsoleMode(input, (as_found | ENABLE_PROCESSED_INPUT) &
                            ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
  return 0;  // what was typed before waits, unshown, in the window's input buffer
}

void end_key_read() {
  if (input == nullptr) return;
  cleanup::Critical critical;
  restore_as_found();
  key_mode = false;
  cleanup::remove(cleanup_handle);
  cleanup_handle = -1;
}

void keep_quiet(bool) {
  // Nothing to do: keys typed during a run wait unshown in the input buffer,
  // and drop_typed() drops them at its end.
}

void drop_typed() {
  if (input != nullptr) FlushConsoleInputBuffer(input);
}

void give_back() {
  if (input == nullptr) return;
  end_key_read();
  cleanup::Critical critical;
  input = nullptr;
}

}  // namespace houses::terminal_modes
