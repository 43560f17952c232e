// Standard output when it carries the product of the run: the help, the
// version, and whatever a command line asks to have written there.
//
// The console's texts may be lost without stopping the work (a console that
// goes away does not stop the file). A product is different: every byte must
// arrive, and a failed write, or a failed close (where a full disk or a
// network file system may first show), makes the run a failure.
#pragma once

#include <string_view>

#include "streams/byte_sink.h"

namespace houses {

class StandardOutput final : public ByteSink {
 public:
  // Fails at once (EBADF) when standard output was closed when the program
  // started (see standard_descriptors.h).
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes all of `bytes`, however many system calls it takes. False once
  // anything has failed; nothing more is written then.
  bool write(std::string_view bytes) override;
  // Closes standard output and puts /dev/null in its place, so that
  // descriptor 1 never goes to a file opened later. True when every write
  // and the close succeeded.
  bool close();
  // The errno value of the first failure; 0 when nothing failed.
  int error() const { return error_; }

 private:
  int error_ = 0;
  bool closed_ = false;
};

// Writes a UTF-8 text (the help, the version, a summary) as the whole
// product of the run, in the locale's character set (charset.h), and closes
// standard output. 0 when everything arrived; otherwise a message on
// standard error ("<program>: błąd zapisu na standardowe wyjście: <reason>")
// and 1.
int write_product(std::string_view program, std::string_view utf8_text);

}  // namespace houses
