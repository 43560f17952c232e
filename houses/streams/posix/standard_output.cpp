#include "streams/standard_output.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>

#include "streams/standard_descriptors.h"

namespace houses {

StandardOutput::StandardOutput() {
  if (standard_descriptors::was_closed(STDOUT_FILENO)) error_ = EBADF;
}

bool StandardOutput::write(std::string_view bytes) {
  while (!bytes.empty() && error_ == 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Standard output left non-blocking by whoever started the program.
      pollfd writable{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&writable, 1, -1) >= 0 || errno == EINTR) continue;
    }
    error_ = written < 0 ? errno : EIO;
  }
  return error_ == 0;
}

bool StandardOutput::close() {
  if (closed_) return error_ == 0;
  closed_ = true;
  const bool closed = ::close(STDOUT_FILENO) == 0;
  if (!closed && error_ == 0) error_ = errno;
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0 && null != STDOUT_FILENO) {
    dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  return error_ == 0;
}

}  // namespace houses
