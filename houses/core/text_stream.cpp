/*
 * Gathers text in buffer_, writing each newline as CR LF, and hands it to the sink when it reaches
 * kFlushSize or when flush() is called. Every operator<< passes through put_field, which pads on
 * the left to the pending width, and then through put_text. Once a write fails, failed_ stays set
 * and later text is dropped.
 */
#include "core/text_stream.h"

#include "core/real_format.h"

namespace houses {

void TextStream::put_text(std::string_view text) {
  if (failed_) return;
  for (std::size_t start = 0;;) {
    std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) {
      buffer_.append(text.substr(start));
      break;
    }
    buffer_.append(text.substr(start, newline - start));
    buffer_.append("\r\n");
    start = newline + 1;
  }
  if (buffer_.size() >= kFlushSize) flush();
}

// The width holds for one item and is then reset, even when failed. Width 6 with "-12" gives three
// spaces first; a longer item is never cut.
void TextStream::put_field(std::string_view item) {
  if (failed_) {
    width_ = 0;
    return;
  }
  if (width_ > 0 && item.size() < static_cast<std::size_t>(width_)) {
    buffer_.append(static_cast<std::size_t>(width_) - item.size(), ' ');
  }
  width_ = 0;
  put_text(item);
}

TextStream& TextStream::operator<<(std::string_view text) {
  put_field(text);
  return *this;
}

TextStream& TextStream::operator<<(int value) {
  // Digits are filled in from the end backwards.
  char digits[16];
  char* end = digits + sizeof digits;
  char* p = end;
  // Work on the magnitude as unsigned so that the most negative int is safe.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  put_field(std::string_view(p, static_cast<std::size_t>(end - p)));
  return *this;
}

TextStream& TextStream::operator<<(double value) {
  put_field(format_real(value, precision_));
  return *this;
}

bool TextStream::flush() {
  if (!failed_ && !buffer_.empty()) {
    failed_ = !sink_.write(buffer_);
  }
  buffer_.clear();
  return !failed_;
}

}  // namespace houses
