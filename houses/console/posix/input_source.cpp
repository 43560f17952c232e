// Reading standard input on POSIX systems: read(2) on the descriptor, a
// non-blocking descriptor waited for with poll(2), the bytes already typed
// counted with FIONREAD.
#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "console/detail/input_reader.h"

namespace houses {

void InputReader::fill_from_waiting(Shown shown) {
  int waiting = 0;
  if (at_end_ || ioctl(fd_, FIONREAD, &waiting) != 0 || waiting <= 0) return;
  fill(shown);
}

bool InputReader::fill(Shown shown) {
  if (at_end_) return false;
  char chunk[4096];
  for (;;) {
    const ssize_t count = read(fd_, chunk, sizeof chunk);
    if (count > 0) {
      const auto arrived = static_cast<std::size_t>(count);
      std::size_t shown_count = std::min(arrived, shown_ahead_);
      shown_ahead_ -= shown_count;
      if (shown == Shown::all) shown_count = arrived;
      // Shown bytes never follow unshown ones in the buffer: after bytes
      // nobody has shown, the new ones count as unshown too.
      if (unshown_ > 0) shown_count = 0;
      buffer_.append(chunk, arrived);
      unshown_ += arrived - shown_count;
      return true;
    }
    if (count == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Standard input left non-blocking by whoever started the program.
      pollfd readable{fd_, POLLIN, 0};
      if (poll(&readable, 1, -1) >= 0 || errno == EINTR) continue;
    }
    error_ = errno;
    break;
  }
  at_end_ = true;
  return false;
}

}  // namespace houses
