// Standard output as a sink whose every write and whose close are checked:
// when the output is the product (a report or JSON on a pipe, the help
// text), a full disk or a closed pipe is an error, not silence. The
// product output of streams/standard_output.h, as a stream's sink.
#pragma once

#include <string_view>

#include "files/text_stream.h"
#include "streams/standard_output.h"

namespace houses {

class StandardOutput final : public ByteSink {
 public:
  bool write(std::string_view bytes) override { return out_.write(bytes); }
  // Closes the descriptor, so that an error the system reports only at the
  // close (a full disk on some file systems) is seen. False on failure.
  bool close() { return out_.close(); }
  int error() const { return out_.error(); }  // errno of the first failure

 private:
  ProductOutput out_;
};

}  // namespace houses
