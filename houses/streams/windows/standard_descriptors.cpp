// Standard input, output and error of a Windows program. A handle that is
// missing (a program started without them) is not taken by the next file
// opened, as a POSIX descriptor would be; it is only remembered, so that the
// product outputs fail instead of writing nowhere.
#include "streams/standard_descriptors.h"

#include <windows.h>

namespace houses::standard_descriptors {
namespace {

bool closed_at_start[3] = {false, false, false};

}  // namespace

bool open_closed_ones(std::string_view) {
  constexpr DWORD kHandles[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int fd = 0; fd <= 2; ++fd) {
    const HANDLE handle = GetStdHandle(kHandles[fd]);
    closed_at_start[fd] = handle == nullptr || handle == INVALID_HANDLE_VALUE;
  }
  return true;
}

bool was_closed(int fd) { return fd >= 0 && fd <= 2 && closed_at_start[fd]; }

}  // namespace houses::standard_descriptors
