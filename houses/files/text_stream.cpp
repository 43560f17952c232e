#include "files/text_stream.h"

#include <algorithm>
#include <cstring>

#include "text/text.h"

namespace houses {

void TextStream::put_spaces(std::size_t count) {
  while (count > 0) {
    if (used_ == kCapacity) flush();
    std::size_t n = std::min(count, kCapacity - used_);
    std::memset(buffer_ + used_, ' ', n);
    used_ += n;
    count -= n;
  }
}

void TextStream::put_long_text(std::string_view text) {
  for (std::size_t start = 0; start < text.size(); start += kCapacity / 2) {
    put_text(text.substr(start, kCapacity / 2));
  }
}

TextStream& TextStream::operator<<(int value) {
  // Work on the magnitude as unsigned so that the most negative int is safe.
  const unsigned magnitude =
      value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::size_t length = value < 0 ? 2 : 1;
  for (unsigned rest = magnitude; rest >= 10; rest /= 10) ++length;
  const std::size_t padding =
      width_ > 0 && length < static_cast<std::size_t>(width_) ? width_ - length : 0;
  width_ = 0;
  // Digits hold no line break: padding and digits go straight to the buffer,
  // a report's short padding as one block of spaces of a fixed size, which
  // takes a store or two where a call would take more.
  constexpr std::size_t kBlock = 16;
  if (padding > kBlock || used_ + kBlock + length > kCapacity) {
    char digits[16];
    char* const end = digits + sizeof digits;
    char* p = end;
    unsigned rest = magnitude;
    do {
      *--p = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest != 0);
    if (value < 0) *--p = '-';
    put_spaces(padding);
    put_text(std::string_view(p, length));
    return *this;
  }
  char* const out = buffer_ + used_;
  std::memcpy(out, "                ", kBlock);
  char* p = out + padding + length;
  unsigned rest = magnitude;
  do {
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) *--p = '-';
  used_ += padding + length;
  return *this;
}

TextStream& TextStream::operator<<(double value) {
  return *this << std::string_view(text::format_real(value, precision_));
}

bool TextStream::flush() {
  if (!failed_ && used_ > 0) failed_ = !sink_.write(std::string_view(buffer_, used_));
  // A failed stream drops its text, as it drops everything written later.
  used_ = 0;
  return !failed_;
}

}  // namespace houses
