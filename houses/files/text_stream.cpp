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
  char digits[16];
  char* const end = digits + sizeof digits;
  char* p = end;
  // Work on the magnitude as unsigned so that the most negative int is safe.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  const auto length = static_cast<std::size_t>(end - p);

  // Digits hold no line break: padding and digits go straight to the buffer.
  const std::size_t padding =
      width_ > 0 && length < static_cast<std::size_t>(width_) ? width_ - length : 0;
  width_ = 0;
  if (used_ + padding + length > kCapacity) {
    put_spaces(padding);
    put_text(std::string_view(p, length));
    return *this;
  }
  std::memset(buffer_ + used_, ' ', padding);
  std::memcpy(buffer_ + used_ + padding, p, length);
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
