/*
 * Hands out buffered input from the front; unshown bytes form the buffer's tail, so a single count
 * tracks them.
 */
#include "console/detail/input_reader.h"

#include <algorithm>

namespace houses {

std::optional<std::size_t> InputReader::find(char byte, std::size_t from) const {
  const std::size_t at = buffer_.find(byte, from);
  if (at == std::string::npos) return std::nullopt;
  return at;
}

std::string InputReader::take(std::size_t n, std::string* unshown) {
  n = std::min(n, buffer_.size());
  const std::size_t shown_count = buffer_.size() - unshown_;
  // With 5 bytes buffered, the last 2 of them unshown, n = 4 gives 4 - 3 = 1 unshown byte.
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
  // Left standing, this count would mark bytes arriving after the drop as already shown.
  shown_ahead_ = 0;
}

}  // namespace houses
