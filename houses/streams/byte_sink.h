// Where bytes go: a file, standard output, memory. The text stream
// (files/text_stream.h) and every writer write to one.
#pragma once

#include <string>
#include <string_view>

namespace houses {

// write() returns false when the bytes could not be written; the sink keeps
// the reason.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool write(std::string_view bytes) = 0;
};

// A sink that keeps everything in memory.
class StringSink final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};

}  // namespace houses
