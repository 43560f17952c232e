// A sink that counts the bytes written to it and keeps none: what the
// benchmarks hand their output to, so that only making it is measured.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/text_stream.h"

namespace houses::bench {

class CountingSink final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    size += bytes.size();
    return true;
  }
  std::size_t size = 0;
};

}  // namespace houses::bench
