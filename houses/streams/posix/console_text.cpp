/*
 * Hands bytes to descriptor 1 or 2 by direct system calls, with no buffer of its own, and clear()
 * sends its escape sequence through the same loop.
 */
#include "streams/console_text.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

namespace houses::console_text {
namespace {

int fd_of(Stream stream) { return stream == Stream::kOutput ? STDOUT_FILENO : STDERR_FILENO; }

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

}  // namespace

bool is_console(Stream stream) { return isatty(fd_of(stream)) != 0; }

bool write(Stream stream, std::string_view text) {
  const int fd = fd_of(stream);
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Left non-blocking by whoever started the program.
      pollfd writable{fd, POLLOUT, 0};
      // Sleeps without a time limit until the descriptor takes bytes, instead of spinning on
      // EAGAIN.
      if (poll(&writable, 1, -1) >= 0 || errno == EINTR) continue;
    }
    // A write of 0 bytes also ends here, with errno left as it was.
    return false;
  }
  return true;
}

void clear(Stream stream) { write(stream, kClearScreen); }

}  // namespace houses::console_text
