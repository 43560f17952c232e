#include "files/output_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include "files/posix/replacement_path.h"
#include "process/cleanup.h"
#include "process/termination.h"

namespace houses {
namespace {

// On the clean-up chain while a temporary file exists.
void remove_temp_file(void* path) { unlink(static_cast<const char*>(path)); }

}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
  discard();
  return false;
}

bool OutputFile::open() {
  termination::install_handlers();

  struct stat info;
  if (stat(name_.c_str(), &info) == 0) {
    // A device, a FIFO or anything else that is not a regular file cannot be
    // replaced by renaming: it is written into, through the name as given,
    // so that the system resolves links such as /dev/stdout.
    if (!S_ISREG(info.st_mode)) {
      fd_ = ::open(name_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      if (fd_ < 0) return fail();
      return true;
    }
  } else if (errno != ENOENT) {
    return fail();  // a link loop, a directory that cannot be searched, ...
  }

  std::optional<std::string> target = file_to_replace(name_);
  if (!target) return fail();
  target_ = std::move(*target);
  if (!can_replace(target_)) return fail();

  // A fresh name beside the target; O_EXCL never reuses someone else's file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = temporary_name(target_, attempt);
    // Created and put on the clean-up chain as one step, as a signal sees it.
    cleanup::Critical critical;
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_path_ = std::move(candidate);
      cleanup_handle_ = cleanup::add(remove_temp_file, temp_path_.data());
      if (cleanup_handle_ >= 0) return true;
      errno = EMFILE;  // more output files at once than the chain can hold
      return fail();
    }
    if (errno != EEXIST) break;
  }
  return fail();
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail();
    }
    if (write_back_early_) {
      sync_file_range(fd_, static_cast<off_t>(written_), written, SYNC_FILE_RANGE_WRITE);
    }
    written_ += static_cast<std::uint64_t>(written);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void OutputFile::write_back_early(std::uint64_t expected_size) {
  if (fd_ < 0 || temp_path_.empty()) return;
  fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(expected_size));
  write_back_early_ = true;
}

bool OutputFile::commit() {
  if (fd_ < 0) return false;
  if (temp_path_.empty()) {
    // Written in place: a device or FIFO may not support fsync; only the
    // close is checked.
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fail();
    return true;
  }
  if (fsync(fd_) != 0) return fail();
  int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return fail();
  {
    cleanup::Critical critical;
    if (rename(temp_path_.c_str(), target_.c_str()) != 0) return fail();
    forget_temp_file();
  }
  // Make the rename itself durable; a failure here loses nothing.
  int dir = ::open(directory_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

void OutputFile::discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    cleanup::Critical critical;
    unlink(temp_path_.c_str());
    forget_temp_file();
  }
}

void OutputFile::forget_temp_file() {
  cleanup::remove(cleanup_handle_);
  cleanup_handle_ = -1;
  temp_path_.clear();
}

}  // namespace houses
