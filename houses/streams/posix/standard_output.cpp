/*
 * The first failure stays in error_ and stops later writes, while close() still closes the
 * descriptor and reports on the whole run.
 */
#include "streams/standard_output.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "streams/console_text.h"
#include "streams/standard_descriptors.h"

namespace houses {

StandardOutput::StandardOutput() {
  if (standard_descriptors::was_closed(STDOUT_FILENO)) error_ = EBADF;
}

bool StandardOutput::write(std::string_view bytes) {
  if (error_ != 0) return false;
  // The console's own writer: every byte, through interruptions and a
  // descriptor left non-blocking.
  errno = 0;
  // A failure that sets no errno, such as a write of 0 bytes, is recorded as EIO.
  if (!console_text::write(console_text::Stream::kOutput, bytes)) error_ = errno != 0 ? errno : EIO;
  return error_ == 0;
}

bool StandardOutput::close() {
  if (closed_) return error_ == 0;
  closed_ = true;
  const bool closed = ::close(STDOUT_FILENO) == 0;
  if (!closed && error_ == 0) error_ = errno;
  const int null = ::open("/dev/null", O_WRONLY);
  // open() takes the lowest free number, usually the 1 just released; dup2 is needed only when it
  // returned another.
  if (null >= 0 && null != STDOUT_FILENO) {
    dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  return error_ == 0;
}

}  // namespace houses
