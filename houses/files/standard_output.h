// Standard output as a sink whose every write and whose close are checked:
// when the output is the product (a report or JSON on a pipe, the help
// text), a full disk or a closed pipe is an error, not silence.
#pragma once

#include <string_view>

#include "files/text_stream.h"

namespace houses {

class StandardOutput final : public ByteSink {
 public:
  bool write(std::string_view bytes) override;
  // Closes the descriptor, so that an error the system reports only at the
  // close (a full disk on some file systems) is seen. False on failure.
  bool close();
  int error() const { return error_; }  // errno of the first failure

 private:
  int error_ = 0;
  bool closed_ = false;
};

}  // namespace houses
