/*
 * Checks descriptors 0 to 2, records each closed one and fills it with /dev/null; was_closed()
 * later answers from that record.
 */
#include "streams/standard_descriptors.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "streams/diagnostics.h"

namespace houses::standard_descriptors {
namespace {

bool closed_at_start[3] = {false, false, false};

bool open_on_null(int fd) {
  // The lowest free descriptor is the one just found closed.
  const int null = open("/dev/null", O_RDWR);
  if (null < 0 || null == fd) return null == fd;
  const bool moved = dup2(null, fd) == fd;
  // close() may change errno, and the caller's message needs the reason dup2() failed.
  const int error = errno;
  close(null);
  errno = error;
  return moved;
}

}  // namespace

bool open_closed_ones(std::string_view program) {
  // Ascending order keeps the lowest free number equal to fd: with 0 and 1 closed, 0 is filled
  // first and 1 next.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    closed_at_start[fd] = true;
    if (!open_on_null(fd)) {
      report_error(program, "nie można otworzyć \"/dev/null\" w miejsce zamkniętego deskryptora " +
                                std::to_string(fd) + ": " + system_reason(errno));
      return false;
    }
  }
  return true;
}

bool was_closed(int fd) { return fd >= 0 && fd <= 2 && closed_at_start[fd]; }

}  // namespace houses::standard_descriptors
