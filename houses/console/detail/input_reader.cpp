#include "console/detail/input_reader.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace houses {

std::optional<std::size_t> InputReader::find(char byte, std::size_t from) const {
  const std::size_t at = buffer_.find(byte, from);
  if (at == std::string::npos) return std::nullopt;
  return at;
}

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

std::string InputReader::take(std::size_t n, std::string* unshown) {
  n = std::min(n, buffer_.size());
  const std::size_t shown_count = buffer_.size() - unshown_;
  const std::size_t unshown_taken = n > shown_count ? n - shown_count : 0;
  std::string taken = buffer_.substr(0, n);
  if (unshown != nullptr) unshown->append(taken, n - unshown_taken, unshown_taken);
  buffer_.erase(0, n);
  unshown_ -= unshown_taken;
  return taken;
}

std::string InputReader::claim_unshown() {
  std::string unshown = buffer_.substr(buffer_.size() - unshown_);
  unshown_ = 0;
  return unshown;
}

void InputReader::clear() {
  buffer_.clear();
  unshown_ = 0;
  shown_ahead_ = 0;
}

}  // namespace houses
