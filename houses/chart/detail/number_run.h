// The rows of the machine-readable outputs, built in a buffer of their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/text.h"

namespace houses {

// A run of up to `kNumbers` numbers, each with at most `kMaxBefore` bytes of
// separators or keys before it, written into a buffer of its own and then
// appended at once: the rows of the machine-readable outputs hold a few
// hundred numbers.
template <std::size_t kNumbers, std::size_t kMaxBefore>
class NumberRun {
 public:
  void put(char separator) { *end_++ = separator; }
  void put(std::string_view text) {
    std::char_traits<char>::copy(end_, text.data(), text.size());
    end_ += text.size();
  }
  void put(double value) { end_ = text::put_shortest(end_, value); }
  // Text already written into this run again, from `start` for `length`.
  void repeat(std::size_t start, std::size_t length) {
    std::char_traits<char>::copy(end_, buffer_ + start, length);
    end_ += length;
  }
  void clear() { end_ = buffer_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - buffer_); }
  std::string_view text() const { return {buffer_, size()}; }

 private:
  char buffer_[kNumbers * (text::kMaxShortestLength + kMaxBefore) + 8];  // and a line break
  char* end_ = buffer_;
};

}  // namespace houses
