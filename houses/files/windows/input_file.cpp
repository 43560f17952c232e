#include "files/input_file.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <climits>

#include "streams/windows/code_page.h"

namespace houses {

int open_for_reading(const std::string& name) {
  return _wopen(windows::to_utf16(name).c_str(), _O_RDONLY | _O_NOINHERIT);
}

long read_input(int descriptor, char* buffer, std::size_t size) {
  // _read counts in an unsigned int and returns an int.
  const auto count = static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
  return _read(descriptor, buffer, count);
}

void close_input(int descriptor) { _close(descriptor); }

}  // namespace houses
