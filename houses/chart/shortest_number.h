// Doubles written for machines: the shortest text that reads back to the
// same double ("0.1", "2448027.0208333335", "1e-07"), by std::to_chars.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace houses {

// The longest shortest form of a double: "-2.2250738585072014e-308".
constexpr std::size_t kMaxShortestLength = 24;

// Appends the shortest round-trip text of `value` to `out`. Not-a-number and
// the infinities, which have no such text in JSON or CSV, are the caller's
// to avoid.
inline void append_shortest(std::string& out, double value) {
  char digits[kMaxShortestLength + 8];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

inline std::string shortest(double value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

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
  void put(double value) { end_ = std::to_chars(end_, end_ + kMaxShortestLength, value).ptr; }
  // Text already written into this run again, from `start` for `length`.
  void repeat(std::size_t start, std::size_t length) {
    std::char_traits<char>::copy(end_, buffer_ + start, length);
    end_ += length;
  }
  void clear() { end_ = buffer_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - buffer_); }
  std::string_view text() const { return {buffer_, size()}; }

 private:
  char buffer_[kNumbers * (kMaxShortestLength + kMaxBefore) + 8];  // and a line break
  char* end_ = buffer_;
};

}  // namespace houses
