/*
 * Writes to standard output until every byte is taken; the first error sticks, so later writes
 * fail at once and close() still closes the descriptor but returns false.
 */
#include "files/standard_output.h"

#include <errno.h>
#include <unistd.h>

namespace houses {

bool StandardOutput::write(std::string_view bytes) {
  if (error_ != 0 || closed_) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool StandardOutput::close() {
  if (closed_) return error_ == 0;
  // Set before the call, so that the descriptor is never closed twice.
  closed_ = true;
  if (::close(STDOUT_FILENO) != 0 && errno != EINTR && error_ == 0) error_ = errno;
  return error_ == 0;
}

}  // namespace houses
