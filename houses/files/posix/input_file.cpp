/*
 * Thin wrappers over POSIX open, read and close that keep no state between calls.
 */
#include "files/input_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace houses {

int open_for_reading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

long read_input(int descriptor, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(descriptor, buffer, size);
    // errno is meaningful only after -1, so the count is tested first; short reads return as they
    // are.
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

void close_input(int descriptor) { ::close(descriptor); }

}  // namespace houses
