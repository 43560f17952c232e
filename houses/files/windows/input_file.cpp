/*
 * Opens inputs read-only by their UTF-16 name, on descriptors that child processes do not inherit.
 */
#include "files/input_file.h"

#include <fcntl.h>
#include <io.h>

#include "streams/windows/code_page.h"

namespace houses {

int open_for_reading(const std::string& name) {
  return _wopen(windows::to_utf16(name).c_str(), _O_RDONLY | _O_NOINHERIT);
}

void close_input(int descriptor) { _close(descriptor); }

}  // namespace houses
