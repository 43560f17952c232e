// A text output stream with the number-writing rules of the report and the
// table files: a field width for the next item only, spaces as fill, right
// alignment, a precision that stays set, and DOS line ends (every "\n"
// written becomes CR LF).
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "streams/byte_sink.h"

namespace houses {

struct SetWidth {
  int width;
};
struct SetPrecision {
  int precision;
};
inline SetWidth setw(int width) { return {width}; }
inline SetPrecision setprecision(int precision) { return {precision}; }

class TextStream {
 public:
  explicit TextStream(ByteSink& sink) : sink_(sink) {}
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  TextStream& operator<<(std::string_view text) {
    pad(text.size());
    put_text(text);
    return *this;
  }
  TextStream& operator<<(const char* text) { return *this << std::string_view(text); }
  TextStream& operator<<(int value);
  // A real by the report's rule (a float is widened exactly).
  TextStream& operator<<(double value);
  TextStream& operator<<(char) = delete;
  TextStream& operator<<(SetWidth w) {
    width_ = w.width;
    return *this;
  }
  TextStream& operator<<(SetPrecision p) {
    precision_ = p.precision;
    return *this;
  }

  // Hands everything written so far to the sink. After a failed write the
  // stream is failed for good and writes nothing more.
  bool flush();
  bool failed() const { return failed_; }

 private:
  static constexpr std::size_t kCapacity = 1 << 16;

  // Spaces on the left up to the field width, which then lapses.
  void pad(std::size_t length) {
    if (width_ > 0 && length < static_cast<std::size_t>(width_)) {
      put_spaces(static_cast<std::size_t>(width_) - length);
    }
    width_ = 0;
  }
  void put_spaces(std::size_t count);
  // Text as it stands, each "\n" as CR LF.
  void put_text(std::string_view text) {
    if (used_ + 2 * text.size() > kCapacity) {
      flush();
      if (2 * text.size() > kCapacity) return put_long_text(text);
    }
    for (;;) {
      const std::size_t line = text.find('\n');
      const std::size_t length = line == std::string_view::npos ? text.size() : line;
      std::memcpy(buffer_ + used_, text.data(), length);
      used_ += length;
      if (line == std::string_view::npos) return;
      buffer_[used_++] = '\r';
      buffer_[used_++] = '\n';
      text.remove_prefix(line + 1);
    }
  }
  void put_long_text(std::string_view text);

  ByteSink& sink_;
  char buffer_[kCapacity];
  std::size_t used_ = 0;
  int width_ = 0;
  int precision_ = 0;
  bool failed_ = false;
};

}  // namespace houses
